#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PVFtpListParser;

// A remote entry: a node of the ZAR Uzevuvidevoz tree or a row of a remote
// listing. Copied by value.
struct PVFtpItem {
  enum Kind : std::int32_t {
    kNeighborhood = 0,
    kFolder = 1,
    kServer = 2,
    kRemoteDirectory = 3,
    kRemoteFile = 4,
  };

  PVFtpItem() = default;
  // The ZAR Uzevuvidevoz itself gets the root folder path; a server takes
  // the name as its server name, a folder as its folder path.
  PVFtpItem(std::u16string_view name, Kind kind);
  // The entry the parser is on, in the folder of that remote path.
  PVFtpItem(std::u16string_view serverName, std::u16string_view parentPath, const PVFtpListParser& parser);
  // The entry the parser is on, as a child of the item.
  PVFtpItem(const PVFtpItem& parent, const PVFtpListParser& parser);

  const std::u16string& GetPath() const { return remotePath; }
  const std::u16string& GetServerName() const { return serverName; }
  bool IsServerOrDirectory() const { return kind == kServer || kind == kRemoteDirectory; }

  Kind kind = kNeighborhood;
  std::u16string serverName;
  std::u16string folderPath;  // the root's or a folder's path, else empty
  bool isLink = false;
  bool isDirectory = false;  // also a link that leads to a directory
  std::u16string remotePath;
  std::int64_t size = 0;
  std::int64_t time = 0;  // seconds since 1 January 1970
};
