#include "base/xml/pvxmlchars.h"

#include <array>
#include <cstdint>

namespace {

enum : std::uint8_t {
  kSpace = 1,
  kGraphic = 2,
  kUpper = 4,
  kLower = 8,
  kDigit = 16,
  kHexLetter = 32,
  kLetter = 64,
};

struct Range {
  unsigned first;
  unsigned last;
  std::uint8_t classes;
};

constexpr Range kRanges[] = {
    {0x09, 0x0A, kSpace}, {0x0D, 0x0D, kSpace}, {0x20, 0x20, kSpace}, {0xA0, 0xA0, kSpace},
    {0x20, 0x7E, kGraphic}, {0x82, 0x8C, kGraphic}, {0x91, 0x9C, kGraphic}, {0x9F, 0xFF, kGraphic},
    {0x41, 0x5A, kUpper | kLetter}, {0x8A, 0x8A, kUpper | kLetter}, {0x8C, 0x8C, kUpper | kLetter},
    {0x9F, 0x9F, kUpper | kLetter}, {0xC0, 0xD6, kUpper | kLetter}, {0xD8, 0xDF, kUpper | kLetter},
    {0x61, 0x7A, kLower | kLetter}, {0x9A, 0x9A, kLower | kLetter}, {0x9C, 0x9C, kLower | kLetter},
    {0xE0, 0xF6, kLower | kLetter}, {0xF8, 0xFF, kLower | kLetter},
    {0x30, 0x39, kDigit},
    {0x41, 0x46, kHexLetter}, {0x61, 0x66, kHexLetter},
};

constexpr std::array<std::uint8_t, 256> buildTable() {
  std::array<std::uint8_t, 256> table{};
  for (const Range& range : kRanges)
    for (unsigned c = range.first; c <= range.last; ++c) table[c] |= range.classes;
  return table;
}

constexpr std::array<std::uint8_t, 256> kClasses = buildTable();

bool has(PVWChar c, std::uint8_t classes) {
  if (c > 0xFF) return (classes & (kLetter | kGraphic)) != 0;
  return (kClasses[c] & classes) != 0;
}

}  // namespace

bool pvIsSpaceChar(PVWChar c) { return has(c, kSpace); }
bool pvIsGraphicChar(PVWChar c) { return has(c, kGraphic); }
bool pvIsUpperChar(PVWChar c) { return c <= 0xFF && has(c, kUpper); }
bool pvIsLowerChar(PVWChar c) { return c <= 0xFF && has(c, kLower); }
bool pvIsDigitChar(PVWChar c) { return c <= 0xFF && has(c, kDigit); }
bool pvIsHexLetterChar(PVWChar c) { return c <= 0xFF && has(c, kHexLetter); }
bool pvIsNameChar(PVWChar c) { return has(c, kLetter); }

PVWChar pvFoldChar(PVWChar c) {
  if (c >= u'a' && c <= u'z') return PVWChar(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return PVWChar(c - 0x20);
  if (c == 0x9C) return 0x8C;
  if (c == 0xFF) return 0x9F;
  return c;
}

bool pvXmlEqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (pvFoldChar(a[i]) != pvFoldChar(b[i])) return false;
  return true;
}

const PVWChar* pvTextFindNoCase(const PVWChar* text, const PVWChar* pattern) {
  if (!text || !pattern) return nullptr;
  for (const PVWChar* start = text;; ++start) {
    const PVWChar* t = start;
    const PVWChar* p = pattern;
    while (*p && *t && pvFoldChar(*t) == pvFoldChar(*p)) ++t, ++p;
    if (!*p) return start;
    if (!*start) return nullptr;
  }
}
