#pragma once

#include <functional>
#include <string>
#include <string_view>

// Blocking downloads of ftp:// URLs whose host is the name of a site or of a
// server of FtpConfig.xml ("ftp://<site>/docs/a.xml"), for the open road of
// remote editing: the file comes through an FTP session and that server's
// settings, login and pool.

// The site or FtpConfig.xml server an ftp:// URL names by its host; empty
// for other URLs (a host that names neither is fetched as an address).
std::u16string pvFtpServerOfUrl(std::u16string_view url);

// How the calling thread waits: the program runs its event loop under a
// progress dialog until `done` answers true, and calls `cancel` when the
// author cancels. Without one the wait blocks the thread.
using PVFtpWait = std::function<void(const std::function<bool()>& done, std::u16string_view what,
                                     const std::function<void()>& cancel)>;
void pvSetFtpWait(PVFtpWait wait);

struct PVFtpFetchResult {
  int code = 0;         // 0 success, else the session's result code
  std::u16string text;  // the session's result text
};
// Retrieves the file the URL names into the local path; an existing local
// file is replaced only by a whole download.
PVFtpFetchResult pvFtpFetchFile(std::u16string_view url, std::u16string_view localPath);
