/*
 * Turns a style state into a compact font, colour and decoration, and measures and draws text with
 * them. Select must come before any measuring, since the font cache answers for its current font;
 * MeasureText and DrawText call it themselves. DrawText advances by the widths the cache reports,
 * pads up to the requested width and then draws one decoration across text and padding.
 */
#include "layout/boxes/pvtextstyle.h"

#include "layout/display/pvdisplay.h"
#include "layout/fonts/pvfontcache.h"
#include "layout/flow/pvstylestate.h"

#include <algorithm>

namespace {

constexpr PVInt32 kChunk = 511;
constexpr PVWChar kTenBlanks[] = u"          ";

}  // namespace

void PVTextStyle::SetFromState(const PVStyleState& state) {
  fontFamily = state.fontFamily;
  fontStyle = state.fontStyle;
  decoration = PVSharedDecoration(state.decorations);
  textColor = PVUInt16(state.textColor);
  smallCaps = state.smallCaps;
  fontSize = PVInt16(state.fontSize + 0.5f);
  // The rounded size is scaled and then cut, not rounded again: 12 points give 10.8 and end as 10.
  if (smallCaps) fontSize = PVInt16(fontSize * 0.9);
}

// Leaves family, style, colour and decoration alone, so those must already be set, as by
// SetFromState.
void PVTextStyle::SetFullSize(const PVStyleState& state) {
  smallCaps = 0;
  fontSize = PVInt16(state.fontSize + 0.5f);
}

void PVTextStyle::Select(PVDisplay& display, bool intoContext) const {
  display.GetFontMetrics().SelectFont(PVInt16(fontFamily), fontSize, 1, fontStyle);
  if (intoContext) display.SelectFont();
}

void PVTextStyle::ApplyColor(PVDisplay& display) const { display.SetTextColorIndex(textColor); }

PVInt32 PVTextStyle::MeasureText(PVDisplay& display, const PVWChar* text, PVInt32 count) const {
  Select(display, false);
  return display.GetFontMetrics().TextWidth(text, count);
}

void PVTextStyle::DrawText(const PVWChar* text, PVInt32 count, PVInt32 x, PVInt32 baseline, PVDisplay& display,
                           PVInt32 widthToFill) const {
  Select(display, true);
  ApplyColor(display);
  const int previousMode = display.SetBackgroundMode(1);
  PVFontCache& fonts = display.GetFontMetrics();
  const PVInt32 top = baseline - fonts.CurrentAscent();
  const PVInt32 startX = x;
  PVInt32 measured = 0;
  PVWChar work[kChunk];
  for (PVInt32 done = 0; done < count;) {
    const PVInt32 n = std::min(kChunk, count - done);
    // Measuring below uses this same converted copy, so a tab or line feed advances x by exactly
    // the blank drawn for it.
    std::transform(text + done, text + done + n, work, [](PVWChar c) { return pvIsXmlSpace(c) ? u' ' : c; });
    display.DrawText(x, top, work, n);
    const PVInt32 width = fonts.TextWidth(work, n);
    x += width;
    measured += width;
    widthToFill -= width;
    done += n;
  }
  PVInt32 filled = 0;
  const PVInt32 blank = fonts.CharWidth(u' ');
  if (widthToFill > 0 && blank > 0) {
    while (widthToFill > blank) {
      const PVInt32 n = std::min<PVInt32>(10, widthToFill / blank);
      display.DrawText(x, top, kTenBlanks, n);
      x += n * blank;
      filled += n * blank;
      widthToFill -= n * blank;
    }
    if (widthToFill > 0) {
      // The last blank is pulled back over what is already drawn so that it ends exactly at the
      // width: with 25 pixels to fill and blanks of 10, two are drawn, then a third starting 5
      // pixels before their end.
      display.DrawText(x + widthToFill - blank, top, kTenBlanks, 1);
      filled += widthToFill;
    }
  }
  display.DrawDecoration(decoration, startX, startX + measured + filled + 1, baseline,
                         display.GetDecorationColor(textColor));
  display.SetBackgroundMode(previousMode);
}
