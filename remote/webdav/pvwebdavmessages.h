#pragma once

#include <cstdint>

// The numbered messages of the WebDAV resources.
namespace pvwebdav {

inline constexpr std::uint16_t kMsgReadOnly = 7000;      // %1 the object path
inline constexpr std::uint16_t kMsgCannotOpen = 7004;    // %1 the URL
inline constexpr std::uint16_t kMsgCannotCreate = 7009;  // %1 the URL
inline constexpr std::uint16_t kMsgReadRefused = 63583;  // %1 the URL, %2 the status

}  // namespace pvwebdav
