/*
 * Turns text into pixel widths, and an x position back into a character count. The column table
 * sets the tab advance, the font cache measures the runs without tabs, and Extents joins both into
 * one array of cumulative widths. TextWidth, RangeWidth and the search from an x read such an
 * array, while TabbedPieces walks the runs itself with the same tab advance. The measurer keeps no
 * widths between calls, so code that asks often about one line does better to fill the array once.
 */
#include "sourceview/layout/srceditmeasure.h"

#include "layout/fonts/pvfontcache.h"

#include <algorithm>

// A width of 8 gives 10240 / 8 = 1280 entries, from 0 to 10232. A width of 0 or less leaves the
// table empty, and TabWidth then falls back on the space.
bool SrcEditColumnTable::Build(PVInt32 charWidth) {
  if (charWidth == -1) {
    charWidth_ = 0;
    positions_.clear();
    positions_.shrink_to_fit();
    return true;
  }
  if (charWidth == charWidth_ && !positions_.empty()) return false;
  charWidth_ = charWidth;
  positions_.assign(std::size_t(charWidth > 0 ? kSpan / charWidth : 0), 0);
  for (std::size_t i = 0; i < positions_.size(); ++i) positions_[i] = PVInt32(i) * charWidth;
  return true;
}

SrcEditColumnTable& pvSourceColumnTable() {
  static SrcEditColumnTable table;
  return table;
}

// The result is above 0 for any input, which the divisions by it in Extents and TabbedPieces rely
// on. A negative first value also rules out the second.
PVInt32 pvTabWidth(PVInt32 first, PVInt32 second, PVInt32 count, PVInt32 spaceWidth) {
  if (first > 0) return first;
  if (first == 0 && second > 0 && count > 1) return second;
  return spaceWidth > 0 ? spaceWidth : 7;
}

PVWChar pvVisibleMarkChar(PVWChar c) {
  if (c == u'\t') return 182;
  if (c == u' ') return 183;
  return c;
}

SrcEditRect pvRectIntersection(const SrcEditRect* a, const SrcEditRect* b) {
  if (!a || !b) return {};
  const SrcEditRect common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                           std::min(a->bottom, b->bottom)};
  return common.IsEmpty() ? SrcEditRect{} : common;
}

// Entry 0 of a filled table is 0, so with two or more entries the advance is entry 1, one
// character width. Missing entries are passed as -1.
PVInt32 SrcEditTextMeasurer::TabWidth() const {
  const PVWChar space = u' ';
  const PVInt32 count = columns_.Count();
  return pvTabWidth(count > 0 ? columns_.Positions()[0] : -1, count > 1 ? columns_.Positions()[1] : -1, count,
                    font_.TextWidth(&space, 1));
}

void SrcEditTextMeasurer::Extents(std::u16string_view text, std::vector<PVInt32>& widths) const {
  widths.assign(text.size() + 1, 0);
  const PVInt32 tab = TabWidth();
  PVInt32 x = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == u'\t') {
      // The stop is the next one strictly after x: with stops every 8 pixels, 6 goes to 8 and 8
      // goes to 16.
      x = (x / tab + 1) * tab;
      widths[++i] = x;
      continue;
    }
    const std::size_t end = std::min(text.find(u'\t', i), text.size());
    font_.PartialTextExtents(text.data() + i, PVInt32(end - i), widths.data() + i + 1);
    // The extents of a run count from the run's own start, so the width before it is added.
    for (std::size_t j = i + 1; j <= end; ++j) widths[j] += x;
    x = widths[end];
    i = end;
  }
}

PVInt32 SrcEditTextMeasurer::TextWidth(std::u16string_view text, PVInt32 count) const {
  if (text.data() == nullptr || count <= 0) return 0;
  std::vector<PVInt32> widths;
  Extents(text.substr(0, std::size_t(count)), widths);
  return widths.back();
}

// Both widths count from the start of the text, because a tab's width depends on where it begins.
PVInt32 SrcEditTextMeasurer::RangeWidth(std::u16string_view text, PVInt32 from, PVInt32 to) const {
  return TextWidth(text, to) - TextWidth(text, from);
}

PVInt32 SrcEditTextMeasurer::CharIndexFromX(const std::vector<PVInt32>& widths, PVInt32 count, PVInt32 x,
                                            PVInt32 mode, PVInt32* xOut) {
  const auto result = [&](PVInt32 n) {
    if (xOut) *xOut = widths[std::size_t(n)];
    return n;
  };
  count = std::min<PVInt32>(count, PVInt32(widths.size()) - 1);
  if (x <= 0 || count <= 0) return result(0);
  if (x >= widths[std::size_t(count)]) return result(count);
  // Binary search that keeps widths[lo] < x < widths[hi], so the widths must not decrease. For
  // widths 0, 6, 12, 18 and x = 9 it closes in on lo = 1 and hi = 2; mode 0 sees 3 >= 3 and takes
  // 2, mode 1 takes 1.
  PVInt32 lo = 0, hi = count;
  for (;;) {
    const PVInt32 mid = (lo + hi) / 2;
    const PVInt32 width = widths[std::size_t(mid)];
    if (width == x) return result(mid);
    if (width == widths[std::size_t(lo)] && hi - lo <= 1) {
      const PVInt32 wlo = widths[std::size_t(lo)], whi = widths[std::size_t(hi)];
      if (mode == 0) return result(x - wlo >= whi - x ? hi : lo);
      if (mode == 1) return result(lo);
      return result(mid);
    }
    (width > x ? hi : lo) = mid;
  }
}

PVInt32 SrcEditTextMeasurer::CharIndexFromX(std::u16string_view text, PVInt32 count, PVInt32 x, PVInt32 mode,
                                            PVInt32* xOut) const {
  std::vector<PVInt32> widths;
  Extents(text.substr(0, std::size_t(std::max(count, 0))), widths);
  return CharIndexFromX(widths, count, x, mode, xOut);
}

std::vector<SrcEditTextMeasurer::Piece> SrcEditTextMeasurer::TabbedPieces(std::u16string_view text, PVInt32 count,
                                                                        PVInt32 x0) const {
  std::vector<Piece> pieces;
  // The text ends at count or at its first NUL, whichever comes first.
  text = text.substr(0, std::min<std::size_t>(std::size_t(std::max(count, 0)), text.find(u'\0')));
  const PVInt32 tab = TabWidth();
  PVInt32 x = x0;
  for (std::size_t i = 0; i < text.size();) {
    const bool tabs = text[i] == u'\t';
    std::size_t end = i;
    while (end < text.size() && (text[end] == u'\t') == tabs) ++end;
    const PVInt32 n = PVInt32(end - i);
    // Tab stops count from x0, not from pixel 0: with x0 = 100, x = 106 and a tab of 8, two tabs
    // end at 100 + (0 + 2) * 8 = 116.
    const PVInt32 right = tabs ? x0 + ((x - x0) / tab + n) * tab : x + font_.TextWidth(text.data() + i, n);
    pieces.push_back({PVInt32(i), n, x, right, tabs});
    x = right;
    i = end;
  }
  return pieces;
}
