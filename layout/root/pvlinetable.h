#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVLayoutBox;
class PVNode;
class PVTableBlock;
struct PVHitInfo;
struct PVLayoutCursor;

// A rectangle in document coordinates.
struct PVDocRect {
  PVInt32 left = 0, top = 0, width = 0, height = 0;
  PVInt32 Right() const { return left + width; }
  PVInt32 Bottom() const { return top + height; }
  bool operator==(const PVDocRect&) const = default;
};

// The extent of one laid-out line.
struct PVLineExtent {
  PVInt32 xStart = 0, xEnd = 0, top = 0, height = 0;
  bool operator==(const PVLineExtent&) const = default;
};

// The lines of a box tree: breaks it into lines, measures and paints them
// and answers the geometric questions of the layout root. It is made over
// the root box, the display and the document, and lives until the layout
// root deletes it (at a rebuild, a width change or when lines are switched
// off). Cursors it is given and returns are places in the box tree.
class PVLineTable {
public:
  virtual ~PVLineTable() = default;

  virtual void LayOut() = 0;
  // Lays the lines out as LayOut does; the records of paragraphs whose
  // lines went far below the view let their content go as the layout
  // passes them. For a box tree built whole, outside any change.
  virtual void LayOutLettingContentGo() { LayOut(); }
  virtual PVInt32 GetTotalHeight() const = 0;
  // The lines between two cursors are dropped; they are made again by the
  // next ReplaceLines or LayOut.
  virtual void ForgetLines(const PVLayoutCursor& from, const PVLayoutCursor& to) = 0;
  // A range change begins, its records still showing the document: the
  // lines around an edge of the range are laid out as they stand (lines
  // kept as a height alone are made again), for ForgetLines to find.
  virtual void LayOutAtRangeEdge(const PVLayoutCursor& /*edge*/) {}
  // Re-lays out the lines of a range and those of the counter boxes whose
  // text changed.
  virtual void ReplaceLines(const PVLayoutCursor& from, const PVLayoutCursor& to,
                            const std::vector<PVLayoutBox*>& changedCounters) = 0;
  // The line at a cursor after a character was inserted or deleted there;
  // false when the line cannot simply be measured again.
  virtual bool CharInserted(const PVLayoutCursor& at) = 0;
  virtual bool CharDeleted(const PVLayoutCursor& at) = 0;
  virtual bool GetLineExtent(const PVLayoutCursor& at, PVLineExtent* extent) = 0;

  // Point of a cursor (x, top y) and the height of its line.
  virtual bool PositionToPoint(const PVLayoutCursor& at, bool after, const PVHitInfo* hint, PVInt32* x, PVInt32* y,
                               PVInt32* height) = 0;
  // The start or end of the line holding a cursor; atEnd tells that the
  // result lies at the end of the document.
  virtual bool GetLineBoundary(const PVLayoutCursor& at, bool start, bool after, PVInt32* x, PVLayoutCursor* out,
                               bool* atEnd) = 0;
  // The place on the line above (up) or below at the x of a value.
  virtual bool GetNeighbourLine(PVInt32 x, const PVLayoutCursor& at, bool up, PVLayoutCursor* out) = 0;
  virtual bool GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y) = 0;
  // Fills the hit record and the cursor under a point; belowLast tells that
  // the point lies below the last line.
  virtual void HitTest(PVInt32 x, PVInt32 y, PVHitInfo* hit, PVLayoutCursor* at, bool* belowLast) = 0;
  // The rectangle of a cell inside its spacing.
  virtual bool GetCellRect(const PVLayoutBox& cell, PVDocRect* rect) = 0;
  // The laid-out table of a table node and its origin; null when none.
  virtual PVTableBlock* FindTableBlock(const PVNode* /*table*/, PVInt32* /*x*/, PVInt32* /*y*/) { return nullptr; }
  // The two caret geometry queries (caret top and caret bottom at a cursor).
  virtual bool GetCaretTop(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) = 0;
  virtual bool GetCaretBottom(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) = 0;

  // Painter forwards.
  virtual void Paint(const PVDocRect& rect) = 0;
  virtual void ForwardNode(PVNode* node) = 0;
  // Lets the records of paragraphs whose lines went far from the view go
  // of their content; only where nothing holds a place inside the records
  // (after a paint, outside any change).
  virtual void LetFarContentGo() {}
  // A table record built its content again (a position inside it was
  // located) while its table may still stand without cells: the next
  // LetFarContentGo looks at it again.
  virtual void TableContentBuiltAgain(PVLayoutBox& /*table*/) {}

  // A number of this table's own, given to no other table: one made in the
  // place of another tells itself from it even where the allocator gave it
  // the same address.
  PVUInt64 GetSerial() const { return serial_; }

private:
  static PVUInt64 NextSerial();
  PVUInt64 serial_ = NextSerial();
};
