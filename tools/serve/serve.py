#!/usr/bin/env python3
"""Serves the web build's folder to a browser, as a static host would: only the files inside it, text and code
gzipped, and the versioned addresses (those with `?v=`) kept for a year by the browser.

    serve.py SITE [--host ADDRESS] [--port PORT]

It listens on the loopback only unless --host names another address; 0.0.0.0 is every one of the machine's.
Port 0 takes a free port. The first line it prints is the address to open."""

import argparse
import gzip
import http.server
import os
import socket
import subprocess
import sys
import threading
import urllib.parse
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".webp": "image/webp",
    ".ttf": "font/ttf",
    ".flac": "audio/flac",
}
# What gains from gzip: text and code. Pictures, sounds and fonts come compressed already.
GZIPPED = {".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".svg", ".txt", ".wasm"}
A_YEAR = 365 * 24 * 60 * 60


class Gzipped:
    """Each file's gzipped bytes, made once for each version of the file."""

    def __init__(self):
        self._lock = threading.Lock()
        self._made: dict[Path, tuple[tuple[int, int], bytes]] = {}

    def of(self, file: Path, stat: os.stat_result) -> bytes:
        version = (stat.st_mtime_ns, stat.st_size)
        with self._lock:
            known = self._made.get(file)
        if known and known[0] == version:
            return known[1]
        data = gzip.compress(file.read_bytes(), compresslevel=9, mtime=0)
        with self._lock:
            self._made[file] = (version, data)
        return data


def file_for(site: Path, address: str) -> Path | None:
    """The file of the site that an address's path names, or None when it names none: a path that climbs out
    with `..`, or a link that leads outside the site."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(address).path)
    parts = [part for part in path.split("/") if part not in ("", ".")]
    if any(part == ".." or "\\" in part or "\0" in part for part in parts):
        return None
    file = site.joinpath(*parts)
    try:
        real = file.resolve(strict=True)
    except (OSError, RuntimeError):
        return None
    if real != site and site not in real.parents:
        return None
    if real.is_dir():
        real = real / "index.html"
        if not real.is_file():
            return None
    return real if real.is_file() else None


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "tarsel-serve"
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body: bool):
        site: Path = self.server.site
        file = file_for(site, self.path)
        if file is None:
            self.send_error(404)
            return
        stat = file.stat()
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        versioned = "v" in urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        cache = f"public, max-age={A_YEAR}, immutable" if versioned else "no-cache"
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", cache)
            self.end_headers()
            return

        suffix = file.suffix.lower()
        accepts = self.headers.get("Accept-Encoding", "")
        zipped = suffix in GZIPPED and any(
            coding.split(";")[0].strip() == "gzip" for coding in accepts.split(","))
        data = self.server.gzipped.of(file, stat) if zipped else file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", tag)
        self.send_header("X-Content-Type-Options", "nosniff")
        if suffix in GZIPPED:
            self.send_header("Vary", "Accept-Encoding")
        if zipped:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, site: Path, host: str, port: int, verbose: bool = False):
        self.site = site.resolve(strict=True)
        self.gzipped = Gzipped()
        self.verbose = verbose
        self.address_family = socket.AF_INET6 if ":" in host else socket.AF_INET
        super().__init__((host, port), Handler)


def addresses_to_tell(host: str, port: int) -> list[str]:
    """The addresses at which a browser finds the site: for every interface, each of the machine's own."""
    if host in ("127.0.0.1", "localhost"):
        return [f"http://localhost:{port}/"]
    if host not in ("0.0.0.0", "::", ""):
        return [f"http://[{host}]:{port}/" if ":" in host else f"http://{host}:{port}/"]
    try:
        own = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        own = []
    own = [address for address in own if ":" not in address] or ["THIS-MACHINE'S-ADDRESS"]
    return [f"http://localhost:{port}/"] + [f"http://{address}:{port}/" for address in own]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site", type=Path)
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on (the loopback if not told)")
    parser.add_argument("--port", type=int, default=8000, help="the port (0 for a free one)")
    parser.add_argument("--verbose", action="store_true", help="prints each request")
    options = parser.parse_args()
    if not (options.site / "index.html").is_file():
        parser.error(f"{options.site} holds no index.html: is the web build made?")
    try:
        server = Server(options.site, options.host, options.port, options.verbose)
    except OSError as error:
        print(f"cannot listen on {options.host} port {options.port}: {error.strerror}", file=sys.stderr)
        return 1
    port = server.server_address[1]
    print(f"Tarsel is at {' and '.join(addresses_to_tell(options.host, port))}   (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
