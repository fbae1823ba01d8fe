/*
 * Maps case by fixed distances within ranges of UTF-16 units and compares texts through their
 * lower case. Surrogates lie outside the ranges and pass unchanged.
 */
#include "platform/text/pvcase.h"

namespace {

// Latin Extended-A pairs upper/lower as even/odd code units, except in
// 0x138-0x148 and 0x179-0x17E where the upper case is odd.
bool isOddUpperRange(PVWChar c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }
bool inExtendedA(PVWChar c) { return c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F; }

}  // namespace

PVWChar pvToUpperBeyondAscii(PVWChar c) {
  // 0xF7 is the division sign, no letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (inExtendedA(c)) {
    // 0x101 is odd and gives 0x100; 0x13A lies in an odd-upper range, so as an even unit it gives
    // 0x139.
    const bool lower = isOddUpperRange(c) ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? c - 1 : c;
  }
  // 0x3C2, the final sigma, has no capital 0x20 below it.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

PVWChar pvToLower(PVWChar c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Must come before the Extended-A test, which would take 0x178 for an even capital and give
  // 0x179.
  if (c == 0x178) return 0xFF;
  if (inExtendedA(c)) {
    const bool upper = isOddUpperRange(c) ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

bool pvEqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (pvToLower(a[i]) != pvToLower(b[i])) return false;
  return true;
}
