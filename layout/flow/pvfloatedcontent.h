#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvfloatlist.h"
#include "layout/flow/pvlayoutblock.h"

class PVDisplay;
class PVNode;

// The box a floated element draws around its content, in device units:
// the margins (left, top, right, bottom), the border and padding widths,
// and the background and border colours (0xFFFF for none).
struct PVFloatFrame {
  static constexpr PVUInt16 kNoColor = 0xFFFF;
  PVInt32 margin[4] = {0, 0, 0, 0};
  PVInt32 border = 0, padding = 0;
  PVUInt16 background = kNoColor, borderColor = kNoColor;
  // From the margin edge to the content on one side.
  PVInt32 Inset(int side) const { return margin[side] + border + padding; }
};

// A floated element's content, laid out in a container of its own at the
// content width. The float takes the room of its margin box, and draws its
// background and border around the content with the padding between, as
// a box block draws them.
class PVFloatedContent : public PVFloatObject {
public:
  PVFloatedContent(const PVNode* node, PVInt32 contentWidth, const PVFloatFrame& frame);
  PVContainerBlock& Block() { return block_; }
  const PVFloatFrame& Frame() const { return frame_; }
  PVInt32 Width() const override { return block_.availableWidth + frame_.Inset(0) + frame_.Inset(2); }
  PVInt32 Height() const override { return block_.GetHeight() + frame_.Inset(1) + frame_.Inset(3); }
  PVInt32 Margin(int side) const override { return frame_.margin[side]; }
  const PVNode* Node() const override { return node_; }
  void Draw(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height, PVDisplay& display) override;

private:
  const PVNode* node_;
  PVFloatFrame frame_;
  PVContainerBlock block_;
};

// The top-left corner of a block in the coordinates of the root block. A
// floated element's content is laid out in a container of its own, outside
// the root: a block inside it lies where the float draws the content.
void pvOffsetInView(const PVLayoutBlock& block, const PVRootBlock& root, PVInt32* x, PVInt32* y);
