#!/usr/bin/env python3
"""Local HTTPS server for the update tests.

Serves the files of a folder on 127.0.0.1, one listening port per certificate given (--listen CERT:KEY) and
one plain HTTP port, and prints the ports, one a line (the plain one last), once it listens. The first element of a request's path chooses how it answers:

  /ok/<file>        the file with its length (and a cookie the client must not send back)
  /nolength/<file>  the file without length, in pieces, ended by closing the connection
  /slow/<file>      the file with its length, 1 KiB at a time with pauses
  /redirect/<file>  302 to /ok/<file> (with a cookie)
  /downgrade/<file> 302 to the same file on the plain HTTP port (which the client must refuse)
  /404/<file>       status 404 with an HTML error page
  /silent/<file>    never answers
  /endless/<file>   status 200 without length and a body that never ends

Every request is appended to requests.log in the folder: path, user agent and cookie header, tab-separated.
The server ends when its standard input closes (the test ends or dies).
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time

PLAIN_PORT = 0


def make_handler(root):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def send_body(self, status, body, length=True, extra=()):
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            for name, value in extra:
                self.send_header(name, value)
            if length:
                self.send_header("Content-Length", str(len(body)))
            else:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            parts = self.path.split("/", 2)
            mode = parts[1] if len(parts) > 1 else ""
            rest = parts[2] if len(parts) > 2 else ""
            with open(os.path.join(root, "requests.log"), "a") as log:
                log.write("%s\t%s\t%s\n" % (self.path, self.headers.get("User-Agent", ""),
                                            self.headers.get("Cookie", "")))
            if mode == "silent":
                self.rfile.read(1)  # until the client gives up
                self.close_connection = True
                return
            if mode == "redirect":
                self.send_body(302, b"", extra=[("Location", "/ok/" + rest), ("Set-Cookie", "session=r")])
                return
            if mode == "downgrade":
                location = "http://127.0.0.1:%d/ok/%s" % (PLAIN_PORT, rest)
                self.send_body(302, b"", extra=[("Location", location)])
                return
            if mode == "huge":
                # Announces 1.5 GiB and sends it for as long as the client takes it.
                self.send_response(200)
                self.send_header("Content-Length", str(3 << 29))
                self.end_headers()
                self.close_connection = True
                try:
                    while True:
                        self.wfile.write(b"\0" * 65536)
                except OSError:
                    pass
                return
            if mode == "endless":
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                try:
                    while True:
                        self.wfile.write(b"v" * 65536)
                except OSError:
                    pass
                return
            path = os.path.join(root, rest)
            if mode == "404" or not os.path.isfile(path):
                self.send_body(404, b"<html><body><h1>404 Not Found</h1></body></html>")
                return
            with open(path, "rb") as f:
                data = f.read()
            if mode == "ok":
                self.send_body(200, data, extra=[("Set-Cookie", "session=o")])
            elif mode == "nolength":
                # In pieces, so that the client sees progress before it knows the size (at the end).
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                for i in range(0, len(data), 65536):
                    self.wfile.write(data[i:i + 65536])
                    self.wfile.flush()
                    time.sleep(0.02)
            elif mode == "slow":
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                try:
                    for i in range(0, len(data), 1024):
                        self.wfile.write(data[i:i + 1024])
                        self.wfile.flush()
                        time.sleep(0.05)
                except OSError:
                    pass
            else:
                self.send_body(400, b"unknown mode")

    return Handler


def main():
    global PLAIN_PORT
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--listen", action="append", required=True, help="CERT:KEY")
    args = parser.parse_args()
    plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.root))
    plain.daemon_threads = True
    PLAIN_PORT = plain.server_address[1]
    threading.Thread(target=plain.serve_forever, daemon=True).start()
    for pair in args.listen:
        cert, key = pair.split(":")
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.root))
        server.daemon_threads = True
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.minimum_version = ssl.TLSVersion.TLSv1_2
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        print(server.server_address[1], flush=True)
    print(PLAIN_PORT, flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
