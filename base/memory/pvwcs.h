#pragma once

#include "base/core/pvtypes.h"
#include "platform/text/pvcase.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Terminated UTF-16 strings on the program heap (pvheap.h). A string of n
// characters takes 2n+2 bytes. Allocating routines give null on exhaustion.

PVWChar* pvWcsDup(const PVWChar* text);           // null for null
PVWChar* pvWcsDupN(const PVWChar* text, std::size_t n);  // the n characters, terminated
PVWChar* pvWcsAlloc(std::size_t n);               // room for n characters and the terminator
PVWChar* pvWcsRealloc(PVWChar* block, std::size_t n);  // n characters, the terminator counted in n
PVWChar* pvWcsCopyN(PVWChar* destination, const PVWChar* source, std::size_t n);
PVWChar* pvWcsConcat(const PVWChar* a, const PVWChar* b);  // null counts as empty

std::size_t pvWcsLen(const PVWChar* text);        // 0 for null
// The units of a counted run before its first NUL (all of them when it holds
// none): where the terminated copy of the run would end. Four units to a
// word, in line: every text run of a parse is scanned.
inline std::size_t pvWcsLenWithin(const PVWChar* text, std::size_t count) {
  constexpr std::uint64_t kLow = 0x0001000100010001u, kHigh = 0x8000800080008000u;
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    if ((word - kLow) & ~word & kHigh) break;  // a NUL among these four
  }
  while (i < count && text[i] != 0) ++i;
  return i;
}
// First position of the upper- or lower-case form of c, whichever comes first.
const PVWChar* pvWcsChrNoCase(const PVWChar* text, PVWChar c);
// First position where the pattern occurs, ignoring case.
const PVWChar* pvWcsStrNoCase(const PVWChar* text, const PVWChar* pattern);
std::size_t pvWcsCountChar(const PVWChar* text, PVWChar c);
bool pvWcsEqual(const PVWChar* a, const PVWChar* b);
void pvWcsUpper(PVWChar* text);                   // in place

// Characters from a position up to a limit: 0 for null or the terminator,
// -1 for a zero limit, otherwise the length of the character there. Every code
// unit counts as one character unless the function is replaced.
using PVCharLenFunction = int (*)(const PVWChar* position, std::size_t limit);
int pvDefaultCharLen(const PVWChar* position, std::size_t limit);
extern PVCharLenFunction gCharLenFunction;
inline int pvCharLen(const PVWChar* position, std::size_t limit) {
  return gCharLenFunction(position, limit);
}
