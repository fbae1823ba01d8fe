#include "layout/lines/pvlinebreak.h"

namespace {

// One byte a code unit, generated at build time from the Unicode data.
constexpr PVUInt8 kClasses[0x10000] = {
#include "pvlinebreakclasses.inc"
};

// Rows: class before the break, columns: class after (OP..CM). 1 allows a
// break; 0 and 2 (a break only across spaces, which break on their own) do not.
constexpr PVUInt8 kPairs[20][20] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},  // OP
    {1, 0, 2, 2, 0, 0, 0, 0, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // CL
    {0, 0, 2, 2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2},  // QU
    {2, 0, 2, 2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2},  // GL
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // NS
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // EX
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // SY
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // IS
    {2, 0, 2, 2, 2, 0, 0, 0, 1, 1, 2, 2, 2, 1, 2, 2, 1, 1, 0, 2},  // PR
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // PO
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 2, 2, 2, 1, 2, 2, 2, 1, 1, 0, 2},  // NU
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 0, 2},  // AL
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 2, 1, 1, 1, 2, 2, 2, 1, 1, 0, 2},  // ID
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 0, 2},  // IN
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // HY
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2},  // BA
    {2, 0, 2, 2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2},  // BB
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 0, 0, 2},  // B2
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2},  // ZW
    {1, 0, 2, 2, 2, 0, 0, 0, 1, 1, 2, 2, 1, 2, 2, 2, 1, 1, 0, 2},  // CM
};

}  // namespace

PVLineBreakClass pvLineBreakClassOf(PVWChar c) { return PVLineBreakClass(kClasses[c]); }

bool pvBreakAllowedAfter(const PVWChar* text, PVInt32 n, PVInt32 i) {
  const PVLineBreakClass before = pvLineBreakClassOf(text[i]);
  const PVLineBreakClass after = i + 1 < n ? pvLineBreakClassOf(text[i + 1]) : kLbXX;
  switch (before) {
    case kLbBK:
    case kLbLF:
    case kLbSP: return true;
    case kLbCR: return after != kLbLF;
    case kLbSG: return after != kLbSG;
    case kLbSA:
    case kLbCB:
    case kLbAI:
    case kLbXX: return false;
    default: break;
  }
  if (after >= kLbBK) return false;  // BK, CR, LF, SP, SA, CB, AI, SG, XX
  return kPairs[before][after] == 1;
}

bool pvIsBreakingWhiteSpace(PVWChar c) {
  // Printable ASCII, most of any text, is none of them: one test for it.
  if (c > 0x20 && c < 0x85) return false;
  switch (c) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0020: case 0x0085:
    case 0x1680: case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2008: case 0x2009: case 0x200A: case 0x2028: case 0x2029: case 0x205F:
    case 0x3000: return true;
    default: return false;  // U+00A0, U+2007 and U+202F do not break
  }
}

bool pvEndsWord(PVWChar c) {
  if (pvIsBreakingWhiteSpace(c)) return true;
  const PVLineBreakClass cls = pvLineBreakClassOf(c);
  return cls == kLbZW || cls == kLbBK || cls == kLbCR || cls == kLbLF || cls == kLbSP;
}
