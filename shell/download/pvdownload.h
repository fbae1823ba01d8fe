#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Blocking fetches of ftp: and http: URLs for the user-interface thread. The
// transfer runs on a worker; when it takes longer than the configured delay,
// the progress dialog lets the author follow and cancel it. Messages for the
// author are shown when the transfer has ended (or by the dialog).

// True when the URL can be fetched; reads no body. *status gets the status code.
bool pvCheckUrl(const std::string& url, int* status);

// The fetched bytes; empty after a failure, a cancellation or an empty body.
std::vector<std::uint8_t> pvDownloadUrl(const std::string& url, int* status);
