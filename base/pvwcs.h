#pragma once

#include "base/pvtypes.h"
#include "platform/text/pvcase.h"

#include <cstddef>

// Terminated UTF-16 strings on the program heap (pvheap.h). A string of n
// characters takes 2n+2 bytes. Allocating routines give null on exhaustion.

PVWChar* pvWcsDup(const PVWChar* text);           // null for null
PVWChar* pvWcsAlloc(std::size_t n);               // room for n characters and the terminator
PVWChar* pvWcsRealloc(PVWChar* block, std::size_t n);  // n characters, the terminator counted in n
PVWChar* pvWcsCopyN(PVWChar* destination, const PVWChar* source, std::size_t n);
PVWChar* pvWcsConcat(const PVWChar* a, const PVWChar* b);  // null counts as empty

std::size_t pvWcsLen(const PVWChar* text);        // 0 for null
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
