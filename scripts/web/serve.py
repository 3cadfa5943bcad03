#!/usr/bin/env python3
"""Serves the browser build's static site on 127.0.0.1, as a static web host would.

    scripts/web/serve.py SITE [--port N]     (port 0, the default, picks a free one)

Files go out with the types browsers want (application/wasm for the wasm, the manifest's own
type) and compressed with gzip when the browser takes it, as static hosts do; nothing is cached
without asking again, so a new build shows on the next visit (the service worker keeps the
offline copy). It prints the address once it listens, and stops on Ctrl+C or SIGTERM.
"""

import argparse
import gzip
import http.server
import os
import signal
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".ttf": "font/ttf",
}
# Already compressed inside; gzip would only cost time.
STORED = {".png"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # path -> (modification time, gzip bytes)
    lock = threading.Lock()

    def log_message(self, fmt, *args):
        if os.environ.get("MARUBEL_SERVE_LOG"):
            super().log_message(fmt, *args)

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not wants_gzip or extension in STORED or not os.path.isfile(path):
            return super().send_head()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return _Bytes(body)

    def gzipped(self, path):
        stamp = os.stat(path).st_mtime_ns
        with self.lock:
            kept = self.compressed.get(path)
            if kept and kept[0] == stamp:
                return kept[1]
        with open(path, "rb") as source:
            body = gzip.compress(source.read(), compresslevel=6)
        with self.lock:
            self.compressed[path] = (stamp, body)
        return body


class _Bytes:
    """What send_head returns for copyfile: a file-like object over bytes."""

    def __init__(self, body):
        self.body = body

    def read(self, size=-1):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


def main(argv):
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args(argv)
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve: {site} holds no site (build it with ./play --web)")
    handler = lambda *a, **k: SiteHandler(*a, directory=site, **k)  # noqa: E731
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit(f"serve: cannot listen on 127.0.0.1:{args.port}: {error.strerror}")
    signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=server.shutdown).start())
    print(f"Marubel is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops it)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main(sys.argv[1:])
