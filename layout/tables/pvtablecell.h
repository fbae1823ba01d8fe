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
// no border and counts as 0. The table block is the cell's parent; the
// spacing and the padding are the table's, the same for every cell, and the
// rows and columns the cell covers are its record's.
class PVTableCellBlock : public PVContainerBlock {
public:
  PVTableCellBlock(PVTableBlock& table, PVCellBox* record, PVInt32 width);

  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override;
  PVInt32 GetWidth() const override { return SpanWidth(); }
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;

  PVTableBlock& Table() const;
  PVInt32 FirstRow() const;
  PVInt32 LastRow() const;
  PVInt32 FirstColumn() const;
  PVInt32 LastColumn() const;
  // The cell's share of the table's cell spacing: the larger half on the
  // left and top.
  PVCellSides Spacing() const;
  PVInt32 Padding() const;
  void SetBorders(PVInt32 width) { border = PVCellSides{width, width, width, width}; }

  PVInt32 SpanWidth() const;
  PVInt32 SpanHeight() const;
  PVInt32 InsetLeft() const;
  PVInt32 InsetTop() const;
  PVInt32 InsetRight() const;
  PVInt32 InsetBottom() const;
  PVInt32 ContentWidth() const { return SpanWidth() - InsetLeft() - InsetRight(); }
  PVInt32 ContentHeight() const { return ChildrenHeight(); }
  // The padding box: left, top, width, height.
  PVClipRect GetContentRect() const;

  // The narrow fields after the wide ones: no padding between.
  PVCellBox* record;
  PVCellSides border{1, 1, 1, 1};
  PVInt32 contentOffset = 0;
  PVUInt16 background = 0xFFFF;
  bool laidOut = false;

private:
  static PVInt32 Border(PVInt32 width) { return width > 0 ? width : 0; }
  void PaintBorders(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display, int pass) const;
  bool HitHandles(PVInt32 x, PVInt32 y, PVHitInfo* hit) const;
};

// A book holds cells by the hundred thousand, and the box memory sizes go
// 8 bytes apart.
static_assert(sizeof(PVTableCellBlock) <= 104, "a cell block stays in its size class");
