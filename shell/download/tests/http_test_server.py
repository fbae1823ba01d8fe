#!/usr/bin/env python3
"""HTTP server for the download tests, on 127.0.0.1 at a free port (printed first).

  /bytes/N        N bytes with a Content-Length
  /nolength/N     N bytes without a Content-Length (the connection's end ends them)
  /stall          headers and 10 bytes, then nothing for a minute
  /status/CODE    an answer with that status
  /lie/N          N bytes under a Content-Length of a terabyte
  /redirect       a redirection to /bytes/100
  /to-file        a redirection to a file: URL
  /picture/N/NAME N bytes named as a picture (any NAME), with a Content-Length
  /chunked/N      N bytes in chunks of 1000, sent one at a time (HTTP/1.1)
  /headers        header fields spelled in odd ways
  /length/TEXT    five bytes under the Content-Length TEXT
  /agent          the request's User-Agent as the body

For the WebDAV resource tests, by the first path segment (HEAD, OPTIONS, GET
and PUT): /noallow/ exists and tells no Allow; /lowerput/ allows "put";
/vanishing/ exists but GET answers 404; /create200/ is missing and answers a
PUT with 200; /redirected/ answers HEAD with a redirection; /lostlock/ is a
WebDAV class 1 document whose lock is granted for 900 seconds (its reply
without a prefix) and whose every refresh is refused with 412.
"""
import http.server
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def body(self, n):
        return bytes(i % 251 for i in range(n))

    def do_GET(self):
        parts = self.path.strip("/").split("/")
        if parts[0] in ("bytes", "picture"):
            data = self.body(int(parts[1]))
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        elif parts[0] == "nolength":
            self.send_response(200)
            self.end_headers()
            self.wfile.write(self.body(int(parts[1])))
        elif parts[0] == "stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            time.sleep(60)
        elif parts[0] == "lie":
            self.send_response(200)
            self.send_header("Content-Length", str(10**12))
            self.end_headers()
            self.wfile.write(self.body(int(parts[1])))
        elif parts[0] == "status":
            self.send_response(int(parts[1]))
            self.send_header("Content-Length", "5")
            self.end_headers()
            self.wfile.write(b"error")
        elif parts[0] == "redirect":
            self.send_response(302)
            self.send_header("Location", "/bytes/100")
            self.end_headers()
        elif parts[0] == "chunked":
            self.send_chunked(int(parts[1]))
        elif parts[0] == "headers":
            self.send_response(200)
            self.send_header("X-Trim", "  padded value  ")
            self.send_header("X-Space ", "kept")
            self.send_header("X-Twice", "first")
            self.send_header("X-Twice", "second")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif parts[0] == "length":
            self.send_response(200)
            self.send_header("Content-Length", parts[1])
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(b"12345")
        elif parts[0] == "agent":
            self.answer(200, self.headers.get("User-Agent", "").encode())
        elif parts[0] == "vanishing":
            self.answer(404)
        elif parts[0] in ("noallow", "lowerput", "lostlock"):
            self.answer(200, b"content")
        elif parts[0] == "to-file":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.end_headers()
        else:
            self.send_response(404)
            self.end_headers()

    def send_chunked(self, n):
        self.protocol_version = "HTTP/1.1"
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        data = self.body(n)
        for start in range(0, n, 1000):
            chunk = data[start:start + 1000]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
            self.wfile.flush()
            time.sleep(0.01)
        self.wfile.write(b"0\r\n\r\n")

    def answer(self, code, data=b"", headers=()):
        self.send_response(code)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def resource(self):
        return self.path.strip("/").split("/")[0]

    def do_HEAD(self):
        kind = self.resource()
        if kind in ("noallow", "lowerput", "vanishing", "lostlock"):
            self.answer(200, b"content")
        elif kind == "redirected":
            self.answer(302, headers=[("Location", "/noallow/doc")])
        else:
            self.answer(404)

    def do_OPTIONS(self):
        kind = self.resource()
        if kind == "lowerput":
            self.answer(200, headers=[("Allow", "GET, HEAD, put")])
        elif kind == "noallow":
            self.answer(200)
        elif kind == "lostlock":
            self.answer(200, headers=[("DAV", "1, 2"), ("Allow", "GET, HEAD, PUT, LOCK, UNLOCK")])
        else:
            self.answer(200, headers=[("Allow", "GET, HEAD, PUT")])

    LOCK_REPLY = (b'<?xml version="1.0" encoding="utf-8"?><prop xmlns="DAV:"><lockdiscovery><activelock>'
                  b'<timeout>Second-900</timeout><locktoken><href>opaquelocktoken:lost</href></locktoken>'
                  b'</activelock></lockdiscovery></prop>')

    def do_LOCK(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.rfile.read(length)
        if self.resource() != "lostlock":
            self.answer(405)
        elif length:
            self.answer(200, self.LOCK_REPLY, headers=[("Content-Type", "text/xml")])
        else:
            self.answer(412)

    def do_UNLOCK(self):
        self.answer(204)

    def do_PUT(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.rfile.read(length)
        self.answer(200 if self.resource() == "create200" else 403)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
