#!/usr/bin/env python3
"""Turns the recipes in assets/sound into the Ogg files that the game loads. See assets/sound/README.md."""

import argparse
import filecmp
import hashlib
import operator
import os
import re
import shutil
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path

RATE = 44100
RAW = f"-t f32 -r {RATE} -c 1 -".split()
INSTRUMENTS = "_instruments.txt"
NOTE = re.compile(r"([A-G])(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
HEADROOM = 0.1  # Keeps chords and echoes from clipping before the level is set.
ECHO_SECONDS = 2
TRIM_SILENCE = "reverse silence 1 1s -54d fade h 0.01 reverse".split()


class SoundError(Exception):
    """A fault in a recipe, worded for whoever has to mend it."""


@dataclass
class Recipe:
    """Times are in beats. A note is (instrument, start, length, gain, pitch)."""

    peak: float = -12
    tempo: float = 60
    loop: float = 0
    effects: list = field(default_factory=list)
    notes: list = field(default_factory=list)

    def seconds(self, beats):
        return beats * 60 / self.tempo

    def samples(self, beats):
        return round(self.seconds(beats) * RATE)


def read_lines(path):
    lines = (line.partition("#")[0].split() for line in path.read_text(encoding="utf-8").splitlines())
    return [words for words in lines if words]


def read_instruments(path):
    instruments = {}
    for name, pitch, length, gain, *effects in read_lines(path):
        instruments.setdefault(name, []).append((float(pitch), float(length), float(gain), " ".join(effects)))
    return instruments


def read_phrase(instrument, start, step, length, gain, *chords):
    for index, chord in enumerate(chords):
        for pitch in chord.split("+") if chord != "." else []:
            yield instrument, float(start) + index * float(step), float(length), float(gain), pitch


def read_recipe(path):
    recipe = Recipe()
    for command, *words in read_lines(path):
        if command == "play":
            recipe.notes += read_phrase(*words)
        elif command == "effects":
            recipe.effects += words
        elif command in ("peak", "tempo", "loop"):
            setattr(recipe, command, float(*words))
        else:
            raise SoundError(f"no line starts with '{command}'")
    return recipe


def frequency(note):
    match = NOTE.fullmatch(note)
    if not match:
        raise SoundError(f"'{note}' is no note")
    return 440 * 2 ** (SEMITONES_FROM_A[match[1]] / 12 + int(match[2]) - 4)


def sox(*arguments, samples=b""):
    # -R makes noise the same in every build.
    result = subprocess.run(["sox", "-R", *map(str, arguments)], input=samples, capture_output=True)
    if result.returncode != 0:
        raise SoundError(result.stderr.decode().strip())
    return result.stdout


@cache
def synthesise(effects, hz, seconds, gain):
    chain = effects.format(hz=hz, seconds=f"{seconds:.2f}", half=seconds / 2, third=seconds / 3)
    return array("f", sox("-r", RATE, "-n", *RAW, *chain.split(), "vol", gain * HEADROOM))


def add(track, start, samples):
    end = start + len(samples)
    track.extend(array("f", [0]) * (end - len(track)))
    track[start:end] = array("f", map(operator.add, track[start:end], samples))


def mix(recipe, instruments):
    track = array("f")
    for instrument, start, length, gain, pitch in recipe.notes:
        if instrument not in instruments:
            raise SoundError(f"there is no instrument '{instrument}'")
        for pitch_share, length_share, gain_share, effects in instruments[instrument]:
            hz = "/".join(f"{frequency(note) * pitch_share:.2f}" for note in pitch.split("/"))
            partial = synthesise(effects, hz, recipe.seconds(length) * length_share, gain * gain_share)
            add(track, recipe.samples(start), partial)
    return track


def wrap(track, length):
    """Folds what runs over the end of a loop back onto its start."""
    loop = array("f", [0]) * length
    for start in range(0, len(track), length):
        add(loop, 0, track[start : start + length])
    return loop


def render(path, target):
    try:
        recipe = read_recipe(path)
        track = mix(recipe, read_instruments(path.with_name(INSTRUMENTS)))
        level = ["norm", recipe.peak]
        if recipe.loop:
            # Of two passes the second is kept: it starts with the echoes of the first one's end.
            length = recipe.samples(recipe.loop)
            track = wrap(track, length) * 2
            effects = [*recipe.effects, "trim", f"{length}s", *level]
        else:
            effects = ["pad", 0, ECHO_SECONDS, *recipe.effects, *level, *TRIM_SILENCE]
        # Renamed into place, so that a build that shares the cache never sees half a file.
        with tempfile.TemporaryDirectory(dir=target.parent) as folder:
            partial = Path(folder) / target.name
            sox(*RAW, "-C", 5, partial, "channels", 2, *effects, samples=track.tobytes())
            os.replace(partial, target)
    except (SoundError, TypeError, ValueError) as fault:
        raise SoundError(f"{path}: {fault}") from None


def update_output(source, output, cache_folder):
    """Makes `output` hold exactly the sounds of the recipes, touching only what has changed."""
    shared = Path(__file__).read_bytes() + (source / INSTRUMENTS).read_bytes()
    cached = {
        path: cache_folder / f"{hashlib.sha256(shared + path.read_bytes()).hexdigest()}.ogg"
        for path in source.glob("[!_]*.txt")
    }
    missing = {path: file for path, file in cached.items() if not file.exists()}
    if missing:
        with ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            list(pool.map(render, missing.keys(), missing.values()))

    wanted = {output / f"{path.stem}.ogg": file for path, file in cached.items()}
    for stale in set(output.glob("*.ogg")) - wanted.keys():
        stale.unlink()
    for path, file in wanted.items():
        if not path.exists() or not filecmp.cmp(file, path, shallow=False):
            shutil.copyfile(file, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder of recipes")
    parser.add_argument("output", type=Path, help="the folder of sounds")
    parser.add_argument("--cache", type=Path, required=True, help="keeps results, unless ORVALIS_ASSET_CACHE is set")
    arguments = parser.parse_args()

    cache_folder = Path(os.environ.get("ORVALIS_ASSET_CACHE") or arguments.cache)
    for folder in (cache_folder, arguments.output):
        folder.mkdir(parents=True, exist_ok=True)
    try:
        update_output(arguments.source, arguments.output, cache_folder)
    except SoundError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
