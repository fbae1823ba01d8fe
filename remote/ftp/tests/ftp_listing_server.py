#!/usr/bin/env python3
"""Serves the folder given as the first argument over FTP on 127.0.0.1 at a
free port, asks the server for SYST and LIST as a client does, prints the
SYST reply on the first line and then the listing's bytes as the server sent
them, and stops the server. With "nt" as the second argument the server
answers SYST with "215 Windows_NT" and lists in the MS-DOS style."""
import ftplib
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

sys.dont_write_bytecode = True  # no cache files beside the scripts
from ftp_dos_listing import DosListingFS  # noqa: E402


class NtHandler(FTPHandler):
    abstracted_fs = DosListingFS

    def ftp_SYST(self, line):
        self.respond("215 Windows_NT")


logging.basicConfig(level=logging.CRITICAL)
handler = NtHandler if len(sys.argv) > 2 and sys.argv[2] == "nt" else FTPHandler
authorizer = DummyAuthorizer()
authorizer.add_anonymous(sys.argv[1])
handler.authorizer = authorizer
handler.use_gmt_times = True
server = FTPServer(("127.0.0.1", 0), handler)
thread = threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.1})
thread.start()
try:
    client = ftplib.FTP()
    client.connect("127.0.0.1", server.address[1], timeout=60)
    client.login()
    syst = client.sendcmd("SYST")
    listing = bytearray()
    client.retrbinary("LIST", listing.extend)
    client.quit()
    sys.stdout.buffer.write(syst.encode("utf8") + b"\n" + bytes(listing))
finally:
    server.close_all()
    thread.join()
