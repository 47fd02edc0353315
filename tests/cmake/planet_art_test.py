"""Draws the ground and weather of every planet in the table, at the size the game uses, and looks for seams.

A seam is a line across the globe where the picture jumps in brightness from one row (or column) of pixels to the
next, much more than it does between the rows around it. Features such as rings and facets are left out, since their
straight edges are meant."""

import csv
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).parents[2] / "cmake"))
import render_art  # noqa: E402

PLANETS = Path(__file__).parents[2] / "assets" / "art" / "planets"
# How much larger than its neighbours a step between two lines must be to count as a seam.
SEAM_RATIO = 3
SEAM_FLOOR = 1


def grey_pixels(svg, density):
    """Renders the picture and returns its side and one byte of brightness a pixel, on black."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg, capture_output=True, check=True).stdout
    grey = subprocess.run(
        ["convert", "png:-", "-background", "black", "-alpha", "remove", "-colorspace", "gray", "-depth", "8", "gray:-"],
        input=png,
        capture_output=True,
        check=True,
    ).stdout
    return round(len(grey) ** 0.5), grey


def line_steps(side, grey, across_columns):
    """The mean brightness step from each line to the next, over the middle of the globe; None where it is narrow."""
    centre, radius = side / 2, side * 0.34
    steps = []
    for line in range(side - 1):
        half_squared = radius * radius - (line + 0.5 - centre) ** 2
        if half_squared <= (radius * 0.3) ** 2:
            steps.append(None)
            continue
        half = half_squared**0.5
        span = range(int(centre - half), int(centre + half))
        if across_columns:
            total = sum(abs(grey[row * side + line] - grey[row * side + line + 1]) for row in span)
        else:
            total = sum(abs(grey[line * side + column] - grey[(line + 1) * side + column]) for column in span)
        steps.append(total / len(span))
    return steps


def seams(side, grey):
    found = []
    for across_columns in (False, True):
        steps = line_steps(side, grey, across_columns)
        for line in range(3, len(steps) - 3):
            window = steps[line - 3 : line + 4]
            if None in window:
                continue
            usual = sorted(window[:3] + window[4:])[3]
            if steps[line] > SEAM_RATIO * usual + SEAM_FLOOR:
                found.append(f"{'column' if across_columns else 'row'} {line}")
    return found


class PlanetArt(unittest.TestCase):
    maxDiff = None

    def test_no_planet_surface_has_a_seam(self):
        template = render_art.read_with_includes(PLANETS / "planets.svg")
        with (PLANETS / "planets.csv").open(encoding="utf-8", newline="") as table:
            rows = list(csv.DictReader(table, restval=""))
        self.assertGreater(len(rows), 50)

        def check(row):
            bare = row | {"feature": "", "second": ""}
            text = render_art.PLACEHOLDER.sub(lambda match: bare[match[1]], template)
            drawings = render_art.split_sheet(ElementTree.fromstring(text))
            picture = next(svg for svg in drawings if svg.get("id") == row["name"])
            side, grey = grey_pixels(ElementTree.tostring(picture), picture.get("data-density", 1))
            return row["name"], seams(side, grey)

        with ThreadPoolExecutor() as pool:
            faults = {name: found for name, found in pool.map(check, rows) if found}
        self.assertEqual(faults, {})


if __name__ == "__main__":
    unittest.main()
