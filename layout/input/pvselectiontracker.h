#pragma once

#include "layout/input/pvmousetracker.h"
#include "model/document/pvspan.h"

#include <vector>

class PVDocDisplay;

// Drags a selection from the press point: the provisional selection is
// shown by the display while the mouse moves; at the release it becomes
// the editor's selection. A word tracker widens both ends to whole words.
// A drag from one table cell into another selects the rectangular block of
// cells between them, one range per cell.
class PVSelectionTracker : public PVMouseTracker {
public:
  PVSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool words);

  PVMouseTracker* Step(PVInt32 state, const PVInputEvent& event, const PVDragPoint& start,
                       const PVDragPoint& previous, const PVDragPoint& current, bool moved) override;
  PVInt32 GetClickCount() const override { return words_ ? 2 : 1; }
  const PVSpan& GetSelection() const { return selection_; }
  const std::vector<PVSpan>& GetCellRanges() const { return cells_; }

protected:
  // A position under a point: the node, and the first and end offsets of
  // what the press takes there (a word for a word drag).
  struct Hit {
    PVNode* node = nullptr;
    PVUInt32 first = 0, end = 0;
    PVDragPoint point;
  };
  bool HitAt(const PVDragPoint& point, Hit* hit) const;
  // The press fixes the anchor; a move extends the selection from it.
  virtual void SetAnchor(const Hit& hit);
  virtual void ExtendTo(const Hit& hit);
  void SetAnchorRange(PVNode* node, PVUInt32 first, PVUInt32 end);
  PVDocDisplay* Display() const { return docDisplay_; }
  PVSpan& Selection() { return selection_; }

private:
  // The multi-cell rule: the block of cells between the anchor's cell and
  // the hit's; false (no ranges) within one cell or outside tables.
  bool UpdateMultiCell(PVNode* node);

  PVDocDisplay* docDisplay_;
  bool words_;
  PVSpan selection_;
  std::vector<PVSpan> cells_;
  PVNode* anchorNode_ = nullptr;
  PVUInt32 anchorFirst_ = 0, anchorEnd_ = 0;
};

// A Shift press: the current selection is extended to the press point
// (its anchor stays) and the drag goes on from there.
class PVExtendTracker : public PVSelectionTracker {
public:
  PVExtendTracker(PVDocDisplay* display, PVDocEditor* editor) : PVSelectionTracker(display, editor, false) {}

protected:
  void SetAnchor(const Hit& hit) override;
};

// A press in the selection margin selects whole lines: upwards from the
// end of the press line to the start of the line under the mouse, else
// from the start of the press line to the end of the line under it.
class PVLineTracker : public PVSelectionTracker {
public:
  PVLineTracker(PVDocDisplay* display, PVDocEditor* editor) : PVSelectionTracker(display, editor, false) {}

protected:
  void SetAnchor(const Hit& hit) override;
  void ExtendTo(const Hit& hit) override;

private:
  // The start or end of the line holding a position.
  bool LineBoundary(const Hit& hit, bool end, PVNode** node, PVUInt32* offset) const;

  PVInt32 pressY_ = 0;
  Hit press_;
};
