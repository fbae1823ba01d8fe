/*
 * Sizes and draws the objects that stand in a line: pictures, controls, icons, structure heads and
 * float markers. The size functions and pvDrawLayoutObject tell the kinds apart by dynamic_cast,
 * and the boxes' Paint methods only work out the place and pass it on. Sizes here are in display
 * units, so the scale is applied before a box is placed.
 */
#include "layout/boxes/pvobjectboxes.h"

#include "engine/formats/pvformatrecords.h"
#include "layout/display/pvdisplay.h"
#include "layout/flow/pviconitems.h"
#include "layout/flow/pvstructurehead.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/lines/pvline.h"

#include <algorithm>

namespace {

// The one text this program shows in a control's place. No message
// number is given for it, so it stays here beside its drawing.
constexpr std::u16string_view kControlUnavailable = u"Control unavailable";
constexpr PVInt32 kLabelInset = 4;

// A control with a window of its own is that window on the screen, and its
// picture on paper.
void drawControlPlace(const PVControlRecord& control, PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 width,
                      PVInt32 height) {
  // On paper the window is never tried. In both cases a failure falls through to the framed label
  // below.
  if (display.printing) {
    if (const PVImage* picture = control.GetPrintPicture()) {
      display.DrawPicture(*picture, left, top, width, height);
      return;
    }
  } else if (control.PlaceWindow(&display, left - display.scrollX, top - display.scrollY)) {
    return;
  }
  display.DrawRectangle(left, top, width, height);
  // Long labels are cut at the frame. The early returns all come before this push, so it is always
  // matched by the pop.
  display.PushClip(left, top, width, height);
  const PVInt32 inset = kLabelInset * display.xScale;
  const PVInt32 line = display.GetLabelHeight();
  // Labels are placed by their bottom edge. With top 0, an inset of 4 and a label height of 12,
  // the first stands at 16 and the control's own text at 32.
  PVInt32 bottom = top + inset + line;
  display.DrawLabel(kControlUnavailable, left + inset, bottom);
  if (!control.GetText().empty()) display.DrawLabel(control.GetText(), left + inset, bottom + line + inset);
  display.PopClip();
}

void drawPicture(const PVImageRecord& record, PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 width,
                 PVInt32 height) {
  // The space around the picture grows by the same whole factor as the box: a record 100 wide with
  // a space of 5, drawn 200 wide, gets 10 on each side and a picture 180 wide. The max keeps a
  // record without a size from dividing by zero.
  const PVInt32 h = PVInt32(record.GetHorizontalSpace()) * (width / std::max(record.GetWidth(), 1));
  const PVInt32 v = PVInt32(record.GetVerticalSpace()) * (height / std::max(record.GetHeight(), 1));
  const PVInt32 w = width - 2 * h;
  const PVInt32 t = height - 2 * v;
  if (const PVImage* picture = record.GetPicture())
    display.DrawPicture(*picture, left + h, top + v, w, t);
  else
    display.DrawRectangle(left + h, top + v, w, t);
}

// A small arrow pointing to the side the float went to.
void drawFloatMarker(const PVFloatPlaceMarker& marker, PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 width,
                     PVInt32 height) {
  const PVInt32 middle = top + height / 2;
  // For a 16 by 16 box at 0, 0 the left arrow runs from 13 to its tip at 2 at height 8, and its
  // two barbs end at x 7, at heights 3 and 13. The right arrow swaps tip and tail.
  const PVInt32 tip = marker.IsLeft() ? left + 2 : left + width - 3;
  const PVInt32 tail = marker.IsLeft() ? left + width - 3 : left + 2;
  const PVInt32 back = marker.IsLeft() ? tip + height / 3 : tip - height / 3;
  display.DrawEdgeLine(tail, middle, tip, middle, 4);
  display.DrawEdgeLine(tip, middle, back, middle - height / 3, 4);
  display.DrawEdgeLine(tip, middle, back, middle + height / 3, 4);
}

}  // namespace

// An icon item takes its offsets as room around its picture; a head of the
// structure view takes its parts' room.
PVInt32 pvObjectWidth(const PVLayoutObject& object, PVInt32 xScale) {
  // A head gets the scale itself and returns a finished width, so it must leave before the scaling
  // below.
  if (const auto* head = dynamic_cast<const PVStructureHead*>(&object)) return head->Width(xScale);
  PVInt32 width = object.GetWidth();
  // Offsets are added before scaling: a picture 16 wide with offsets 2 and 3 takes 42 at scale 2
  // if the object scales. An item without width stays at 0 and takes no room for its offsets.
  if (const auto* item = dynamic_cast<const PVIconItem*>(&object); item && width > 0)
    width += item->LeftOffset() + item->SecondOffset();
  return object.Scales() ? width * xScale : width;
}

PVInt32 pvObjectHeight(const PVLayoutObject& object, PVInt32 yScale) {
  if (const auto* head = dynamic_cast<const PVStructureHead*>(&object)) return head->Height(yScale);
  PVInt32 height = object.GetHeight();
  // Only the top offset counts here, again only when there is a picture height to add it to.
  if (const auto* item = dynamic_cast<const PVIconItem*>(&object); item && height > 0) height += item->TopOffset();
  return object.Scales() ? height * yScale : height;
}

PVInt32 pvObjectWidth(const PVLayoutObject& object, const PVDisplay& display) {
  return pvObjectWidth(object, display.xScale);
}

PVInt32 pvObjectHeight(const PVLayoutObject& object, const PVDisplay& display) {
  return pvObjectHeight(object, display.yScale);
}

void pvDrawLayoutObject(const PVLayoutObject& object, PVDisplay& display, PVInt32 left, PVInt32 top, PVInt32 width,
                        PVInt32 height) {
  // Objects of other kinds draw nothing. Heads and icon items get no width, as they lay out their
  // own parts from the left edge.
  if (const auto* head = dynamic_cast<const PVStructureHead*>(&object))
    head->Draw(display, left, top, height);
  else if (const auto* item = dynamic_cast<const PVIconItem*>(&object))
    item->Draw(display, left, top);
  else if (const auto* picture = dynamic_cast<const PVImageRecord*>(&object))
    drawPicture(*picture, display, left, top, width, height);
  else if (const auto* control = dynamic_cast<const PVControlRecord*>(&object))
    drawControlPlace(*control, display, left, top, width, height);
  else if (const auto* marker = dynamic_cast<const PVFloatPlaceMarker*>(&object))
    drawFloatMarker(*marker, display, left, top, width, height);
}

void PVObjectBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  if (!object) return;
  style.Select(display, true);
  style.ApplyColor(display);
  // This top is relative to the line: either the line's own placing of the box, or the box resting
  // on the line's bottom edge. The line's y is added in the call.
  const PVInt32 top = baselineAligned ? line.BoxTop(*this) : line.height - height;
  pvDrawLayoutObject(*object, display, x, y + top, width, height);
}

bool PVControlBox::NarrowHit(PVHitInfo& hit, PVInt32 x, bool onBox, PVDisplay& display) const {
  const auto* head = dynamic_cast<const PVStructureHead*>(control);
  // Only a structure head can refuse or refine a hit. For another control, or none, the hit is
  // accepted and left unchanged.
  return !head || head->NarrowHit(hit, x, onBox, display);
}

void PVControlBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  // The control's bottom edge sits on the baseline, so its top lies one height above it.
  if (control) pvDrawLayoutObject(*control, display, x, y + line.baseline - height, width, height);
}
