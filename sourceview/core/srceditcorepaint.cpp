#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditrowpainter.h"
#include "sourceview/layout/srceditmeasure.h"

#include <algorithm>
#include <string_view>
#include <vector>

PVInt32 SrcEditCore::TopLineNumber() const {
  if (topLineNumber_.line != top_.Line() || topLineNumber_.generation != layoutGeneration_)
    topLineNumber_ = {top_.Line(), buffer_.LineNumberOf(top_.Line()), layoutGeneration_};
  return topLineNumber_.number;
}

SrcEditClientPoint SrcEditCore::ClientPointOf(SrcEditPos pos) const {
  PVInt32 x = 0;
  const SrcEditRowIter row = RowOf(pos, x);
  return {textOrigin_ + x - scrollX_, lineHeight_ * (row.RowNumber() - topRow_)};
}

std::vector<SrcEditRect> SrcEditCore::SelectionRects() const {
  if (!selection_.IsActive()) return {};
  const SrcEditSelection ordered = selection_.Current().Ordered();
  if (!ordered.anchor.line || !ordered.end.line || ordered.IsEmpty()) return {};
  return srcEditSelectionRects(ClientPointOf(ordered.anchor), ClientPointOf(ordered.end),
                               {textOrigin_, clientWidth_, clientHeight_, lineHeight_});
}

void SrcEditCore::Paint(SrcEditSurface& surface, const SrcEditRect& clip, const SrcEditPaintColours& colours) {
  SrcEditPaintSetup setup;
  setup.textOrigin = textOrigin_;
  setup.clientWidth = clientWidth_;
  setup.lineHeight = lineHeight_;
  setup.scrollX = scrollX_;
  setup.lineNumbers = buffer_.GetLineNumbering();
  setup.lineCount = buffer_.GetLineCount();
  setup.marginColour = colours.margin;
  setup.marginText = colours.marginText;
  setup.background = buffer_.GetColourProfile().background;
  if (markup_) setup.colours = &markup_->GetColourTable();
  SrcEditRowPainter painter(surface, measurer_, setup);
  const std::vector<SrcEditRect> highlight = colours.showSelection ? SelectionRects() : std::vector<SrcEditRect>{};

  SrcEditRowIter row = top_;
  PVInt32 lineNumber = TopLineNumber();
  const SrcEditLine* attributedLine = nullptr;
  std::vector<PVUInt8> attributes;
  bool more = row.Line() != nullptr;
  for (PVInt32 y = 0; y < std::min(clientHeight_, clip.bottom); y += lineHeight_) {
    if (y + lineHeight_ > clip.top) {
      if (!more) {
        painter.PaintEmptyRow(y);
      } else {
        if (markup_ && attributedLine != row.Line()) {
          attributes = markup_->AttributesOf(*row.Line(), {});
          attributedLine = row.Line();
        }
        const std::u16string_view text(row.RowText(), std::size_t(RowVisibleLength(row)));
        const PVUInt8* rowAttributes = markup_ ? attributes.data() + row.RowStart() : nullptr;
        const bool firstRow = row.Row() == 0;
        painter.PaintRow(y, text, rowAttributes, firstRow ? lineNumber : 0, row.RowOffsetX(),
                         firstRow && (row.Line()->flags & SrcEditLine::kBookmarked));
        const SrcEditRect strip{textOrigin_, y, clientWidth_, y + lineHeight_};
        for (const SrcEditRect& area : highlight)
          painter.PaintHighlight(y, text, row.RowOffsetX(), pvRectIntersection(&area, &strip), colours.highlight,
                                 colours.highlightText);
      }
    }
    if (!more) continue;
    const SrcEditLine* before = row.Line();
    more = row.Advance(1) == 1;
    if (row.Line() != before) ++lineNumber;
  }
}
