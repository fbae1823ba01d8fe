// A document display window printed: laid out again at the page's width,
// cut into pages, and given back its window's layout afterwards.
#include "engine/pvdoceditor.h"
#include "layout/pvdocdisplay.h"
#include "layout/pvlayoutroot.h"
#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxdisplayprintsource.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
  int widthWhilePrinting = 0;
  const int pages = pvguitest::PrintToPostScript(printout, ps.string(), wxPAPER_A6_ROTATED,
                                                 [&] { widthWhilePrinting = display_->GetLayoutWidth(); });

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
  if (pvguitest::HavePdfTools()) {
    fs::create_directories(QN_PRINT_OUT_DIR);
    const std::vector<std::string> pageTexts =
        pvguitest::PdfPageTexts(ps.string(), std::string(QN_PRINT_OUT_DIR) + "/display-print");
    ASSERT_EQ(int(pageTexts.size()), pages);
    // (the text tool gives the name's hyphen as a minus sign)
    for (int page = 1; page <= pages; ++page)
      EXPECT_NE(pageTexts[page - 1].find("Page " + std::to_string(page) + " of test"), std::string::npos) << page;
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
