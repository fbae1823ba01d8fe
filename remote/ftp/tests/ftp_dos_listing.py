"""The file system of a test server that lists folders in the MS-DOS form of
a Windows NT server, in UTC."""
import os
import stat
import time

from pyftpdlib.filesystems import AbstractedFS


class DosListingFS(AbstractedFS):
    def format_list(self, basedir, listing, ignore_err=True):
        for basename in listing:
            st = os.stat(os.path.join(basedir, basename))
            when = time.gmtime(st.st_mtime)
            kind = "<DIR>" if stat.S_ISDIR(st.st_mode) else str(st.st_size)
            line = "%s  %s  %14s %s\r\n" % (time.strftime("%m-%d-%y", when),
                                             time.strftime("%I:%M%p", when), kind, basename)
            yield line.encode("utf8")
