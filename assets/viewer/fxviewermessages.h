#pragma once

#include <cstdint>

// The data viewer's own texts in the message catalog.
namespace fxviewermsg {
inline constexpr std::uint16_t kCannotInsertFolder = 63010;  // %1 path
inline constexpr std::uint16_t kFileDoesNotExist = 63011;    // %1 path
inline constexpr std::uint16_t kCopyFailed = 63012;          // %1 path, %2 folder
inline constexpr std::uint16_t kDeleteQuestion = 63013;      // %1 asset's file or text
inline constexpr std::uint16_t kDeleteTitle = 63014;
inline constexpr std::uint16_t kFileOutsideFolder = 63015;   // %1 path
}  // namespace fxviewermsg
