#!/usr/bin/env python3
"""Lays out the page's folder: the page itself, the timelines bundled by folder, and the pictures, sounds,
fonts and pages of a desktop build. Usage: lay_out.py PAGE_SOURCES ASSETS ICON_SVG SITE EVEN PLAYTEST

EVEN is the desktop build's tarsel-even, which tells which large pictures are one colour all over, and
PLAYTEST its headless game, which tells what each room's view draws when its episode is new."""

import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

page, assets, icon, site, even_tool, playtest = (Path(argument) for argument in sys.argv[1:7])
art = assets / "art"


def version(data: bytes) -> str:
    return hashlib.sha1(data).hexdigest()[:12]


def write_if_changed(file: Path, data: bytes) -> None:
    if file.exists() and file.read_bytes() == data:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)


def mirror(name: str, source: Path, suffixes: tuple[str, ...] | None = None, leaving: set[str] = set()) -> None:
    """Gives the site a folder of its own copies of a folder's files, so that any static host can serve it:
    hard links where the file system allows, else copies; only those with the suffixes, if given, and none
    of those whose stems it leaves. Files that the source no longer has go."""
    folder = site / name
    if folder.is_symlink():
        folder.unlink()
    wanted = {file.relative_to(source) for file in source.rglob("*")
              if file.is_file() and (suffixes is None or file.suffix in suffixes) and file.stem not in leaving}
    for relative in sorted(wanted):
        original, copy = source / relative, folder / relative
        if copy.exists() and os.path.samestat(copy.stat(), original.stat()):
            continue
        if copy.exists() and copy.read_bytes() == original.read_bytes():
            continue
        copy.parent.mkdir(parents=True, exist_ok=True)
        copy.unlink(missing_ok=True)
        try:
            os.link(original, copy)
        except OSError:
            shutil.copy2(original, copy)
    if folder.exists():
        for file in sorted(folder.rglob("*"), reverse=True):
            if file.is_file() and file.relative_to(folder) not in wanted:
                file.unlink()
            elif file.is_dir() and not any(file.iterdir()):
                file.rmdir()


def webp_size(data: bytes) -> tuple[int, int]:
    """The width and height of a picture. A large one is baked as bands of rows, each a WebP image of its
    own, one after another from the top down: its width is theirs and its height their sum."""
    width = height = at = 0
    while at + 8 <= len(data):
        end = at + 8 + int.from_bytes(data[at + 4:at + 8], "little")
        band_width, band_height = webp_header_size(data[at:end])
        width, height = band_width, height + band_height
        at = end + ((end - at) & 1)
    return width, height


def webp_header_size(data: bytes) -> tuple[int, int]:
    """The width and height of one WebP image, from its header."""
    kind = data[12:16]
    if kind == b"VP8X":
        return 1 + int.from_bytes(data[24:27], "little"), 1 + int.from_bytes(data[27:30], "little")
    if kind == b"VP8L":
        bits = int.from_bytes(data[21:25], "little")
        return 1 + (bits & 0x3FFF), 1 + (bits >> 14 & 0x3FFF)
    if kind == b"VP8 ":
        return int.from_bytes(data[26:28], "little") & 0x3FFF, int.from_bytes(data[28:30], "little") & 0x3FFF
    raise ValueError("not a WebP picture")


def flac_samples(data: bytes) -> tuple[int, int]:
    """The sample rate and the length in samples of a FLAC sound, from its stream's first block."""
    if data[:4] != b"fLaC" or data[4] & 0x7F != 0:
        raise ValueError("not a FLAC sound")
    info = int.from_bytes(data[18:26], "big")
    return info >> 44, info & (1 << 36) - 1


