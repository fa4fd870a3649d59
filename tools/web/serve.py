#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1 only: a file's gzip copy to browsers that take it, and
revalidation (no-cache with an ETag), so that a reload asks and an unchanged file costs a few
bytes. With --log FILE it writes a line of JSON for each answer (path, status, body bytes),
which the page's tests and benchmarks count. Usage: serve.py [--port N] [--log FILE] SITE_FOLDER"""
import argparse
import email.utils
import http.server
import json
import os
import sys
from functools import partial

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm", ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json", ".png": "image/png", ".txt": "text/plain; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        self.serve(with_body=True)

    def do_HEAD(self):
        self.serve(with_body=False)

    def serve(self, with_body):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith(".gz"):
            self.send_error(404, "Not found")
            return
        kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        packed = path + ".gz"
        send = path
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(packed):
            send = packed
        info = os.stat(send)
        tag = '"%x-%x"' % (int(info.st_mtime), info.st_size)
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            self.record(304, 0)
            return
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(info.st_size))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(info.st_mtime, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        if send != path:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if with_body:
            try:
                with open(send, "rb") as f:
                    self.copyfile(f, self.wfile)
            except (BrokenPipeError, ConnectionResetError):
                return  # the browser went away (a closed page)
        self.record(200, info.st_size if with_body else 0)

    def record(self, status, body):
        if self.server.answers is not None:
            line = json.dumps({"path": self.path.split("?")[0], "status": status, "bytes": body})
            with open(self.server.answers, "a") as log:
                log.write(line + "\n")

    def log_message(self, fmt, *args):
        if os.environ.get("DRESSUP_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log", help="a file to add a line to for each answer")
    parser.add_argument("site")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve.py: no page in {args.site}; build it with tools/web.sh --build-only")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), partial(Handler, directory=args.site))
    server.answers = args.log
    print(f"Dressup Studio is at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
