#!/usr/bin/env python3
"""The server of ./play --web: only the site's files, text and code gzipped, versioned addresses kept long,
and the loopback only unless told."""

import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

root = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(root / "tools" / "serve"))
import serve  # noqa: E402


class Site(unittest.TestCase):
    """A small site, with a secret beside it and links from inside to outside."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        top = Path(cls.folder.name)
        (top / "secret.txt").write_text("not for the browser")
        (top / "outside").mkdir()
        (top / "outside" / "secret.txt").write_text("nor this")
        site = top / "site"
        (site / "art").mkdir(parents=True)
        (site / "index.html").write_text("<!doctype html><title>Tarsel</title>" + "<p>page</p>" * 200)
        (site / "tarsel.wasm").write_bytes(b"\0asm" + bytes(range(256)) * 64)
        (site / "art" / "index.json").write_text('{"packs": {}}' * 50)
        (site / "art" / "room.pictures").write_bytes(os.urandom(4096))
        (site / "out.txt").symlink_to(top / "secret.txt")
        (site / "away").symlink_to(top / "outside")
        cls.site = site
        cls.server = serve.Server(site, "127.0.0.1", 0)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        connection.putrequest("GET", path, skip_accept_encoding=True)
        for name, value in headers.items():
            connection.putheader(name.replace("_", "-"), value)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_only_the_sites_own_files_are_served(self):
        self.assertEqual(self.get("/")[1], (self.site / "index.html").read_bytes())
        self.assertEqual(self.get("/art/index.json?v=1")[0].status, 200)
        for path in ("/../secret.txt", "/art/../../secret.txt", "/%2e%2e/secret.txt", "/art/%2E%2E/../secret.txt",
                     "/..%2fsecret.txt", "/..%5csecret.txt", "/out.txt", "/away/secret.txt", "/missing.js", "/art/",
                     "//etc/passwd"):
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"not for", body)

    def test_text_and_code_are_gzipped_for_a_browser_that_takes_it(self):
        for path, kind, zipped in (("/index.html", "text/html; charset=utf-8", True),
                                   ("/tarsel.wasm?v=3", "application/wasm", True),
                                   ("/art/index.json", "application/json", True),
                                   ("/art/room.pictures?v=3", "application/octet-stream", False)):
            with self.subTest(path=path):
                file = self.site / path.split("?")[0].lstrip("/")
                response, body = self.get(path, Accept_Encoding="br, gzip;q=0.9")
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Content-Encoding"), "gzip" if zipped else None)
                self.assertEqual(int(response.getheader("Content-Length")), len(body))
                self.assertEqual(gzip.decompress(body) if zipped else body, file.read_bytes())
                if zipped:
                    self.assertLess(len(body), file.stat().st_size)
                plain, body = self.get(path)
                self.assertIsNone(plain.getheader("Content-Encoding"))
                self.assertEqual(body, file.read_bytes())

    def test_versioned_addresses_are_kept_and_the_rest_asked_again(self):
        response, _ = self.get("/tarsel.wasm?v=0123abcd")
        self.assertEqual(response.getheader("Cache-Control"), "public, max-age=31536000, immutable")
        response, _ = self.get("/index.html")
        self.assertEqual(response.getheader("Cache-Control"), "no-cache")
        again, body = self.get("/index.html", If_None_Match=response.getheader("ETag"))
        self.assertEqual((again.status, body), (304, b""))
        changed, _ = self.get("/index.html", If_None_Match='"another"')
        self.assertEqual(changed.status, 200)


def listening_address(port: int) -> str:
    """The address on which the machine listens at a TCP port, as the kernel's table writes it."""
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        for line in Path(table).read_text().splitlines()[1:]:
            local, state = line.split()[1], line.split()[3]
            address, at = local.split(":")
            if state == "0A" and int(at, 16) == port:
                return address
    return ""


class Listening(unittest.TestCase):
    def test_it_listens_on_the_loopback_unless_told(self):
        with tempfile.TemporaryDirectory() as site:
            (Path(site) / "index.html").write_text("page")
            for options, address, said in (([], "0100007F", "http://localhost:"),
                                           (["--host", "0.0.0.0"], "00000000", "http://localhost:")):
                with self.subTest(options=options):
                    with subprocess.Popen([sys.executable, str(root / "tools/serve/serve.py"), site, "--port",
                                           "0", *options], stdout=subprocess.PIPE, text=True) as server:
                        try:
                            line = server.stdout.readline()
                            self.assertIn(said, line)
                            port = int(line.split(said)[1].split("/")[0])
                            self.assertEqual(listening_address(port), address)
                        finally:
                            server.terminate()


if __name__ == "__main__":
    unittest.main()
