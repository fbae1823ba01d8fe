#include "layout/flow/pvfloatedcontent.h"

#include "layout/display/pvdisplay.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"

namespace {

bool findContent(const PVLayoutBlock& block, PVInt32 x, PVInt32 y, const PVLayoutBlock& content, PVInt32* cx,
                 PVInt32* cy);

// A child's place inside its block, searched like the block.
bool findContentInChild(const PVLayoutBlock& block, PVInt32 x, PVInt32 y, const PVLayoutBlock* child,
                        const PVLayoutBlock& content, PVInt32* cx, PVInt32* cy) {
  if (!child) return false;
  PVInt32 dx = 0, dy = 0;
  block.GetChildOffset(child, &dx, &dy);
  return findContent(*child, x + dx, y + dy, content, cx, cy);
}

// Where a float's content lies when the float stands in a block at (x, y)
// or in the blocks under it (children, a table's caption and cells, the
// floats' own content).
bool findContent(const PVLayoutBlock& block, PVInt32 x, PVInt32 y, const PVLayoutBlock& content, PVInt32* cx,
                 PVInt32* cy) {
  const bool inFloat = block.ForEachFloat([&](const PVFloatList::Entry& e, PVInt32 fx, PVInt32 fy) {
    auto* floated = dynamic_cast<PVFloatedContent*>(e.object.get());
    if (!floated) return false;
    const PVInt32 ix = x + fx + floated->Frame().Inset(0), iy = y + fy + floated->Frame().Inset(1);
    if (&floated->Block() != &content) return findContent(floated->Block(), ix, iy, content, cx, cy);
    *cx = ix;
    *cy = iy;
    return true;
  });
  if (inFloat) return true;
  if (const auto* container = dynamic_cast<const PVContainerBlock*>(&block)) {
    for (const PVLayoutBlock* child = container->FirstChild(); child; child = child->next)
      if (findContentInChild(block, x, y, child, content, cx, cy)) return true;
  } else if (const auto* table = dynamic_cast<const PVTableBlock*>(&block)) {
    if (findContentInChild(block, x, y, table->Caption(), content, cx, cy)) return true;
    // Cells let go held no floats.
    if (table->CellsGone()) return false;
    for (PVInt32 r = 0; r < table->RowCount(); ++r)
      for (PVInt32 c = 0; c < table->ColumnCount(); ++c)
        if (findContentInChild(block, x, y, table->CellAt(r, c), content, cx, cy)) return true;
  }
  return false;
}

}  // namespace

PVFloatedContent::PVFloatedContent(const PVNode* node, PVInt32 contentWidth, const PVFloatFrame& frame)
    : node_(node), frame_(frame) {
  block_.availableWidth = contentWidth;
}

void PVFloatedContent::Draw(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height, PVDisplay& display) {
  const PVClipRect clip{x, y, width, height};
  // The border box lies inside the margins.
  const PVInt32 left = x + frame_.margin[0], top = y + frame_.margin[1];
  const PVInt32 boxWidth = width - frame_.margin[0] - frame_.margin[2];
  const PVInt32 boxHeight = height - frame_.margin[1] - frame_.margin[3];
  const PVInt32 b = frame_.border;
  if (b > 0 && frame_.borderColor != PVFloatFrame::kNoColor) {
    const PVUInt16 previous = display.SetBackgroundColor(frame_.borderColor);
    pvFillClipped(display, clip, left, top, boxWidth, b);
    pvFillClipped(display, clip, left, top + boxHeight - b, boxWidth, b);
    pvFillClipped(display, clip, left, top, b, boxHeight);
    pvFillClipped(display, clip, left + boxWidth - b, top, b, boxHeight);
    display.SetBackgroundColor(previous);
  }
  // Inside the border: the padding in the float's background, then the
  // content, whose blocks fill what lies beside their lines with it.
  PVClipRect inner;
  if (!clip.Intersect(left + b, top + b, boxWidth - 2 * b, boxHeight - 2 * b, &inner)) return;
  const bool ownBackground = frame_.background != PVFloatFrame::kNoColor;
  const PVUInt16 previous = ownBackground ? display.SetBackgroundColor(frame_.background) : 0;
  if (ownBackground) display.FillBackground(inner.x, inner.y, inner.width, inner.height);
  block_.Paint(x + frame_.Inset(0), y + frame_.Inset(1), inner, inner, display);
  if (ownBackground) display.SetBackgroundColor(previous);
}

void pvOffsetInView(const PVLayoutBlock& block, const PVRootBlock& root, PVInt32* x, PVInt32* y) {
  block.OffsetInRoot(x, y);
  const PVLayoutBlock* top = &block;
  while (top->parent) top = top->parent;
  PVInt32 cx = 0, cy = 0;
  if (top != &root && findContent(root, 0, 0, *top, &cx, &cy)) {
    *x += cx;
    *y += cy;
  }
}
