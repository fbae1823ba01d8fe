#pragma once

#include "layout/wx/pvwxdisplayprintout.h"
#include "sourceview/core/srceditprintlayout.h"

#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/print.h>

// Prints the plain text page by page on the layout of SrcEditPrintLayout:
// margins of the page set-up, the line numbers in their column, the header
// and footer parts with their fields, the text in the editor's font at the
// printer's resolution; long lines are cut at the text's right edge.
class SrcEditPrintout : public wxPrintout {
public:
  SrcEditPrintout(std::vector<std::u16string> lines, PVPrintDecorations decorations, const wxFont& textFont,
                  bool lineNumbers, PVInt32 tabSize, const wxString& title = "text");

  void OnPreparePrinting() override;
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page >= 1 && page <= pages_; }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

  const SrcEditPrintLayout& Layout() const { return layout_; }

private:
  void Measure(wxDC& dc);
  void DrawPageLine(wxDC& dc, const SrcEditPrintLayout::PageLine& parts, const SrcEditRect& rect, int page);

  std::vector<std::u16string> lines_;
  PVPrintDecorations decorations_;
  wxFont textFont_;
  wxFont headerFont_;
  wxFont printFont_;  // the text font at the context's scale
  bool lineNumbers_;
  PVInt32 tabSize_;
  SrcEditPrintLayout layout_;
  int pages_ = 0;
};