def split_sound(sound: Path, folder: Path, length: int) -> list[Path]:
    """Cuts a sound into parts of `length` samples, the last one shorter, which played end to end are the
    sound itself, sample for sample. They are cut again only when the sound has changed."""
    data = sound.read_bytes()
    rate, samples = flac_samples(data)
    count = -(-samples // length)
    parts = [folder / f"{sound.stem}-{part}.flac" for part in range(count)]
    if all(part.exists() and part.stat().st_mtime_ns >= sound.stat().st_mtime_ns for part in parts):
        return parts
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob(f"{sound.stem}-*.flac"):
        old.unlink()
    for number, part in enumerate(parts):
        # Cutting changes no sample, so sox adds no dither, which would change them all.
        subprocess.run([shutil.which("sox") or "sox", "--no-dither", str(sound), str(part), "trim",
                        f"{number * length}s", f"{min(length, samples - number * length)}s"], check=True)
    return parts


def shown_on(symbols: list, root: int, frame: int) -> set[int]:
    """The symbols of pictures that a file's root shows on one of its frames, its clips on their first."""
    found: set[int] = set()

    def visit(index: int, at: int) -> None:
        symbol = symbols[index]
        if "picture" in symbol:
            found.add(index)
        for child in symbol.get("children", []):
            if "symbol" in child and any(first <= at <= last for first, last in child["frames"]):
                visit(child["symbol"], 1)

    visit(root, frame)
    return found


def bundle_of(folder: str) -> str:
    """The shell's timelines come in one bundle; each room's in one of its own."""
    return folder if folder.startswith("room") else "shell"


bundles: dict[str, dict[str, str]] = {}
packs = {}
# Each pack's pictures, for the page to decode ahead of need: [offset, bytes, width, height, shown], where
# `shown` has 1 if the file's root shows the picture on its first frame (a close-up's spot in the room's
# view) and 2 if on its second (the close-up as it opens); and where the same picture is in a pack of the
# same bundle listed before, that pack and offset, so that it is decoded once. A room's packs are fetched
# only with its bundle, so they do not share with other rooms.
first_of: dict[tuple[str, bytes], str] = {}
baked_pixels: dict[tuple[str, int], float] = {}
for timeline in sorted(art.rglob("*.json")):
    name = timeline.relative_to(art).with_suffix("").as_posix()
    text = timeline.read_text()
    bundle = bundle_of(name.split("/")[0])
    bundles.setdefault(bundle, {})[name] = text
    pictures = timeline.with_suffix(".pictures")
    stat = pictures.stat()
    data = pictures.read_bytes()
    listed = []
    document = json.loads(text)
    symbols = document["symbols"]
    first, second = (shown_on(symbols, document["root"], frame) for frame in (1, 2))
    for index, symbol in enumerate(symbols):
        if "picture" not in symbol:
            continue
        offset, size = symbol["picture"]["offset"], symbol["picture"]["size"]
        picture = data[offset:offset + size]
        entry = [offset, size, *webp_size(picture), (index in first) + 2 * (index in second)]
        # As shown at the finest size: a soft picture is stored smaller than it shows.
        baked_pixels[(name, offset)] = 4 * symbol["box"][2] * symbol["box"][3]
        digest = (bundle, hashlib.sha1(picture).digest())
        if digest in first_of:
            entry.append(first_of[digest])
        else:
            first_of[digest] = f"{name}:{offset}"
        listed.append(entry)
    packs[name] = [stat.st_size, version(f"{stat.st_size}:{stat.st_mtime_ns}".encode()), listed]

# A large picture of one colour all over, such as a wash that dims the stage, is filled with its colour by the
# page, which decodes nothing for it: `even` gives the colour as [red, green, blue, alpha], from 0 to 255. What
# the tool found is kept beside the site, by the digests of the tool and the picture, until either changes.
found_even = site.parent / "even"
found_even.mkdir(parents=True, exist_ok=True)
tool_digest = version(even_tool.read_bytes())
finds_used = set()


def colour_of(name: str, entry: list) -> list[int] | None:
    data = (art / f"{name}.pictures").read_bytes()[entry[0]:entry[0] + entry[1]]
    found = found_even / f"{tool_digest}-{hashlib.sha1(data).hexdigest()}"
    finds_used.add(found.name)
    if not found.exists():
        found.write_text(subprocess.run([str(even_tool), str(art / f"{name}.pictures"), str(entry[0]),
                                         str(entry[1])], check=True, capture_output=True, text=True).stdout)
    said = found.read_text().split()
    return [int(value) for value in said] if said else None


candidates = [(name, entry) for name in sorted(packs) for entry in packs[name][2]
              if len(entry) == 5 and baked_pixels[(name, entry[0])] >= 512 * 1024]
with ThreadPoolExecutor(os.cpu_count() or 1) as pool:
    colours = list(pool.map(lambda candidate: colour_of(*candidate), candidates))
for old in found_even.iterdir():
    if old.name not in finds_used:
        old.unlink()
even = {f"{name}:{entry[0]}": colour for (name, entry), colour in zip(candidates, colours) if colour}

# What each room's view draws when its episode is new, as the headless game draws it, by pack and offset: the
# page decodes these under the loading animation and the title page, so that the view shows at once on Play.
# Searching by the files' first frames finds more than a view draws, and more than the budget holds.


def first_view(room: str) -> list[str]:
    said = subprocess.run([str(playtest), "--random-value", "0"], input=f"new {room[4:]}\npictures\n",
                          check=True, capture_output=True, text=True).stdout.splitlines()
    drawn = json.loads(said[-1].removeprefix("ok "))
    return sorted({f"{Path(picture['file']).resolve().relative_to(art.resolve()).with_suffix('').as_posix()}:"
                   f"{picture['offset']}" for picture in drawn})


rooms = sorted({name.split("/")[0] for name in packs if name.startswith("room")})
with ThreadPoolExecutor(os.cpu_count() or 1) as pool:
    views = dict(zip(rooms, pool.map(first_view, rooms)))

# The inventory's items are many small files: they come in one, and each pack's entry says where it lies
# in it, as a fourth element [file, offset].
joined_files = {}
joined = bytearray()
for name in sorted(packs):
    if name.startswith("items/"):
        packs[name].append(["items", len(joined)])
        joined += (art / f"{name}.pictures").read_bytes()
joined_files["items"] = bytes(joined)
# Where a room's close-ups show spots in its view (their files show one picture on the first frame and the
# close-up on the second), the spots come in one file of the room's too, so that its view need not wait
# for all its close-ups: `spots` says where each such picture lies in it.
spots = {}
for room in sorted({name.split("/")[0] for name in packs if name.startswith("room")}):
    joined = bytearray()
    for name in sorted(name for name in packs if name.startswith(room + "/")):
        listed = packs[name][2]
        if not any(entry[4] & 2 for entry in listed):
            continue
        data = (art / f"{name}.pictures").read_bytes()
        for entry in listed:
            if entry[4] == 1 and len(entry) == 5 and f"{name}:{entry[0]}" not in even:
                spots[f"{name}:{entry[0]}"] = [f"{room}-spots", len(joined)]
                joined += data[entry[0]:entry[0] + entry[1]]
    if joined:
        joined_files[f"{room}-spots"] = bytes(joined)
for name, data in joined_files.items():
    write_if_changed(site / "joined" / f"{name}.pictures", data)

index = {"bundles": {}, "packs": packs, "sounds": {}, "fonts": {}, "spots": spots, "even": even, "views": views,
         "joined": {name: [len(data), version(data)] for name, data in joined_files.items()}}
for name, files in bundles.items():
    data = json.dumps(files, separators=(",", ":")).encode()
    write_if_changed(site / "art" / f"{name}.json", data)
    index["bundles"][name] = [len(data), version(data)]
# A long sound, the music, comes in parts of a few seconds, which the page decodes one ahead of the one that
# plays: decoded whole it would hold some twenty megabytes of samples for as long as it plays. Its entry
# lists them as [bytes, version, samples], after the rate that they are sampled at.
parted = set()
for sound in sorted((assets / "sounds").glob("*.flac")):
    data = sound.read_bytes()
    index["sounds"][sound.stem] = [len(data), version(data)]
    if len(data) > 256 * 1024:
        rate = flac_samples(data)[0]
        parts = [part.read_bytes() for part in split_sound(sound, site / "music", 4 * rate)]
        index["sounds"][sound.stem] += [rate, [[len(part), version(part), flac_samples(part)[1]] for part in parts]]
        parted.add(sound.stem)
for font in sorted((assets / "fonts").glob("*.ttf")):
    data = font.read_bytes()
    index["fonts"][font.stem] = [len(data), version(data)]
code = {}
for part in ("tarsel.js", "tarsel.wasm"):
    data = (site / part).read_bytes()
    code[part] = [len(data), version(data)]
index["code"] = code
write_if_changed(site / "art" / "index.json", json.dumps(index, separators=(",", ":")).encode())

mirror("packs", art, (".pictures",))
mirror("sounds", assets / "sounds", (".flac",), parted)
mirror("fonts", assets / "fonts", (".ttf",))
mirror("pages", assets / "pages")

for source in ("page.js", "page.css", "manifest.webmanifest"):
    write_if_changed(site / source, (page / source).read_bytes())
html = (page / "index.html").read_text()
for part in ("tarsel.js", "page.js", "page.css"):
    data = (site / part).read_bytes()
    html = html.replace(f'"{part}"', f'"{part}?v={version(data)}"')
# What the first picture waits for is asked for with the page, not after page.js has read the index: the
# code, the shell's timelines, the fonts and the intro's pictures. The addresses are those that page.js
# fetches, so that each comes once.
first = [f"tarsel.wasm?v={code['tarsel.wasm'][1]}", f"art/shell.json?v={index['bundles']['shell'][1]}",
         *(f"fonts/{name}.ttf?v={entry[1]}" for name, entry in index["fonts"].items()),
         f"packs/shell/intro.pictures?v={packs['shell/intro'][1]}"]
html = html.replace("<!-- preloads -->", "\n".join(
    f'<link rel="preload" href="{address}" as="fetch" crossorigin>' for address in first))
write_if_changed(site / "index.html", html.encode())

for size in (192, 512):
    drawn = site / "icons" / f"icon-{size}.png"
    if not drawn.exists() or drawn.stat().st_mtime < icon.stat().st_mtime:
        drawn.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([shutil.which("rsvg-convert") or "rsvg-convert", "--width", str(size), "--height",
                        str(size), "--output", str(drawn), str(icon)], check=True)
