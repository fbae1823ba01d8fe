#pragma once

#include <cstdint>

// The shell tab's folder view's own texts in the message catalog.
namespace fxshellviewmsg {
inline constexpr std::uint16_t kObjectCount = 63020;   // %1!d! count
inline constexpr std::uint16_t kFileType = 63021;      // %1 extension in capitals
inline constexpr std::uint16_t kPlainFileType = 63022;
inline constexpr std::uint16_t kNameColumn = 63023;
inline constexpr std::uint16_t kSizeColumn = 63024;
inline constexpr std::uint16_t kTypeColumn = 63025;
inline constexpr std::uint16_t kModifiedColumn = 63026;
inline constexpr std::uint16_t kIconsView = 63027;
inline constexpr std::uint16_t kListView = 63028;
inline constexpr std::uint16_t kDetailsView = 63029;
inline constexpr std::uint16_t kUpOneLevel = 63030;
inline constexpr std::uint16_t kRefreshView = 63031;
inline constexpr std::uint16_t kViewMenu = 63032;
inline constexpr std::uint16_t kOpenEntry = 63033;
inline constexpr std::uint16_t kCannotRead = 63034;    // %1 folder
}  // namespace fxshellviewmsg
