/*
 * Converts a byte count to decimal kilobyte digits, then groups and labels them.
 */
#include "base/core/pvsizetext.h"

#include "platform/text/pvutf.h"

std::u16string pvFileSizeText(std::uint64_t bytes) {
  // An exact multiple also moves up: 1023 gives 1KB, 1024 gives 2KB.
  const std::uint64_t kilobytes = bytes == 0 ? 0 : bytes / 1024 + 1;
  const std::string digits = std::to_string(kilobytes);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return pvFromUtf8(grouped + "KB");
}
