#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/colour/srceditscriptscanner.h"

#include <cstddef>
#include <string_view>

class SrcEditBuffer;
struct SrcEditLine;

// The markup state machine over lines: the state at the end of a text from
// its start state, and the propagation of the line-start states after an
// edit. Quotes are not considered here; only the colouring sees them.
class SrcEditLineStates {
public:
  explicit SrcEditLineStates(SrcEditBuffer& buffer) : script_(buffer) {}
  SrcEditScriptScanner& Script() { return script_; }

  // The state at b; scriptStart is the index after the ">" of a SCRIPT start
  // tag met in the text (-1 when none).
  virtual PVInt32 ScanToEndState(std::u16string_view text, std::size_t a, std::size_t b, PVInt32 state,
                                 PVInt32& scriptStart) const;
  // Recomputes the line-start states from `first` on. `stop` is the first
  // line after the edited range: from it on (none: every line is visited)
  // the walk ends at the first line whose start states were already right,
  // which is returned.
  virtual SrcEditLine* PropagateStates(SrcEditLine* first, SrcEditLine* stop);
  virtual ~SrcEditLineStates() = default;

  // From the state, whether the text comes back to plain text; where.
  bool ScanFromState(std::u16string_view text, PVInt32 state, std::size_t& end) const;
  // Leaves the start state from index, then finds the next markup start
  // before `length`: its state and index.
  bool NextMarkupAfter(std::u16string_view text, std::size_t index, std::size_t length, PVInt32 startState,
                       PVInt32& newState, std::size_t& start) const;
  // Whether the text, read as a SCRIPT start tag, is closed by ">"; end is
  // the index after it.
  static bool IsCompleteScriptTag(std::u16string_view text, std::size_t& end);

private:
  // One move of the machine from a; the new index.
  std::size_t Step(std::u16string_view text, std::size_t a, std::size_t b, PVInt32& state,
                   PVInt32& scriptStart) const;

  SrcEditScriptScanner script_;
};
