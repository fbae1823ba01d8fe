#pragma once

#include "base/core/pvtypes.h"

// Line-breaking classes of the UTF-16 code units, in this numbering.
enum PVLineBreakClass : PVUInt8 {
  kLbOP = 0, kLbCL, kLbQU, kLbGL, kLbNS, kLbEX, kLbSY, kLbIS, kLbPR, kLbPO,
  kLbNU, kLbAL, kLbID, kLbIN, kLbHY, kLbBA, kLbBB, kLbB2, kLbZW, kLbCM,
  kLbBK, kLbCR, kLbLF, kLbSP, kLbSA, kLbCB, kLbAI, kLbSG, kLbXX,
};

PVLineBreakClass pvLineBreakClassOf(PVWChar c);
// Whether a line may break between text[i] and text[i + 1] of a text of n
// code units (after the last one the class is XX).
bool pvBreakAllowedAfter(const PVWChar* text, PVInt32 n, PVInt32 i);
// The white space the line builder collapses or keeps: an explicit table of
// the Unicode white-space characters except the no-break spaces.
bool pvIsBreakingWhiteSpace(PVWChar c);
// What ends a word: white space or a class ZW, BK, CR, LF, SP character.
bool pvEndsWord(PVWChar c);
