/*
 * Draws reference and tag labels and turns an x inside a label into a hit kind or an offset. Hit
 * testing answers plain text near a label's edges, so the label's own kind comes only from its
 * middle. Painting borrows the display's shared label colours and puts them back.
 */
#include "layout/boxes/pvinlinebox.h"

#include "layout/display/pvdisplay.h"
#include "layout/lines/pvline.h"
#include "model/nodes/pvnode.h"
#include "style/pvcolortable.h"

void PVReferenceLabelBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  display.DrawLabel(label, x, y + line.height);
}

PVInt32 PVReferenceLabelBox::GetHitKind(PVInt32 x) const {
  if (x > 3 && x < width - 3) return characterReference_ ? kHitCharRef : kHitEntityRef;
  return kHitText;
}

std::unique_ptr<PVTagBox> pvMakeTagBox(std::u16string_view label, const PVNode* node, bool start, bool block) {
  if (label.empty()) return std::make_unique<PVTagBox>(node, start, block);
  return std::make_unique<PVLabelledTagBox>(label, node, start, block);
}

void PVTagBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  // An element type with a label colour of its own fills its labels with it.
  PVColorTable* table = PVColorTable::Current();
  // The fill is saved because the display is shared: without putting it back after the draw, later
  // labels would take this element's colour.
  const PVUInt16 tagFill = display.labelColours.tagFill;
  if (table) display.labelColours.tagFill = pvElementLabelFill(*table, node, tagFill);
  display.DrawTagLabel(start_, Label(), decoration.lines, decoration.color, x, y + line.height);
  display.labelColours.tagFill = tagFill;
}

PVInt32 PVTagBox::XToOffset(PVInt32 x, PVDisplay&) {
  if (start_) return x > 5 ? 1 : 0;
  return width - x <= 5 ? 1 : 0;
}

PVInt32 PVTagBox::GetHitKind(PVInt32 x) const {
  // The wide and narrow edges swap sides between start and end labels. At width 40 a start label
  // answers its own kind for x from 6 to 28, an end label from 13 to 34.
  const bool onEdge = start_ ? x <= 5 || x > width - 12 : x <= 12 || x >= width - 5;
  if (onEdge) return kHitText;
  switch (node ? node->GetKind() : 0) {
    case kKindComment: return start_ ? kHitCommentStart : kHitCommentEnd;
    case kKindPI: return start_ ? kHitPIStart : kHitPIEnd;
    case kKindMarkedSection: return start_ ? kHitMarkedSectionStart : kHitMarkedSectionEnd;
    default: return start_ ? kHitStartTag : kHitEndTag;
  }
}
