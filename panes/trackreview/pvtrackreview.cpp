/*
 * Turns the revision mark bound to the editor's selection into display text, and button numbers
 * into document commands. Both sides meet in the editor: the dispatched commands act on it, and
 * Current reads its selection anew at each call, keeping nothing between calls.
 */
#include "panes/trackreview/pvtrackreview.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/revisions/pvrevisionmark.h"

#include <memory>

namespace {

constexpr PVUInt16 kNoChangeMessage = 8811;
constexpr PVInt32 kButtonCommands[] = {20850, 20849, 20851, 20852, 20853, 20854};

}  // namespace

PVTrackReviewView PVTrackReview::Current() const {
  PVCaretPos* selection = editor_.GetSelection();
  PVRevisionMark* mark = nullptr;
  if (selection) {
    // Has to come before the peek, so that a mark that is no longer valid is not read below.
    selection->DropStaleMark();
    mark = selection->PeekBoundMark();
  }
  if (!mark) return {pvLoadMessage(kNoChangeMessage), {}, {}, false};
  // The time text is owned here and released by the deleter; a null result becomes an empty
  // string.
  const std::unique_ptr<PVWChar, PVFreeDeleter> time(mark->GetTimeText());
  return {mark->GetAuthor() ? mark->GetAuthor() : u"", pvIsInsertionMark(mark) ? u"'Insertion'" : u"'Deletion'",
          time ? std::u16string(time.get()) : std::u16string(), true};
}

PVInt32 PVTrackReview::CommandOf(PVUInt16 button) {
  // Guards the table index: 401 gives index 0 and 406 gives index 5, the last entry.
  if (button < kFirstButton || button > kLastButton) return 0;
  return kButtonCommands[button - kFirstButton];
}

void PVTrackReview::Press(PVUInt16 button) {
  const PVInt32 id = CommandOf(button);
  if (!id || !dispatch_) return;
  PVCommand command(id, nullptr);
  dispatch_(editor_, command);
}
