#!/usr/bin/env python3
"""Turns the drawings in assets/art into the PNG pictures that the game loads. See assets/art/README.md."""

import argparse
import csv
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path
from xml.etree import ElementTree

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
SVG_TAG = f"{{{SVG_NAMESPACE}}}svg"
DEFAULT_DENSITY = 2
FLAG_SIZE = (64, 48)
STAMP = "up-to-date.stamp"
INCLUDE = re.compile(r'<include href="([^"]+)"/>')
PLACEHOLDER = re.compile(r"\{\{(\w+)\}\}")


class ArtError(Exception):
    """A fault in a drawing or its table, worded for whoever has to mend it."""


@dataclass
class Drawing:
    """One picture as a complete SVG document."""

    name: str
    size: tuple
    density: float
    svg: bytes

    @cached_property
    def digest(self):
        return hashlib.sha256(f"{self.density}".encode() + self.svg).hexdigest()

    def png(self, cache):
        """Returns the rendered file, rendering it unless the cache has it."""
        cached = cache / f"{self.digest}.png"
        if cached.exists():
            return cached
        result = subprocess.run(["rsvg-convert", "--zoom", str(self.density)], input=self.svg, capture_output=True)
        if result.returncode != 0:
            raise ArtError(f"{self.name}: {result.stderr.decode().strip()}")
        # Renamed into place, so that a build that shares the cache never sees half a file.
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as partial:
            partial.write(result.stdout)
        os.replace(partial.name, cached)
        return cached


@dataclass
class Flag:
    """A country's flag, taken as it is from the system's collection."""

    name: str
    path: Path
    size: tuple = FLAG_SIZE

    @property
    def digest(self):
        return str(self.path.stat().st_mtime_ns)

    def png(self, _cache):
        return self.path


def read_with_includes(path):
    return INCLUDE.sub(lambda match: read_with_includes(path.parent / match[1]), path.read_text(encoding="utf-8"))


def variants(path):
    """Yields the file's text, once for each row of the table beside it if there is one."""
    text = read_with_includes(path)
    table = path.with_suffix(".csv")
    if not table.exists():
        yield text
        return
    with table.open(encoding="utf-8", newline="") as rows:
        for row in csv.DictReader(rows, restval=""):
            yield PLACEHOLDER.sub(lambda match: row[match[1]], text)


def split_sheet(root):
    """Yields the root if it has a size; otherwise each sized <svg> in it, together with everything else it holds."""
    if "width" in root.attrib:
        yield root
        return
    pictures = [child for child in root if child.tag == SVG_TAG and "id" in child.attrib]
    shared = [child for child in root if child not in pictures]
    for picture in pictures:
        picture.attrib = root.attrib | picture.attrib
        picture[:0] = shared
        yield picture


def read_drawings(path, source):
    folder = path.parent.relative_to(source)
    try:
        for text in variants(path):
            for svg in split_sheet(ElementTree.fromstring(text)):
                name = (folder / svg.attrib.pop("id", path.stem)).as_posix()
                size = (int(svg.attrib["width"]), int(svg.attrib["height"]))
                density = float(svg.get("data-density", DEFAULT_DENSITY))
                yield Drawing(name, size, density, ElementTree.tostring(svg))
    except KeyError as missing:
        raise ArtError(f"{path}: no attribute or table column {missing}") from None
    except (ElementTree.ParseError, OSError, ValueError) as fault:
        raise ArtError(f"{path}: {fault}") from None


def collect_pictures(source, flags):
    """Returns every picture by name."""
    pictures = {f"flags/{path.stem}": Flag(f"flags/{path.stem}", path) for path in flags.glob("[a-z][a-z].png")}
    if not pictures:
        raise ArtError(f"{flags} holds no flags: install iso-flags-png-320x240")
    for path in sorted(source.rglob("[!_]*.svg")):
        for drawing in read_drawings(path, source):
            if pictures.setdefault(drawing.name, drawing) is not drawing:
                raise ArtError(f"{path}: there is already a picture named {drawing.name}")
    return pictures


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def update_output(pictures, output, cache):
    """Makes `output` hold exactly these pictures and their index, touching only what has changed."""
    record = output / "digests.json"
    try:
        digests = json.loads(record.read_text())
    except (OSError, ValueError):
        digests = {}
    wanted = {output / f"{name}.png": picture for name, picture in pictures.items()}
    present = set(output.rglob("*.png"))
    for stale in present - wanted.keys():
        stale.unlink()

    def install(path):
        path.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(wanted[path].png(cache), path)

    outdated = [path for path, each in wanted.items() if path not in present or digests.get(each.name) != each.digest]
    if outdated:
        record.unlink(missing_ok=True)  # An interrupted run must not leave a record of pictures it has replaced.
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        list(pool.map(install, outdated))

    names = sorted(pictures)
    rows = [f"{name},{pictures[name].size[0]},{pictures[name].size[1]}\n" for name in names]
    write_if_changed(output / "index.csv", "name,width,height\n" + "".join(rows))
    write_if_changed(record, json.dumps({name: pictures[name].digest for name in names}))


def fingerprint(*folders):
    """Changes whenever this script or a file in these folders does, and costs far less than reading the drawings."""
    files = [__file__] + sorted(f"{at}/{name}" for top in folders for at, _, names in os.walk(top) for name in names)
    times = [(file, os.stat(file).st_mtime_ns) for file in files if not file.endswith(STAMP)]
    return hashlib.sha256(repr(times).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder of drawings")
    parser.add_argument("output", type=Path, help="the folder of pictures")
    parser.add_argument("--cache", type=Path, required=True, help="keeps renderings, unless ORVALIS_ASSET_CACHE is set")
    parser.add_argument("--flags", type=Path, default="/usr/share/iso-flags-png-320x240", help="the countries' flags")
    arguments = parser.parse_args()

    stamp = arguments.output / STAMP
    inputs = fingerprint(arguments.source, arguments.flags)
    if stamp.exists() and stamp.read_text() == inputs + fingerprint(arguments.output):
        return

    cache = Path(os.environ.get("ORVALIS_ASSET_CACHE") or arguments.cache)
    cache.mkdir(parents=True, exist_ok=True)
    ElementTree.register_namespace("", SVG_NAMESPACE)
    try:
        update_output(collect_pictures(arguments.source, arguments.flags), arguments.output, cache)
    except ArtError as error:
        sys.exit(f"error: {error}")
    stamp.write_text(inputs + fingerprint(arguments.output))


if __name__ == "__main__":
    main()
