/*
 * Works out where a button's bitmap and caption go, and measures and draws captions of several
 * lines. The layout is pure arithmetic on sizes the caller supplies, so the caption has to be
 * measured first. Measuring and drawing share the same line splitting and line height, which keeps
 * the drawn text within the measured size.
 */
#include "forms/kinds/larkbuttonlayout.h"

#include "forms/framework/draw/larkdrawhelpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

PVInt32 buttonCaptionX(const LarkRect& area, PVInt32 width, PVInt32 alignment, PVInt32 spacer) {
  if (alignment == kLarkCaptionLeft) return area.left + spacer;
  if (alignment == kLarkCaptionRight) return area.right - width - spacer;
  // The spacer plays no part when centring. A caption wider than the area starts left of it: 100
  // in 92 gives an offset of -4.
  return area.left + (area.Width() - width) / 2;
}

// The lines are views into the caption, which must outlive them. An empty caption gives one empty
// line, and a break at the end adds an empty last line.
std::vector<std::string_view> buttonCaptionLines(std::string_view caption) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = caption.find('\n', start);
    std::string_view line = caption.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

PVInt32 buttonLineHeight(ILarkDC& dc, std::string_view plain) {
  // An empty line takes the height of an X, so blank lines keep their room.
  return dc.GetTextExtent(plain.empty() ? std::string_view("X") : plain).cy;
}

}  // namespace

LarkButtonPlacement LarkLayoutBitmapAndCaption(const LarkRect& area, PVInt32 layout, std::optional<LarkSize> bitmap,
                                               std::optional<LarkSize> caption, PVInt32 alignment, PVInt32 spacer) {
  LarkButtonPlacement placed;
  if (!bitmap && !caption) return placed;
  const PVInt32 l = area.left, t = area.top, r = area.right, b = area.bottom;
  const PVInt32 width = area.Width(), height = area.Height();
  const LarkSize bw = bitmap.value_or(LarkSize{}), tw = caption.value_or(LarkSize{});
  // Without a caption the bitmap is centred whatever the layout says.
  if (!caption || layout == kLarkBitmapCentred)
    placed.bitmap = {l + (width - bw.cx) / 2, t + (height - bw.cy) / 2};
  if (!caption) return placed;
  placed.caption.x = buttonCaptionX(area, tw.cx, alignment, spacer);
  if (!bitmap || layout == kLarkBitmapCentred) {
    placed.caption.y = t + (height - tw.cy) / 2;
    return placed;
  }
  if (layout != kLarkBitmapLeft && layout != kLarkBitmapRight) {
    placed.bitmap.x = l + (width - bw.cx) / 2;
    const PVInt32 room = height - bw.cy - tw.cy;
    PVInt32 margin = 4, gap = room - 8;
    // From a room of 13 on, it is split in three and the gap takes the remainder: 25 gives margins
    // of 8 and a gap of 9. Below that the margins stay at 4, and the gap shrinks and may turn
    // negative, so that the parts overlap.
    if (room - 8 > 4) margin = room / 3, gap = room - 2 * (room / 3);
    if (layout == kLarkBitmapAbove) {
      placed.bitmap.y = t + margin;
      placed.caption.y = placed.bitmap.y + bw.cy + gap;
    } else {
      placed.bitmap.y = b - bw.cy - margin;
      placed.caption.y = t + margin;
    }
    placed.freeSpace = room > 0;
    return placed;
  }
  placed.bitmap.y = t + (height - bw.cy) / 2;
  placed.caption.y = t + (height - tw.cy) / 2;
  const PVInt32 room = width - bw.cx - tw.cx;
  const PVInt32 margin = (height - bw.cy) / 2;  // the bitmap's vertical margin serves as its horizontal one
  // A centred caption halves what remains beside the bitmap: an area of 92 by 22 with a 16 by 16
  // bitmap and a caption 40 wide has room 36, margin 3 and half 16.
  const PVInt32 half = (room - margin) / 2;
  // When little remains, the caption instead keeps 6 units from the edge away from the bitmap:
  // room 12 and margin 3 give 4 >= 3, and the gap to the bitmap is 3.
  const bool tight = (margin + 6) / 2 >= room - margin - 6;
  if (layout == kLarkBitmapRight) {
    placed.bitmap.x = r - bw.cx - margin;
    if (alignment == kLarkCaptionLeft)
      placed.caption.x = l + spacer;
    else if (alignment == kLarkCaptionRight)
      placed.caption.x = placed.bitmap.x - tw.cx - spacer;
    else
      placed.caption.x = tight ? l + 6 : l + half;
  } else {
    placed.bitmap.x = l + margin;
    if (alignment == kLarkCaptionLeft)
      placed.caption.x = placed.bitmap.x + bw.cx + spacer;
    else if (alignment == kLarkCaptionRight)
      placed.caption.x = r - tw.cx - spacer;
    else
      placed.caption.x = placed.bitmap.x + bw.cx + (tight ? room - margin - 6 : half);
  }
  placed.freeSpace = room > 0;
  return placed;
}

LarkSize LarkMeasureCaptionLines(ILarkDC& dc, std::string_view caption) {
  LarkSize size;
  for (std::string_view line : buttonCaptionLines(caption)) {
    std::string plain(line);
    // The width is that of the text without its mnemonic mark, as in drawing.
    LarkStripMnemonic(plain);
    size.cx = std::max(size.cx, plain.empty() ? 0 : dc.GetTextExtent(plain).cx);
    size.cy += buttonLineHeight(dc, plain);
  }
  return size;
}

void LarkDrawCaptionLines(ILarkDC& dc, const LarkRect& rect, std::string_view caption, PVInt32 alignment) {
  PVInt32 y = rect.top + 1;
  for (std::string_view line : buttonCaptionLines(caption)) {
    std::string plain(line);
    LarkStripMnemonic(plain);
    const PVInt32 width = plain.empty() ? 0 : dc.GetTextExtent(plain).cx;
    PVInt32 x = rect.left + (rect.Width() - width) / 2;
    if (alignment == kLarkCaptionLeft) x = rect.left + 1;
    if (alignment == kLarkCaptionRight) x = rect.right - 1 - width;
    // The line is drawn with its mark, but placed by the width of the stripped text.
    if (!plain.empty()) LarkTextOutMnemonic(dc, x, y, kLarkTextOutClipped, &rect, line);
    y += buttonLineHeight(dc, plain);
  }
}

LarkRect LarkIntersectRect(const LarkRect& a, const LarkRect& b) {
  const LarkRect shared{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give a zero rectangle, so callers never get a negative width from
  // them.
  return shared.IsEmpty() ? LarkRect{} : shared;
}
