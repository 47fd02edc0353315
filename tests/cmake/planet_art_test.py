"""Draws the planets of the table at the sizes the game uses, and looks at what a player would see.

A seam is a line across the globe where the picture jumps in brightness from one row (or column) of pixels to the
next, much more than it does between the rows around it. Features such as rings and facets are left out there, since
their straight edges are meant; Earth's ice cap, which is one of them, is looked for on its own."""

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
# Earth's north polar ice in the drawing's units, from the centre of the globe, and the part of it that must be ice.
ARCTIC = (-14, -262, 110, 30)
ICE_SHARE = 0.3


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


def rgb_pixels(svg, density):
    """Renders the picture and returns its side and three bytes a pixel, on black."""
    png = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg, capture_output=True, check=True).stdout
    rgb = subprocess.run(
        ["convert", "png:-", "-background", "black", "-alpha", "remove", "-depth", "8", "rgb:-"],
        input=png,
        capture_output=True,
        check=True,
    ).stdout
    return round((len(rgb) // 3) ** 0.5), rgb


def ice_share(side, rgb, inside):
    """The share of the pixels within `inside(x, y)`, in drawing units from the centre, that are bright and white."""
    scale = side / 760
    total = ice = 0
    for row in range(side):
        for column in range(side):
            if not inside(column / scale - 380, row / scale - 380):
                continue
            red, green, blue = rgb[3 * (row * side + column) : 3 * (row * side + column) + 3]
            total += 1
            ice += min(red, green, blue) > 190 and max(red, green, blue) - min(red, green, blue) < 40
    return ice / total


def sheet(row, template):
    """The drawings of one row of the table, by name."""
    text = render_art.PLACEHOLDER.sub(lambda match: row[match[1]], template)
    return {svg.get("id"): svg for svg in render_art.split_sheet(ElementTree.fromstring(text))}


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

    @classmethod
    def setUpClass(cls):
        cls.template = render_art.read_with_includes(PLANETS / "planets.svg")
        with (PLANETS / "planets.csv").open(encoding="utf-8", newline="") as table:
            cls.rows = list(csv.DictReader(table, restval=""))

    def test_no_planet_surface_has_a_seam(self):
        self.assertGreater(len(self.rows), 50)

        def check(row):
            picture = sheet(row | {"feature": "", "second": ""}, self.template)[row["name"]]
            side, grey = grey_pixels(ElementTree.tostring(picture), picture.get("data-density", 1))
            return row["name"], seams(side, grey)

        with ThreadPoolExecutor() as pool:
            faults = {name: found for name, found in pool.map(check, self.rows) if found}
        self.assertEqual(faults, {})

    def test_earth_has_its_north_polar_ice_in_both_sizes(self):
        (earth,) = (row for row in self.rows if row["name"] == "earth")
        x, y, half_width, half_height = ARCTIC

        def on_globe(column, row):
            return column * column + row * row < 270 * 270

        def arctic(column, row):
            return on_globe(column, row) and ((column - x) / half_width) ** 2 + ((row - y) / half_height) ** 2 < 1

        def below_it(column, row):
            return on_globe(column, row) and row > y + 2 * half_height

        for name, picture in sheet(earth, self.template).items():
            with self.subTest(name):
                side, rgb = rgb_pixels(ElementTree.tostring(picture), picture.get("data-density", 1))
                polar, rest = ice_share(side, rgb, arctic), ice_share(side, rgb, below_it)
                self.assertGreater(polar, ICE_SHARE)
                # Clouds are white too, but spread thinly over the rest of the globe.
                self.assertGreater(polar, 10 * rest)


if __name__ == "__main__":
    unittest.main()
