#pragma once

// Helpers the WebDAV tests share.

#include "platform/net/pvhttpconnection.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace webdavtest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The log-in prompt of the user interface in force (the headless one cancels).
inline std::unique_ptr<PVHttpAuthHandler> prompt() { return std::make_unique<PVUiHttpAuthHandler>(); }

}  // namespace webdavtest
