#!/usr/bin/env python3
"""Lays out the page's folder: the page itself, the timelines bundled by folder, and the pictures, sounds,
fonts and pages of a desktop build. Usage: lay_out.py PAGE_SOURCES ASSETS ICON_SVG SITE"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

page, assets, icon, site = (Path(argument) for argument in sys.argv[1:5])
art = assets / "art"


def version(data: bytes) -> str:
    return hashlib.sha1(data).hexdigest()[:12]


def write_if_changed(file: Path, data: bytes) -> None:
    if file.exists() and file.read_bytes() == data:
        return
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)


def mirror(name: str, source: Path, suffixes: tuple[str, ...] | None = None) -> None:
    """Gives the site a folder of its own copies of a folder's files, so that any static host can serve it:
    hard links where the file system allows, else copies; only those with the suffixes, if given. Files that
    the source no longer has go."""
    folder = site / name
    if folder.is_symlink():
        folder.unlink()
    wanted = {file.relative_to(source) for file in source.rglob("*")
              if file.is_file() and (suffixes is None or file.suffix in suffixes)}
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


def bundle_of(folder: str) -> str:
    """The shell's timelines come in one bundle; each room's in one of its own."""
    return folder if folder.startswith("room") else "shell"


bundles: dict[str, dict[str, str]] = {}
packs = {}
for timeline in sorted(art.rglob("*.json")):
    name = timeline.relative_to(art).with_suffix("").as_posix()
    bundles.setdefault(bundle_of(name.split("/")[0]), {})[name] = timeline.read_text()
    pictures = timeline.with_suffix(".pictures")
    stat = pictures.stat()
    packs[name] = [stat.st_size, version(f"{stat.st_size}:{stat.st_mtime_ns}".encode())]

index = {"bundles": {}, "packs": packs, "sounds": {}, "fonts": {}}
for name, files in bundles.items():
    data = json.dumps(files, separators=(",", ":")).encode()
    write_if_changed(site / "art" / f"{name}.json", data)
    index["bundles"][name] = [len(data), version(data)]
for sound in sorted((assets / "sounds").glob("*.flac")):
    data = sound.read_bytes()
    index["sounds"][sound.stem] = [len(data), version(data)]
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
mirror("sounds", assets / "sounds", (".flac",))
mirror("fonts", assets / "fonts", (".ttf",))
mirror("pages", assets / "pages")

for source in ("page.js", "page.css", "manifest.webmanifest"):
    write_if_changed(site / source, (page / source).read_bytes())
html = (page / "index.html").read_text()
for part in ("tarsel.js", "page.js", "page.css"):
    data = (site / part).read_bytes()
    html = html.replace(f'"{part}"', f'"{part}?v={version(data)}"')
write_if_changed(site / "index.html", html.encode())

for size in (192, 512):
    drawn = site / "icons" / f"icon-{size}.png"
    if not drawn.exists() or drawn.stat().st_mtime < icon.stat().st_mtime:
        drawn.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([shutil.which("rsvg-convert") or "rsvg-convert", "--width", str(size), "--height",
                        str(size), "--output", str(drawn), str(icon)], check=True)
