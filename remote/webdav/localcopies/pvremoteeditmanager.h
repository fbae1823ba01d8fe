#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Remote editing through local copies: the manager that PVRemoteEditMgr's
// GetInstance answers once it is installed. HTTP documents are read and
// written back through WebDAV resources (locked on a class 1 server), FTP
// documents are read (from the program's own servers through a session,
// from other hosts through the fetch the program hands in) and never
// written back.

// Fetches an ftp: URL into memory; none when it failed (the author was told).
using PVRemoteFtpFetch = std::function<std::optional<std::vector<std::uint8_t>>(const std::u16string& url)>;

// Installs the manager; the manager in force before is dropped with its copies.
void pvInstallRemoteEditManager();

// The fetch FTP documents are read with; without one they cannot be read.
void pvSetRemoteFtpFetch(PVRemoteFtpFetch fetch);
