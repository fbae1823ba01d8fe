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
        elif parts[0] == "to-file":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.end_headers()
        else:
            self.send_response(404)
            self.end_headers()


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
