/*
 * Maps Windows-1252 bytes to characters and back through one table, indexed in one direction and
 * searched in the other. A byte without an entry maps to itself both ways, so every byte survives
 * a round trip.
 */
#include "platform/text/pvwindows1252.h"

namespace {

// Characters of the bytes 0x80-0x9F in Windows-1252; 0 where it has none.
constexpr std::uint16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,  // 98-9F
};

}  // namespace

std::uint32_t pvWindows1252Char(std::uint32_t code) {
  if (code < 0x80 || code > 0x9F) return code;
  const std::uint16_t mapped = kWindows1252High[code - 0x80];
  return mapped ? mapped : code;
}

std::uint32_t pvWindows1252Byte(std::uint32_t character) {
  if (character < 0x80 || (character > 0x9F && character < 0x100)) return character;
  for (std::uint32_t i = 0; i < 32; ++i)
    if (kWindows1252High[i] == character) return 0x80 + i;
  // 0x81 has no entry and comes back as itself; 0x80 stands for U+20AC, so the character U+0080
  // ends as "?".
  if (character <= 0x9F && !kWindows1252High[character - 0x80]) return character;
  return '?';
}
