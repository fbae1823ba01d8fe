#pragma once

#include <cstdint>
#include <string>

// The FTP client's own texts in the message catalog.
namespace ftpmsg {
inline constexpr std::uint16_t kUnsafeArgument = 63870;
inline constexpr std::uint16_t kUnconvertibleName = 63871;
inline constexpr std::uint16_t kUnreadableListing = 63872;
inline constexpr std::uint16_t kPasswordTitle = 63873;
inline constexpr std::uint16_t kDownloadTitle = 63874;
inline constexpr std::uint16_t kEntryOutsideLocalFolder = 63875;  // %1 the entry's URL
inline constexpr std::uint16_t kDeletionsSkipped = 63876;
inline constexpr std::uint16_t kProbeSkipped = 63877;
}  // namespace ftpmsg

// The result text of one of the client's own codes that has one, ending in
// CR LF; empty for every other code.
std::u16string pvFtpOwnResultText(int code);

// The byte line of a copy: "Copied 12KB of 40KB (30% complete)", with a
// final full stop as the copy starts.
std::u16string pvFtpCopiedText(std::uint64_t copied, std::uint64_t total, int percent, bool starting);
