#!/usr/bin/env python3
"""Serves the folder given as the first argument over FTP on 127.0.0.1 at a
free port, closing a control connection idle for the number of seconds given
second. Prints the port on the first line, writes each command received (its
argument too with --log-arguments) and each disconnection as a line to the
file given third, and stops when its standard input closes.

Options: --user NAME:PASSWORD adds a user with every right (the anonymous
user is served only when no user is given); --no-password-user NAME adds a
user whom USER alone logs in (230); --windows answers SYST as a Windows NT
server and lists folders in the MS-DOS form; --masquerade ADDRESS names that
address in PASV replies; --proxy-for HOST answers "SITE HOST" and "OPEN HOST"
as a firewall that then connects to HOST would."""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

sys.dont_write_bytecode = True  # no cache files beside the scripts
from ftp_dos_listing import DosListingFS  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("root")
parser.add_argument("idle_seconds", type=float)
parser.add_argument("log_path")
parser.add_argument("--user", action="append", default=[])
parser.add_argument("--no-password-user", action="append", default=[])
parser.add_argument("--windows", action="store_true")
parser.add_argument("--masquerade")
parser.add_argument("--proxy-for")
parser.add_argument("--log-arguments", action="store_true")
options = parser.parse_args()
log_lock = threading.Lock()
rights = "elradfmwMT"


def note(line):
    with log_lock, open(options.log_path, "a") as log:
        log.write(line + "\n")


class TestHandler(FTPHandler):
    timeout = options.idle_seconds
    auth_failed_timeout = 0
    masquerade_address = options.masquerade

    def pre_process_command(self, line, cmd, arg):
        note(line if options.log_arguments else cmd)
        if options.proxy_for and cmd in ("SITE", "OPEN") and arg == options.proxy_for:
            self.respond("200 Connected to %s." % arg)
            return
        return super().pre_process_command(line, cmd, arg)

    def ftp_USER(self, line):
        if line in options.no_password_user:
            self.username = line
            self.authenticated = True
            self.fs = self.abstracted_fs(os.path.realpath(options.root), self)
            self.respond("230 Logged in without a password.")
            return
        return super().ftp_USER(line)

    def ftp_SYST(self, line):
        if options.windows:
            self.respond("215 Windows_NT")
        else:
            super().ftp_SYST(line)

    def on_disconnect(self):
        note("DISCONNECT")


logging.basicConfig(level=logging.CRITICAL)
authorizer = DummyAuthorizer()
for entry in options.user:
    name, password = entry.split(":", 1)
    authorizer.add_user(name, password, options.root, perm=rights)
for name in options.no_password_user:
    authorizer.add_user(name, "", options.root, perm=rights)
if not options.user:
    authorizer.add_anonymous(options.root, perm="elr")
TestHandler.authorizer = authorizer
if options.windows:
    TestHandler.abstracted_fs = DosListingFS
    TestHandler.use_gmt_times = True
server = FTPServer(("127.0.0.1", 0), TestHandler)
thread = threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.1})
thread.start()
print(server.address[1], flush=True)
try:
    sys.stdin.read()
finally:
    server.close_all()
    thread.join()
