#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/layout/srceditmeasure.h"

#include <array>
#include <string>

// The page set-up of plain-text printing: margins in inches.
struct SrcEditPageSettings {
  double left = 0.5, right = 0.5, top = 0.5, bottom = 0.5;
};

// The printer as the layout sees it: its resolution, its printable area in
// pixels and the heights and width of its fonts there.
struct SrcEditPrintDevice {
  PVInt32 dpiX = 600, dpiY = 600;
  SrcEditRect page;
  PVInt32 headerLineHeight = 0;
  PVInt32 textLineHeight = 0;
  PVInt32 charWidth = 0;
};

// Where a page of the plain text goes: the body inside the margins, the
// line-number column at its left, a header line at its top and a footer line
// at its bottom when they have text, and the text between them, 1.5 text
// lines from each; how many lines and columns a page holds.
class SrcEditPrintLayout {
public:
  using PageLine = std::array<std::u16string, 3>;  // left, centre, right

  void SetPageSettings(const SrcEditPageSettings& settings) { settings_ = settings; }
  void SetHeaderFooter(PageLine header, PageLine footer);
  const PageLine& Header() const { return header_; }
  const PageLine& Footer() const { return footer_; }
  bool HasHeader() const { return hasText(header_); }
  bool HasFooter() const { return hasText(footer_); }

  // The rectangles for a text of `lineCount` lines, numbered or not.
  void ComputeLayout(const SrcEditPrintDevice& device, PVInt32 lineCount, bool lineNumbers);

  const SrcEditRect& Body() const { return body_; }
  const SrcEditRect& NumberColumn() const { return numbers_; }
  const SrcEditRect& HeaderRect() const { return headerRect_; }
  const SrcEditRect& TextRect() const { return text_; }
  const SrcEditRect& FooterRect() const { return footerRect_; }
  PVInt32 LinesPerPage() const { return linesPerPage_; }
  PVInt32 ColumnsPerLine() const { return columnsPerLine_; }
  PVInt32 TextLineHeight() const { return textLineHeight_; }

private:
  static bool hasText(const PageLine& line) { return !line[0].empty() || !line[1].empty() || !line[2].empty(); }

  SrcEditPageSettings settings_;
  PageLine header_, footer_;
  SrcEditRect body_, numbers_, headerRect_, text_, footerRect_;
  PVInt32 linesPerPage_ = 0;
  PVInt32 columnsPerLine_ = 0;
  PVInt32 textLineHeight_ = 0;
};
