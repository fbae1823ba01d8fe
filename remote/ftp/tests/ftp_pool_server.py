#!/usr/bin/env python3
"""Serves the folder given as the first argument over FTP on 127.0.0.1 at a
free port to anonymous users, closing a control connection idle for the
number of seconds given second. Prints the port on the first line, writes
each command received and each disconnection as a line to the file given
third, and stops when its standard input closes."""
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, idle_seconds, log_path = sys.argv[1], float(sys.argv[2]), sys.argv[3]
log_lock = threading.Lock()


def note(line):
    with log_lock, open(log_path, "a") as log:
        log.write(line + "\n")


class LoggingHandler(FTPHandler):
    timeout = idle_seconds

    def pre_process_command(self, line, cmd, arg):
        note(cmd)
        return super().pre_process_command(line, cmd, arg)

    def on_disconnect(self):
        note("DISCONNECT")


logging.basicConfig(level=logging.CRITICAL)
authorizer = DummyAuthorizer()
authorizer.add_anonymous(root)
LoggingHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), LoggingHandler)
thread = threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.1})
thread.start()
print(server.address[1], flush=True)
try:
    sys.stdin.read()
finally:
    server.close_all()
    thread.join()
