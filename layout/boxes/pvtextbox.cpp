/*
 * Measures, hit-tests and paints a run of text: count characters from the source, then trailing
 * spaces handled by number and spaceWidth. XToOffset and OffsetToX convert between pixels and
 * character offsets, and endKind decides whether each trailing space is a stop of its own. A
 * small-caps box feeds the same methods upper-cased characters.
 */
#include "layout/boxes/pvinlinebox.h"

#include "layout/display/pvdisplay.h"
#include "layout/fonts/pvfontcache.h"
#include "layout/boxes/pvlayoutbox.h"
#include "layout/lines/pvline.h"
#include "platform/text/pvcase.h"

const PVWChar* PVTextBox::DisplayText() {
  return source && source->GetText() ? source->GetText() + sourceOffset : u"";
}

const PVWChar* PVSmallCapsBox::DisplayText() {
  if (!built_) {
    const PVWChar* text = PVTextBox::DisplayText();
    // Copied once, trailing spaces included; later changes to the source's text do not reach the
    // copy. Each character maps to one, so offsets stay the same.
    upperCased_.assign(text, std::size_t(count + trailing));
    for (PVWChar& c : upperCased_) c = pvToUpper(c);
    built_ = true;
  }
  return upperCased_.c_str();
}

std::unique_ptr<PVTextBox> pvMakeTextBox(const PVLayoutBox* source, PVInt32 offset, PVInt32 count, bool smallCaps) {
  if (smallCaps) return std::make_unique<PVSmallCapsBox>(source, offset, count);
  return std::make_unique<PVTextBox>(source, offset, count);
}

PVInt32 PVTextBox::CharWidth(PVDisplay& display, PVWChar c) const {
  // The font must already be selected, as XToOffset and OffsetToX do before their loops.
  return pvIsXmlSpace(c) ? spaceWidth : display.GetFontMetrics().CachedCharWidth(c);
}

PVInt32 PVTextBox::GetTrailingSpaceWidth() const {
  return (endKind == kSpaceCollapsed ? std::min(trailing, 1) : trailing) * spaceWidth;
}

PVInt32 PVTextBox::TrimTrailingSpace() {
  const PVInt32 trimmed = PVInlineBox::TrimTrailingSpace();
  trailing = 0;
  return trimmed;
}

PVInt32 PVTextBox::XToOffset(PVInt32 x, PVDisplay& display) {
  const PVWChar* text = DisplayText();
  style.Select(display, false);
  PVInt32 sum = 0;
  for (PVInt32 i = 0; i < count; ++i) {
    const PVInt32 w = CharWidth(display, text[i]);
    const PVInt32 remaining = x - sum;
    // The nearer edge wins, a tie going left: with characters 10 wide, x 14 and 15 give offset 1,
    // x 16 gives 2. A negative x gives 0.
    if (w >= remaining) return 2 * remaining > w ? i + 1 : i;
    sum += w;
  }
  PVInt32 remaining = x - sum;
  // Unless kept, the trailing spaces act as one block with stops only before and after it.
  if (endKind != kSpaceKept) return 2 * remaining <= width - sum ? count : count + trailing;
  for (PVInt32 j = 0; j < trailing; ++j, remaining -= spaceWidth)
    if (spaceWidth >= remaining) return 2 * remaining > spaceWidth ? count + j + 1 : count + j;
  return count + trailing;
}

PVInt32 PVTextBox::OffsetToX(PVInt32 offset, PVDisplay& display) {
  if (offset > count + trailing) return width;
  if (offset <= 0) return 0;
  const PVWChar* text = DisplayText();
  if (offset <= count) {
    style.Select(display, false);
    PVInt32 sum = 0;
    for (PVInt32 i = 0; i < offset; ++i) sum += CharWidth(display, text[i]);
    return sum;
  }
  if (endKind != kSpaceKept) return width;
  return style.MeasureText(display, text, count) + spaceWidth * (offset - count);
}

PVInt32 PVTextBox::LocateChar(PVInt32, PVDisplay& display, PVWChar c, bool* found) {
  const PVWChar* text = DisplayText();
  for (PVInt32 i = 0; i < count; ++i)
    if (text[i] == c) {
      *found = true;
      return style.MeasureText(display, text, i);
    }
  // When nothing matches, *found is left untouched, so the caller must set it to false beforehand.
  return width;
}

void PVTextBox::Paint(PVInt32 x, PVInt32 y, const PVLine& line, PVDisplay& display) {
  style.DrawText(DisplayText(), count, x, y + line.baseline + BaselineShift(), display, width);
}
