#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvlayoutblock.h"

class PVCellBox;
class PVTableBlock;

// The four sides of a cell's spacing, border or padding: left, top, right,
// bottom.
struct PVCellSides {
  PVInt32 left = 0, top = 0, right = 0, bottom = 0;
};

// One cell of a table block: its laid-out children inside the cell's share
// of the spacing, its border and its padding. A negative border width means
// no border and counts as 0. The table block is the cell's parent.
class PVTableCellBlock : public PVContainerBlock {
public:
  PVTableCellBlock(PVTableBlock& table, PVCellBox* record, PVInt32 width, PVInt32 row, PVInt32 lastRow,
                   PVInt32 firstColumn, PVInt32 lastColumn);

  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override;
  PVInt32 GetWidth() const override { return SpanWidth(); }
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;

  // Gives the cell the larger half of a spacing on the left and top.
  void SetSpacing(PVInt32 spacing);
  void SetBorders(PVInt32 width) { border = PVCellSides{width, width, width, width}; }
  void SetPadding(PVInt32 value) { padding = PVCellSides{value, value, value, value}; }

  PVInt32 SpanWidth() const;
  PVInt32 SpanHeight() const;
  PVInt32 InsetLeft() const { return spacing.left + Border(border.left) + padding.left; }
  PVInt32 InsetTop() const { return spacing.top + Border(border.top) + padding.top; }
  PVInt32 InsetRight() const { return spacing.right + Border(border.right) + padding.right; }
  PVInt32 InsetBottom() const { return spacing.bottom + Border(border.bottom) + padding.bottom; }
  PVInt32 ContentWidth() const { return SpanWidth() - InsetLeft() - InsetRight(); }
  PVInt32 ContentHeight() const { return ChildrenHeight(); }
  // The padding box: left, top, width, height.
  PVClipRect GetContentRect() const;

  PVTableBlock& table;
  PVCellBox* record;
  PVInt32 row, lastRow, firstColumn, lastColumn;
  PVCellSides spacing, border{1, 1, 1, 1}, padding{3, 3, 3, 3};
  PVUInt16 background = 0xFFFF;
  PVInt32 contentOffset = 0;
  bool laidOut = false;

private:
  static PVInt32 Border(PVInt32 width) { return width > 0 ? width : 0; }
  void PaintBorders(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display, int pass) const;
  bool HitHandles(PVInt32 x, PVInt32 y, PVHitInfo* hit) const;
};
