#pragma once

#include <cstdint>

// The numbered messages of the WebDAV resources and of remote editing.
namespace pvwebdav {

inline constexpr std::uint16_t kMsgReadOnly = 7000;      // %1 the object path or the URL
inline constexpr std::uint16_t kMsgNotLocked = 7002;     // %1 the URL
inline constexpr std::uint16_t kMsgCannotOpen = 7004;    // %1 the URL
inline constexpr std::uint16_t kMsgNoXmlDom = 7006;      // %1 the interface
inline constexpr std::uint16_t kMsgNotSaved = 7007;      // %1 the URL
inline constexpr std::uint16_t kMsgCannotCreate = 7009;  // %1 the URL
inline constexpr std::uint16_t kMsgNotDav = 8806;
inline constexpr std::uint16_t kMsgReadRefused = 63583;  // %1 the URL, %2 the status

}  // namespace pvwebdav
