#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVCommand;
class PVDocEditor;

// What the review dialog shows of the change at the selection.
struct PVTrackReviewView {
  std::u16string author;  // message 8811 when there is no change
  std::u16string kind;    // "'Insertion'" or "'Deletion'"
  std::u16string time;
  bool canDecide = false;  // accept and reject apply
};

// The review dialog's logic: the revision mark that change navigation bound
// to the editor's selection, and its buttons as document commands.
class PVTrackReview {
public:
  // Buttons: next (401), previous (402), accept (403), reject (404),
  // accept all (405), reject all (406).
  static constexpr PVUInt16 kFirstButton = 401;
  static constexpr PVUInt16 kLastButton = 406;
  using Dispatch = void (*)(PVDocEditor& editor, PVCommand& command);

  PVTrackReview(PVDocEditor& editor, Dispatch dispatch) : editor_(editor), dispatch_(dispatch) {}

  PVTrackReviewView Current() const;
  // The command of a button, 0 for any other control.
  static PVInt32 CommandOf(PVUInt16 button);
  void Press(PVUInt16 button);

private:
  PVDocEditor& editor_;
  Dispatch dispatch_;
};
