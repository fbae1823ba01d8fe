/*
 * Allocates, copies, searches and changes terminated UTF-16 strings whose blocks come from the
 * program heap. The duplicating and joining routines work out the size first and take one block
 * that fits, while the searches walk to the terminator and return pointers into the caller's text.
 */
#include "base/memory/pvwcs.h"

#include "base/memory/pvheap.h"
#include "platform/text/pvutf.h"

// Starts at the default because pvCharLen calls through it without a null test.
PVCharLenFunction gCharLenFunction = pvDefaultCharLen;

std::size_t pvWcsLen(const PVWChar* text) { return pvU16Length(text); }

PVWChar* pvWcsAlloc(std::size_t n) {
  // The terminator is added here but not in pvWcsRealloc: an n of 5 takes 12 bytes here and 10
  // there.
  return static_cast<PVWChar*>(pvMalloc((n + 1) * sizeof(PVWChar)));
}

PVWChar* pvWcsRealloc(PVWChar* block, std::size_t n) {
  return static_cast<PVWChar*>(pvRealloc(block, n * sizeof(PVWChar)));
}

PVWChar* pvWcsCopyN(PVWChar* destination, const PVWChar* source, std::size_t n) {
  pvMemCopy(destination, source, n * sizeof(PVWChar));
  return destination;
}

PVWChar* pvWcsDup(const PVWChar* text) {
  if (!text) return nullptr;
  return static_cast<PVWChar*>(pvMemDup(text, (pvWcsLen(text) + 1) * sizeof(PVWChar)));
}

PVWChar* pvWcsDupN(const PVWChar* text, std::size_t n) {
  PVWChar* copy = pvWcsAlloc(n);
  if (!copy) return nullptr;
  // Copies n units even past a NUL, so the caller must have that many readable.
  pvWcsCopyN(copy, text, n);
  copy[n] = 0;
  return copy;
}

PVWChar* pvWcsConcat(const PVWChar* a, const PVWChar* b) {
  const std::size_t na = pvWcsLen(a);
  const std::size_t nb = pvWcsLen(b);
  PVWChar* out = pvWcsAlloc(na + nb);
  if (!out) return nullptr;
  pvWcsCopyN(out, a, na);
  pvWcsCopyN(out + na, b, nb);
  out[na + nb] = 0;
  return out;
}

const PVWChar* pvWcsChrNoCase(const PVWChar* text, PVWChar c) {
  if (!text) return nullptr;
  const PVWChar upper = pvToUpper(c);
  const PVWChar lower = pvToLower(c);
  for (; *text; ++text)
    if (*text == upper || *text == lower) return text;
  return nullptr;
}

const PVWChar* pvWcsStrNoCase(const PVWChar* text, const PVWChar* pattern) {
  if (!text || !pattern) return nullptr;
  if (!*pattern) return text;
  const std::size_t n = pvWcsLen(pattern);
  for (const PVWChar* candidate = pvWcsChrNoCase(text, *pattern); candidate;
       candidate = pvWcsChrNoCase(candidate + 1, *pattern)) {
    std::size_t k = 0;
    while (k < n && candidate[k] && pvToLower(candidate[k]) == pvToLower(pattern[k])) ++k;
    if (k == n) return candidate;
    // The text ended inside the pattern, and later candidates have even fewer units left: "abc" in
    // "xab" stops here after two matches.
    if (!candidate[k]) return nullptr;
  }
  return nullptr;
}

std::size_t pvWcsCountChar(const PVWChar* text, PVWChar c) {
  std::size_t count = 0;
  if (text)
    for (; *text; ++text) count += *text == c;
  return count;
}

// Compares in one pass: names looked up by the hundred thousand differ
// mostly in their first units, and measuring both lengths first cost more
// than the comparison.
bool pvWcsEqual(const PVWChar* a, const PVWChar* b) {
  if (!a) a = u"";
  if (!b) b = u"";
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

void pvWcsUpper(PVWChar* text) {
  if (text)
    for (; *text; ++text) *text = pvToUpper(*text);
}

int pvDefaultCharLen(const PVWChar* position, std::size_t limit) {
  // Tested before the limit, so the end of the text gives 0 even when the limit is 0.
  if (!position || !*position) return 0;
  if (limit == 0) return -1;
  return 1;
}
