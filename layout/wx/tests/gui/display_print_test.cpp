// A document display window printed: laid out again at the page's width,
// cut into pages, and given back its window's layout afterwards.
#include "engine/pvdoceditor.h"
#include "layout/pvdocdisplay.h"
#include "layout/pvlayoutroot.h"
#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxdisplayprintsource.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/guitest/pvguitest.h"
#include "platform/os/pvspawn.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/cmndata.h>
#include <wx/dcps.h>
#include <wx/frame.h>

namespace {

namespace fs = std::filesystem;

const char kDebianSample[] = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

int countOf(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

class DisplayPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!fs::exists(kDebianSample)) GTEST_SKIP() << "no " << kDebianSample;
    editor_.SetDocument(openDocument(kDebianSample).release());
    frame_ = new wxFrame(nullptr, wxID_ANY, "print", wxDefaultPosition, wxSize(1100, 400));
    window_ = new PVWxDisplayWindow(frame_);
    display_ = std::make_unique<PVDocDisplay>(window_->GetSurface(),
                                              pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    window_->SetDisplay(display_.get());
    frame_->Show();
    pvguitest::PumpEvents();
    display_->SetEditor(&editor_);
  }
  void TearDown() override {
    if (!frame_) return;
    window_->SetDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
  }

  // The printout driven as a printer drives it, over the toolkit's
  // PostScript printer DC writing a file: the pages printed. The layout
  // width seen while the pages print is written down.
  int Print(wxPrintout& printout, const wxPrintData& data, int* widthWhilePrinting) {
    wxPostScriptDC dc(data);
    if (!dc.IsOk()) return 0;
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    const wxSize ppi = dc.GetPPI();
    printout.SetPPIPrinter(ppi.x, ppi.y);
    const wxSize size = dc.GetSize();
    printout.SetPageSizePixels(size.x, size.y);
    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    dc.StartDoc("document");
    printout.OnBeginPrinting();
    int printed = 0;
    for (int page = from; page <= to && printout.HasPage(page); ++page) {
      dc.StartPage();
      if (printout.OnPrintPage(page)) ++printed;
      *widthWhilePrinting = display_->GetLayoutWidth();
      dc.EndPage();
    }
    printout.OnEndPrinting();
    dc.EndDoc();
    return printed;
  }

  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  std::unique_ptr<PVDocDisplay> display_;
};

TEST_F(DisplayPrintTest, DebianSampleIsLaidOutAtThePageWidthAndPrintsSeveralPages) {
  ASSERT_NE(display_->GetLayoutRoot(), nullptr);
  const int screenWidth = display_->GetLayoutWidth();
  const PVInt32 screenHeight = display_->GetLayoutRoot()->GetTotalHeight();

  PVWxDisplayPrintSource source(*window_);
  PVPrintDecorations decorations;
  decorations.footers[1] = u"Page &[Page] of &[File]";
  decorations.path = pvFromUtf8(kDebianSample);
  PVWxDisplayPrintout printout(source, decorations);

  // A narrow, low page: far narrower than the window, so the document
  // breaks into more lines and several pages.
  const fs::path ps = fs::temp_directory_path() / ("qn-display-print-" + std::to_string(::getpid()) + ".ps");
  wxPrintData data;
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(ps.string());
  data.SetPaperId(wxPAPER_A6_ROTATED);
  int widthWhilePrinting = 0;
  const int pages = Print(printout, data, &widthWhilePrinting);

  EXPECT_GE(pages, 2);
  EXPECT_EQ(widthWhilePrinting, printout.BodyWidth());
  EXPECT_LT(printout.BodyWidth(), screenWidth);
  const std::string text = readAll(ps);
  EXPECT_EQ(countOf(text, "%%Page: "), pages);
  EXPECT_NE(text.find("(Page 1 of test-4.5.xml)"), std::string::npos);
  EXPECT_NE(text.find("(Page " + std::to_string(pages) + " of test-4.5.xml)"), std::string::npos);
  EXPECT_NE(text.find("appropriate"), std::string::npos);

  // The pages as a printer would give them: a PDF of the same number of
  // pages, each with its own footer, and each page as a picture to look at.
  if (fs::exists("/usr/bin/ps2pdf") && fs::exists("/usr/bin/pdftoppm") && fs::exists("/usr/bin/pdftotext")) {
    fs::create_directories(QN_PRINT_OUT_DIR);
    const fs::path pdf = fs::path(QN_PRINT_OUT_DIR) / "display-print.pdf";
    ASSERT_EQ(pvRunProgramAndWait({"/usr/bin/ps2pdf", ps.string(), pdf.string()}), 0);
    for (int page = 1; page <= pages; ++page) {
      const fs::path pageText = fs::path(QN_PRINT_OUT_DIR) / ("display-print-" + std::to_string(page) + ".txt");
      ASSERT_EQ(pvRunProgramAndWait({"/usr/bin/pdftotext", "-f", std::to_string(page), "-l", std::to_string(page),
                                     pdf.string(), pageText.string()}),
                0);
      // (the text tool gives the name's hyphen as a minus sign)
      EXPECT_NE(readAll(pageText).find("Page " + std::to_string(page) + " of test"), std::string::npos) << page;
    }
    // Past the last page there is none.
    const fs::path beyond = fs::path(QN_PRINT_OUT_DIR) / "display-print-beyond.txt";
    pvRunProgramAndWait({"/usr/bin/pdftotext", "-f", std::to_string(pages + 1), "-l", std::to_string(pages + 1),
                         pdf.string(), beyond.string()});
    EXPECT_EQ(readAll(beyond).find(" of test"), std::string::npos);
    const std::string prefix = std::string(QN_PRINT_OUT_DIR) + "/display-print";
    EXPECT_EQ(pvRunProgramAndWait({"/usr/bin/pdftoppm", "-png", "-r", "96", pdf.string(), prefix}), 0);
    EXPECT_TRUE(fs::exists(prefix + "-" + std::to_string(pages) + ".png") ||
                fs::exists(prefix + "-0" + std::to_string(pages) + ".png"));
  }

  // Printing over, the window shows the layout it had.
  EXPECT_EQ(display_->GetLayoutWidth(), screenWidth);
  EXPECT_EQ(display_->GetLayoutRoot()->GetTotalHeight(), screenHeight);
  if (!HasFailure()) fs::remove(ps);
}

TEST_F(DisplayPrintTest, APrintoutLetGoWithoutItsEndGivesTheWindowItsLayoutBack) {
  const int screenWidth = display_->GetLayoutWidth();
  PVWxDisplayPrintSource source(*window_);
  {
    PVWxDisplayPrintout printout(source, PVPrintDecorations{});
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    printout.SetPageSizePixels(400, 300);
    printout.OnPreparePrinting();
    EXPECT_EQ(display_->GetLayoutWidth(), printout.BodyWidth());
    EXPECT_GE(printout.PageCount(), 1);
  }
  EXPECT_EQ(display_->GetLayoutWidth(), screenWidth);
}

}  // namespace
