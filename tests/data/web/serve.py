#!/usr/bin/env python3
"""Local HTTP and FTP servers for the web-source tests, on the loopback address only.

Serves the folder given as the first argument. Prints one line
"http=PORT ftp=PORT refused=PORT" (refused: a port nothing listens on) and runs until
stdin closes or the process is killed. Besides the files, the HTTP server answers:
  /half/NAME   announces NAME's full size but sends half of it, then closes
  /stall       accepts and never answers
  /trickle     answers 200 and sends one byte every half second, for at most 60 s
  /bigheader   answers 200 with a header line of 10 MB
"""
import http.server
import logging
import os
import socket
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

ROOT = os.path.abspath(sys.argv[1])


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/half/"):
            with open(os.path.join(ROOT, self.path[6:]), "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if self.path == "/stall":
            threading.Event().wait(60)
            return
        if self.path == "/trickle":
            self.send_response(200)
            self.send_header("Content-Length", "120")
            self.end_headers()
            try:
                for _ in range(120):
                    self.wfile.write(b"1")
                    self.wfile.flush()
                    time.sleep(0.5)
            except OSError:
                pass
            self.close_connection = True
            return
        if self.path == "/bigheader":
            self.send_response(200)
            self.send_header("X-Big", "x" * (10 * 1024 * 1024))
            self.send_header("Content-Length", "1")
            try:
                self.end_headers()
                self.wfile.write(b"1")
            except OSError:
                pass
            self.close_connection = True
            return
        super().do_GET()


def main():
    logging.getLogger("pyftpdlib").setLevel(logging.ERROR)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    httpd.daemon_threads = True
    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(ROOT)
    FTPHandler.authorizer = authorizer
    FTPHandler.passive_ports = None
    ftpd = FTPServer(("127.0.0.1", 0), FTPHandler)
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    refused = probe.getsockname()[1]
    probe.close()
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    threading.Thread(target=ftpd.serve_forever, daemon=True).start()
    print("http=%d ftp=%d refused=%d" % (httpd.server_address[1], ftpd.address[1], refused), flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
