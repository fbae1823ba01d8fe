#pragma once

#include "layout/pvmousetracker.h"
#include "model/pvspan.h"

class PVDocDisplay;

// Drags a selection from the press point: the provisional selection is
// shown by the display while the mouse moves; at the release it becomes
// the editor's selection. A word tracker widens both ends to whole words.
class PVSelectionTracker : public PVMouseTracker {
public:
  PVSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool words);

  PVMouseTracker* Step(PVInt32 state, const PVInputEvent& event, const PVDragPoint& start,
                       const PVDragPoint& previous, const PVDragPoint& current, bool moved) override;
  PVInt32 GetClickCount() const override { return words_ ? 2 : 1; }
  const PVSpan& GetSelection() const { return selection_; }

private:
  // The position under a document point, widened to its word's bounds for
  // a word drag (first and end of the word).
  bool Hit(const PVDragPoint& point, PVNode** node, PVUInt32* first, PVUInt32* end) const;

  PVDocDisplay* docDisplay_;
  bool words_;
  PVSpan selection_;
  PVNode* anchorNode_ = nullptr;
  PVUInt32 anchorFirst_ = 0, anchorEnd_ = 0;
};
