#pragma once

// The compiled form of a PVRegExp, shared by its compiler and its matcher.
//
// The program is a sequence of 16-bit units beginning with the signature
// unit. Each node is three units: its code, then the high and the low byte
// of the distance in units to the next node (backwards for a loop-back
// node; 0 when there is none). A literal node is followed by its characters
// and a 0; a set node by its characters, ranges expanded, and a 0.

#include "base/core/pvtypes.h"

#include <array>
#include <cstddef>
#include <vector>

enum PVRegExpNode : PVUInt16 {
  kRxEnd = 0,
  kRxLineStart = 1,
  kRxLineEnd = 2,
  kRxAny = 3,
  kRxAnyOf = 4,
  kRxAnyBut = 5,
  kRxBranch = 6,
  kRxBack = 7,
  kRxLiteral = 8,
  kRxNothing = 9,
  kRxStar = 10,
  kRxPlus = 11,
  kRxOpen = 20,   // 21 to 29: group 1 to 9 opens
  kRxClose = 30,  // 31 to 39: group 1 to 9 closes
};

constexpr PVUInt16 kRxSignature = 0234;
constexpr PVInt32 kRxMaxGroup = 9;
constexpr PVInt32 kRxCaptureCount = 10;
// The program must stay below this many units, signature included.
constexpr PVInt32 kRxUnitLimit = 0x7FFF;
constexpr std::size_t kRxNodeSize = 3;

// Message numbers of the engine's errors.
enum PVRegExpError : PVUInt16 {
  kRxErrNone = 0,
  kRxErrTooBig = 4880,
  kRxErrTooManyGroups = 4881,
  kRxErrUnmatchedParen = 4882,
  kRxErrEmptyOperand = 4883,
  kRxErrNestedRepeat = 4884,
  kRxErrTrailingBackslash = 4885,
  kRxErrBadRange = 4886,
  kRxErrUnmatchedBracket = 4887,
  kRxErrRepeatFollowsNothing = 4888,
  kRxErrNothingToMatch = 4889,
  kRxErrJunkAtEnd = 4890,
  kRxErrAtomAtDelimiter = 4891,
  kRxErrEmptyRun = 4892,
  kRxErrBadRepeatOperand = 4893,
  kRxErrNoSignature = 4894,
  kRxErrUnknownNode = 4895,
  kRxErrNoEndNode = 4896,
};

struct PVRegExpProgram {
  // Offsets in the searched text; index 0 is the whole match; -1 when unset.
  std::array<PVInt32, kRxCaptureCount> captureStart;
  std::array<PVInt32, kRxCaptureCount> captureEnd;
  PVWChar firstChar = 0;           // every match starts with it; 0 when unknown
  bool startsAtLineStart = false;  // the only alternative begins with ^
  std::size_t mustOffset = 0;      // unit index of a literal every match holds
  std::size_t mustLength = 0;      // 0 when there is none
  std::vector<PVUInt16> units;

  PVRegExpProgram() { ClearCaptures(); }
  void ClearCaptures() {
    captureStart.fill(-1);
    captureEnd.fill(-1);
  }
};

// Node access. A node's operand (characters or nested nodes) follows its three units.
inline std::size_t pvRxOperand(std::size_t node) { return node + kRxNodeSize; }
// The next node, or 0 when the node has no next (unit 0 is the signature, never a node).
inline std::size_t pvRxNext(const std::vector<PVUInt16>& units, std::size_t node) {
  const std::size_t distance = (std::size_t{units[node + 1]} << 8) | units[node + 2];
  if (distance == 0) return 0;
  return units[node] == kRxBack ? node - distance : node + distance;
}

// Compiles a NUL-terminated pattern. fullSyntax and escapeSyntax select the
// pattern language. Answers kRxErrNone with the program filled and
// nextGroup set, or an error with errorPosition (offset in the pattern, less one).
PVRegExpError pvCompileRegExp(const PVWChar* pattern, PVInt32 firstGroup, bool fullSyntax,
                              bool escapeSyntax, PVRegExpProgram& program, PVInt32& nextGroup,
                              PVInt32& errorPosition);
