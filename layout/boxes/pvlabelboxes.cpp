#include "layout/boxes/pvinlinebox.h"

#include "layout/display/pvdisplay.h"
#include "layout/lines/pvline.h"
#include "model/nodes/pvnode.h"
#include "style/pvcolortable.h"

void PVNodeLabelBox::SetNeighbourMetrics(const PVStyledBox* before, const PVStyledBox* after) {
  const auto metricsOf = [](const PVStyledBox* box) {
    return box ? Metrics{box->height, box->descent, box->shift} : Metrics{};
  };
  this->before = metricsOf(before);
  this->after = metricsOf(after);
}

void PVReferenceLabelBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  display.DrawLabel(label, x, y + line.height);
}

PVInt32 PVReferenceLabelBox::GetHitKind(PVInt32 x) const {
  if (x > 3 && x < width - 3) return characterReference_ ? kHitCharRef : kHitEntityRef;
  return kHitText;
}

void PVTagBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  // An element type with a label colour of its own fills its labels with it.
  PVColorTable* table = PVColorTable::Current();
  const PVUInt16 tagFill = display.labelColours.tagFill;
  if (table) display.labelColours.tagFill = pvElementLabelFill(*table, node, tagFill);
  display.DrawTagLabel(start_, label, decoration.lines, decoration.color, x, y + line.height);
  display.labelColours.tagFill = tagFill;
}

PVInt32 PVTagBox::XToOffset(PVInt32 x, PVDisplay&) {
  if (start_) return x > 5 ? 1 : 0;
  return width - x <= 5 ? 1 : 0;
}

PVInt32 PVTagBox::GetHitKind(PVInt32 x) const {
  const bool onEdge = start_ ? x <= 5 || x > width - 12 : x <= 12 || x >= width - 5;
  if (onEdge) return kHitText;
  switch (node ? node->GetKind() : 0) {
    case kKindComment: return start_ ? kHitCommentStart : kHitCommentEnd;
    case kKindPI: return start_ ? kHitPIStart : kHitPIEnd;
    case kKindMarkedSection: return start_ ? kHitMarkedSectionStart : kHitMarkedSectionEnd;
    default: return start_ ? kHitStartTag : kHitEndTag;
  }
}
