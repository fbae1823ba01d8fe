/*
 * Paints one display row at a time in layers: the margin, the text background, then the text in
 * runs of one colour. PaintRow and PaintHighlight both place their text through ForEachRun, so a
 * highlight lines up with the row under it when both get the same text and row offset.
 * PaintHighlight has to come after PaintRow, whose background fill would cover it.
 */
#include "sourceview/core/srceditrowpainter.h"

#include "sourceview/core/srceditmargin.h"
#include "sourceview/layout/srceditmeasure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr SrcEditColour kMarkColour = 0xFF0000;  // blue (0x00BBGGRR)
constexpr SrcEditColour kOnMarkColour = 0xFFFFFF;

}  // namespace

SrcEditRect SrcEditRowPainter::MarkBounds(PVInt32 y, PVInt32 marginWidth, PVInt32 lineHeight) {
  // Clearing the lowest bit makes the margin width even. A margin of 21 and a line height of 18
  // give min(20 - 4, 16) = 16, so the disc starts one pixel below y.
  const PVInt32 diameter = std::min((marginWidth & ~1) - 4, lineHeight - 2);
  if (diameter <= 0) return {};
  const PVInt32 top = y + (lineHeight - diameter) / 2;
  return {2, top, 2 + diameter, top + diameter};
}

void SrcEditRowPainter::PaintMargin(PVInt32 y, PVInt32 lineNumber, bool marked) {
  const SrcEditRect strip{0, y, setup_.textOrigin, y + setup_.lineHeight};
  if (strip.IsEmpty()) return;
  surface_.MarginPattern(strip, setup_.marginColour);
  const SrcEditRect disc = marked ? MarkBounds(y, setup_.textOrigin, setup_.lineHeight) : SrcEditRect{};
  if (!disc.IsEmpty()) surface_.Disc(disc, kMarkColour);
  // A continuation row, numbered 0, stops here with its pattern painted and no number.
  if (!setup_.lineNumbers || lineNumber <= 0) return;
  // The colon and space take up the two extra characters that srcEditLineNumberMarginWidth adds to
  // the digits.
  const std::u16string number = srcEditLineNumberText(lineNumber, setup_.lineCount) + u": ";
  surface_.TextRun(0, y, number, setup_.marginText, strip);
  // The digits stay readable where the disc lies under them.
  if (!disc.IsEmpty()) surface_.TextRun(0, y, number, kOnMarkColour, pvRectIntersection(&disc, &strip));
}

void SrcEditRowPainter::PaintEmptyRow(PVInt32 y) {
  PaintMargin(y, 0);
  surface_.Fill({setup_.textOrigin, y, setup_.clientWidth, y + setup_.lineHeight}, setup_.background);
}

SrcEditColour SrcEditRowPainter::ColourOf(PVUInt8 attribute) const {
  if (!setup_.colours) return setup_.marginText;
  return (*setup_.colours)[std::size_t(pvColourIndexOfAttribute(attribute))];
}

template <typename Draw>
void SrcEditRowPainter::ForEachRun(std::u16string_view text, const PVUInt8* attributes, PVInt32 x0, Draw draw) const {
  // widths[i] is read as the distance from the row's left to character i, up to and including i =
  // text.size(), the right edge of the last run.
  std::vector<PVInt32> widths;
  measurer_.Extents(text, widths);
  const auto attributeAt = [&](std::size_t i) { return attributes ? attributes[i] : PVUInt8(0); };
  for (std::size_t start = 0; start < text.size();) {
    const bool tabs = text[start] == u'\t';
    const PVUInt8 attribute = attributeAt(start);
    std::size_t end = start + 1;
    // Colours are compared rather than attributes, so neighbours with different attributes but one
    // colour stay in a single run. Without attributes only tabs split the text: "ab", a tab and
    // "c" give the runs 0 to 2 and 3 to 4.
    while (end < text.size() && (text[end] == u'\t') == tabs &&
           (tabs || !attributes || ColourOf(attributeAt(end)) == ColourOf(attribute)))
      ++end;
    if (!tabs) draw(start, end, x0 + widths[start], x0 + widths[end], attribute);
    start = end;
  }
}

void SrcEditRowPainter::PaintRow(PVInt32 y, std::u16string_view text, const PVUInt8* attributes, PVInt32 lineNumber,
                                 PVInt32 rowOffsetX, bool marked) {
  PaintMargin(y, lineNumber, marked);
  const SrcEditRect area{setup_.textOrigin, y, setup_.clientWidth, y + setup_.lineHeight};
  if (area.IsEmpty()) return;
  surface_.Fill(area, setup_.background);
  ForEachRun(text, attributes, setup_.textOrigin - setup_.scrollX + rowOffsetX,
             [&](std::size_t start, std::size_t end, PVInt32 left, PVInt32 right, PVUInt8 attribute) {
               // Runs wholly outside the area are skipped; one that is partly inside is passed
               // whole, along with the area.
               if (right > area.left && left < area.right)
                 surface_.TextRun(left, y, text.substr(start, end - start), ColourOf(attribute), area);
             });
}

void SrcEditRowPainter::PaintHighlight(PVInt32 y, std::u16string_view text, PVInt32 rowOffsetX,
                                       const SrcEditRect& area, SrcEditColour fill, SrcEditColour textColour) {
  if (area.IsEmpty()) return;
  surface_.Fill(area, fill);
  // The whole row is walked again, not just the selected part, so each run keeps its x when the
  // area begins in the middle of it.
  ForEachRun(text, nullptr, setup_.textOrigin - setup_.scrollX + rowOffsetX,
             [&](std::size_t start, std::size_t end, PVInt32 left, PVInt32 right, PVUInt8) {
               if (right > area.left && left < area.right)
                 surface_.TextRun(left, y, text.substr(start, end - start), textColour, area);
             });
}
