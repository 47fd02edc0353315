"""Runs the picture step of the build on a few tiny drawings."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).parents[2] / "cmake" / "render_art.py"


def svg(attributes, body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class RenderArt(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write("flags/de.png", "a flag")
        self.write("art/_dot.svg", '<circle r="3" fill="{{ink}}"/>')
        self.write("art/dots.csv", "name,ink\nred,#f00\nblue,#00f\n")
        dot = '<svg id="{{name}}" width="4" height="6"/>'
        self.write("art/dots.svg", svg("", '<include href="_dot.svg"/>' + dot))
        self.write("art/far/sky.svg", svg('width="20" height="10" data-density=".5"'))

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def build(self):
        command = [sys.executable, SCRIPT, "art", "out", "--cache", "cache", "--flags", "flags"]
        environment = os.environ | {"ORVALIS_ASSET_CACHE": ""}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def picture(self, name):
        return (self.out / f"{name}.png").read_bytes()

    def test_pictures_are_rendered_at_their_density_and_listed_at_their_design_size(self):
        self.assertEqual(self.build().stderr, "")
        index = (self.out / "index.csv").read_text().split()
        self.assertEqual(index, ["name,width,height", "blue,4,6", "far/sky,20,10", "flags/de,64,48", "red,4,6"])
        for name, pixels in [("red", (8, 12)), ("far/sky", (10, 5))]:
            self.assertEqual(struct.unpack(">II", self.picture(name)[16:24]), pixels)
        self.assertNotEqual(self.picture("red"), self.picture("blue"))

    def test_a_later_build_follows_every_change_and_leaves_the_rest_alone(self):
        self.build()
        red, flag_time = self.picture("red"), (self.out / "flags/de.png").stat().st_mtime_ns
        self.write("art/_dot.svg", '<circle r="1" fill="{{ink}}"/>')
        self.write("art/dots.csv", "name,ink\nred,#f00\n")
        self.build()
        self.assertNotEqual(self.picture("red"), red)
        self.assertFalse((self.out / "blue.png").exists())
        self.assertEqual((self.out / "flags/de.png").stat().st_mtime_ns, flag_time)

        (self.out / "far/sky.png").unlink()
        self.build()
        self.assertTrue((self.out / "far/sky.png").exists())

    def test_a_faulty_drawing_fails_the_build_and_is_named(self):
        for text in ["<svg", svg('width="4"'), svg('id="red" width="4" height="4"'), '<include href="_none.svg"/>']:
            with self.subTest(text):
                self.write("art/wrong.svg", text)
                result = self.build()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"^error: art/wrong\.svg")


if __name__ == "__main__":
    unittest.main()
