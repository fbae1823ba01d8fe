// The plain text printed on a page-sized bitmap: line numbers, header and
// footer with their fields, the text between them; a picture to look at.
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiprint.h"
#include "sourceview/wx/srceditprintout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>


namespace {

// Prints one page by hand, with no printer: the printout gets a memory DC and a resolution, works
// out its pages and draws page one into a bitmap. The geometry is checked before the pixels, so a
// wrong layout shows apart from wrong painting.
TEST(SrcEditPrintoutTest, PagesCarryNumbersHeaderAndFooterWithinTheMargins) {
  std::vector<std::u16string> lines;
  for (int i = 1; i <= 150; ++i) {
    const std::string number = std::to_string(i);
    lines.push_back(u"\t<para>line " + std::u16string(number.begin(), number.end()) + u"</para>");
  }
  PVPrintDecorations decorations;
  decorations.headers = {u"&[File]", u"", u""};
  decorations.footers = {u"", u"", u"Page &[Page]"};
  decorations.path = u"/tmp/article.xml";
  const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
  SrcEditPrintout printout(lines, decorations, font, true, 4);

  // A letter page at 100 dots per inch.
  wxBitmap page(850, 1100, 24);
  wxMemoryDC dc(page);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // The DC and both resolutions are set before OnPreparePrinting, the order wxWidgets keeps when
  // it prints, so the layout comes out in this page's pixels.
  printout.SetDC(&dc);
  printout.SetPPIPrinter(100, 100);
  printout.SetPPIScreen(100, 100);
  printout.OnPreparePrinting();
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  const SrcEditPrintLayout& layout = printout.Layout();
  // At 100 dots per inch the margin is 50 pixels, so a page of 850 by 1100 leaves 50 to 800 across
  // and 50 to 1050 down.
  EXPECT_EQ(layout.Body(), (SrcEditRect{50, 50, 800, 1050})) << "half an inch each side";
  // The gap is one and a half text lines in whole pixels: a line height of 15 gives 45 / 2 = 22.
  EXPECT_EQ(layout.TextRect().top, layout.HeaderRect().bottom + layout.TextLineHeight() * 3 / 2);
  EXPECT_EQ(layout.TextRect().bottom, layout.FooterRect().top - layout.TextLineHeight() * 3 / 2);
  EXPECT_GT(layout.NumberColumn().right, layout.NumberColumn().left);
  // Rounds up so that a part-filled last page counts: at 60 lines a page, 209 / 60 gives 3 pages.
  EXPECT_EQ(maxPage, (150 + layout.LinesPerPage() - 1) / layout.LinesPerPage());
  EXPECT_GT(maxPage, 1);

  ASSERT_TRUE(printout.OnPrintPage(1));
  // wxWidgets wants a bitmap out of its DC before it is saved or converted.
  dc.SelectObject(wxNullBitmap);
  const std::filesystem::path folder = QN_PRINT_OUT_DIR;
  std::filesystem::create_directories(folder);
  page.SaveFile((folder / "srcedit-print-page1.png").string(), wxBITMAP_TYPE_PNG);
  const wxImage image = page.ConvertToImage();
  // True at the first pixel whose red part is below 128. Right and bottom are exclusive: {0, 0,
  // 850, 50} reads rows 0 to 49 and stops short of the body.
  const auto inked = [&](const SrcEditRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (image.GetRed(x, y) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(layout.HeaderRect()));
  EXPECT_TRUE(inked(layout.FooterRect()));
  EXPECT_TRUE(inked(layout.NumberColumn()));
  EXPECT_TRUE(inked(layout.TextRect()));
  EXPECT_FALSE(inked({0, 0, 850, 50})) << "nothing in the top margin";
  EXPECT_FALSE(inked({0, 0, 45, 1100})) << "nothing in the left margin";
}

}  // namespace

namespace {

TEST(SrcEditPrintoutTest, PrintedToAFileThePagesReadBackWithNumbersHeaderAndFooter) {
  if (!pvguitest::HavePdfTools()) GTEST_SKIP() << "no PDF tools";
  std::vector<std::u16string> lines;
  for (int i = 1; i <= 120; ++i) {
    const std::string number = std::to_string(i);
    // No leading tab here, since the checks below look for the number, one space and then the
    // text.
    lines.push_back(u"<para>line " + std::u16string(number.begin(), number.end()) + u"</para>");
  }
  PVPrintDecorations decorations;
  decorations.headers = {u"&[File]", u"", u""};
  decorations.footers = {u"", u"", u"Page &[Page]"};
  decorations.path = u"/tmp/article.xml";
  const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
  SrcEditPrintout printout(lines, decorations, font, true, 4);
  const std::filesystem::path folder = QN_PRINT_OUT_DIR;
  std::filesystem::create_directories(folder);
  const std::string ps = (folder / "srcedit-print.ps").string();
  const int pages = pvguitest::PrintToPostScript(printout, ps, wxPAPER_LETTER);
  ASSERT_GE(pages, 2);
  const std::vector<std::string> texts = pvguitest::PdfPageTexts(ps, (folder / "srcedit-print").string());
  // Fatal on a mismatch, because the loop below indexes texts by page number.
  ASSERT_EQ(int(texts.size()), pages);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_NE(texts[page - 1].find("article.xml"), std::string::npos) << page;
    EXPECT_NE(texts[page - 1].find("Page " + std::to_string(page)), std::string::npos) << page;
  }
  // The number column: each line's number before its text, the second page going on.
  EXPECT_NE(texts[0].find("1 <para>line 1</para>"), std::string::npos) << texts[0];
  const int perPage = printout.Layout().LinesPerPage();
  const std::string next = std::to_string(perPage + 1);
  EXPECT_NE(texts[1].find(next + " <para>line " + next + "</para>"), std::string::npos) << texts[1];
}

}  // namespace
