#!/usr/bin/env python3
"""The page's folder holds the music as parts that, played end to end, are the desktop's loop sample for
sample, as its index lists them. Usage: music_test.py SITE DESKTOP_ASSETS"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

site, assets = Path(sys.argv[1]), Path(sys.argv[2])
index = json.loads((site / "art" / "index.json").read_text())
parted = {name: entry for name, entry in index["sounds"].items() if len(entry) > 2}
if not parted:
    sys.exit("no sound is laid out in parts")


def samples(*files: Path) -> bytes:
    """The samples of the files played one after another, as raw 32-bit integers."""
    with tempfile.TemporaryDirectory() as folder:
        raw = Path(folder) / "joined.raw"
        subprocess.run(["sox", *map(str, files), "-t", "raw", "-e", "signed", "-b", "32", str(raw)], check=True)
        return raw.read_bytes()


for name, (_, _, rate, parts) in parted.items():
    files = [site / "music" / f"{name}-{number}.flac" for number in range(len(parts))]
    for file, (size, _, length) in zip(files, parts):
        if file.stat().st_size != size:
            sys.exit(f"{file.name} is {file.stat().st_size} bytes, and the index says {size}")
        said = subprocess.run(["soxi", "-s", str(file)], capture_output=True, check=True, text=True).stdout
        if int(said) != length:
            sys.exit(f"{file.name} does not hold the {length} samples that the index says")
    whole = assets / "sounds" / f"{name}.flac"
    if samples(*files) != samples(whole):
        sys.exit(f"the parts of {name}, end to end, are not {whole.name}")
    if (site / "sounds" / f"{name}.flac").exists():
        sys.exit(f"{name} is laid out whole as well as in parts")
    print(f"{name}: {len(parts)} parts at {rate} Hz join to the whole loop")
