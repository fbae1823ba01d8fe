/*
 * Tells and changes case by set: set 0 by the ASCII ranges, the others by the lowest bit inside a
 * case range. Characters outside these come back unchanged.
 */
#include "proofing/lexicon/svchars.h"

namespace sv {
namespace {

struct CaseRange {
  unsigned low;
  unsigned high;
};

// The case range of a set from 1 to 15; [0, 0] for the sets without one.
CaseRange caseRange(unsigned set) {
  switch (set) {
    case 1: return {26, 233};
    case 8: return {0, 51};
    case 10: return {0, 147};
    default: return {0, 0};
  }
}

bool inPairedRange(char16_t c) {
  const unsigned set = c >> 8;
  if (set == 0 || set > 15) return false;
  const CaseRange range = caseRange(set);
  const unsigned low = c & 0xFF;
  // The first test rejects [0, 0], which would otherwise give character 0 of a caseless set a
  // case.
  return range.high > range.low && low >= range.low && low <= range.high;
}

}  // namespace

bool isUpper(char16_t c) {
  if (c >> 8 == 0) return c >= u'A' && c <= u'Z';
  return inPairedRange(c) && (c & 1) == 0;
}

bool isLower(char16_t c) {
  if (c >> 8 == 0) return c >= u'a' && c <= u'z';
  return inPairedRange(c) && (c & 1) == 1;
}

char16_t toLower(char16_t c) {
  if (c >> 8 == 0) return isUpper(c) ? char16_t(c + 0x20) : c;
  // Setting the lowest bit picks the odd one of a pair: 0x0802 becomes 0x0803, and 0x0803 stays.
  return inPairedRange(c) ? char16_t(c | 1) : c;
}

char16_t toUpper(char16_t c) {
  if (c >> 8 == 0) return isLower(c) ? char16_t(c - 0x20) : c;
  return inPairedRange(c) ? char16_t(c & ~1u) : c;
}

}  // namespace sv
