#pragma once

#include "base/regexp/pvregexpprogram.h"

#include <cstdint>
#include <vector>

class PVCharClasses;

struct PVRegExpMatchOptions {
  bool ignoreCase = true;
  bool whitespaceRuns = false;
  bool multiLine = false;
  bool textStartIsLineStart = true;
  bool textEndIsLineEnd = true;
  const PVCharClasses* wordClasses = nullptr;
};

// Which (node, position) states of one program over one text are known to
// fail. Whether the rest of a pattern matches from a node at a position does
// not depend on how the matcher got there, so a state that failed once fails
// again: remembering it keeps nested alternatives and repetitions from taking
// exponential time without changing which match is found.
class PVRegExpFailureMemo {
public:
  PVRegExpFailureMemo(std::size_t units, std::size_t positions)
      : units_(units), words_((positions + 63) / 64) {}

  bool Failed(std::size_t node, std::size_t position) const;
  // Beyond a memory budget new nodes are no longer remembered.
  void Record(std::size_t node, std::size_t position);

private:
  std::size_t units_;
  std::size_t words_;  // 64-bit words per remembered node
  std::vector<PVInt32> slotOf_;  // per unit: index into bits_, -1 when none
  std::vector<std::vector<std::uint64_t>> bits_;
};

// Runs one compiled program over one NUL-terminated text: depth-first
// backtracking with an explicit stack, so long texts cannot exhaust the
// call stack. Leaves the captures of a match in the program.
class PVRegExpMatcher {
public:
  PVRegExpMatcher(PVRegExpProgram& program, const PVWChar* text, std::size_t length,
                  const PVRegExpMatchOptions& options);

  // A match starting at `from` or later: the first one, or with backward the
  // last one. collectForward selects the backward strategy for patterns with
  // repetitions (the last of the non-overlapping forward matches).
  bool Find(std::size_t from, bool backward, bool collectForward, std::size_t& start,
            std::size_t& end);
  // Set when the program turned out to be unusable; Find then answers false.
  PVRegExpError Error() const { return error_; }

private:
  enum class Outcome { kContinue, kFailed, kMatched, kError };
  enum class FrameKind : std::uint8_t { kMark, kAlternative, kRepeat };
  struct Frame {
    FrameKind kind;
    std::size_t node;
    std::size_t position;
    std::size_t trail = 0;  // trail length to restore
    std::size_t upper = 0;  // repeat: one more than the next count to try
    std::size_t lower = 0;  // repeat: the least count
  };
  // A group boundary passed on the current path; applied when the match succeeds.
  struct GroupEvent {
    PVInt32 slot;  // 0-9 group opens, 10-19 group closes
    std::size_t position;
  };

  bool Forward(std::size_t from, std::size_t& start, std::size_t& end);
  bool BackwardStep(std::size_t from, std::size_t& start, std::size_t& end);
  bool BackwardCollect(std::size_t from, std::size_t& start, std::size_t& end);
  bool MustLiteralPresent(std::size_t from) const;
  bool CanStartAt(std::size_t position) const;
  bool TryAt(std::size_t at, std::size_t& end);

  Outcome Advance(std::size_t& node, std::size_t& position);
  Outcome EnterBranch(std::size_t& node, std::size_t position, std::size_t next);
  Outcome EnterRepeat(std::size_t& node, std::size_t& position, std::size_t next);
  bool NextCount(Frame& frame, std::size_t& count) const;
  bool Backtrack(std::size_t& node, std::size_t& position);
  void Commit(std::size_t at, std::size_t end);
  Outcome Fault(PVRegExpError error);

  bool CharEquals(PVWChar patternChar, PVWChar textChar) const;
  bool InSet(std::size_t node, PVWChar c) const;
  bool MatchesOne(std::size_t node, PVWChar c) const;
  bool MatchLiteral(std::size_t node, std::size_t position, std::size_t& after) const;
  bool AtLineStart(std::size_t position) const;
  bool AtLineEnd(std::size_t position) const;
  bool AtWordEnd(std::size_t position) const;

  PVRegExpProgram& program_;
  const std::vector<PVUInt16>& units_;
  const PVWChar* text_;
  std::size_t length_;
  PVRegExpMatchOptions options_;
  PVRegExpFailureMemo memo_;
  std::vector<Frame> stack_;
  std::vector<GroupEvent> trail_;
  PVRegExpError error_ = kRxErrNone;
};
