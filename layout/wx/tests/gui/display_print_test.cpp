// A document display window printed: laid out again at the page's width,
// cut into pages, and given back its window's layout afterwards.
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxdisplayprintsource.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

// What a printed page of the PostScript file shows of its body: the top
// and bottom of the page's clip (the first clip path after the page's
// start, in points from the sheet's foot) and each text's baseline with
// the size of the font it is shown in.
struct PrintedPage {
  double clipTop = 0, clipBottom = 0;
  std::vector<std::pair<double, double>> baselines;  // (y, font size)
};

// A path line "x y moveto" or "x y lineto": its y and whether it moves.
std::optional<std::pair<double, bool>> pathPoint(const std::string& line) {
  std::istringstream words(line);
  double x = 0, y = 0;
  std::string op, rest;
  if (!(words >> x >> y >> op) || (words >> rest) || (op != "moveto" && op != "lineto")) return std::nullopt;
  return std::pair{y, op == "moveto"};
}

// The size in "... findfont SIZE scalefont ...".
std::optional<double> scaledFontSize(const std::string& line) {
  static constexpr std::string_view kFindFont = "findfont ";
  const auto at = line.find(kFindFont);
  if (at == std::string::npos) return std::nullopt;
  std::istringstream words(line.substr(at + kFindFont.size()));
  double size = 0;
  std::string op;
  if (words >> size >> op && op == "scalefont") return size;
  return std::nullopt;
}

std::vector<PrintedPage> printedPages(const std::string& postScript) {
  std::vector<PrintedPage> pages;
  std::istringstream in(postScript);
  std::vector<double> path;
  bool clipped = false;
  double size = 0, pendingY = -1;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("%%Page: ", 0) == 0) {
      pages.emplace_back();
      clipped = false;
      path.clear();
    } else if (pages.empty()) {
      continue;
    } else if (const auto point = pathPoint(line)) {
      path.push_back(point->first);
      pendingY = point->second ? point->first : -1;
    } else if (line.find("clip") != std::string::npos && !clipped && !path.empty()) {
      pages.back().clipTop = *std::max_element(path.begin(), path.end());
      pages.back().clipBottom = *std::min_element(path.begin(), path.end());
      clipped = true;
    } else if (const auto fontSize = scaledFontSize(line)) {
      size = *fontSize;
    } else if (line.rfind("(", 0) == 0 && pendingY >= 0 && clipped) {
      pages.back().baselines.emplace_back(pendingY, size);
    }
    if (line.find("newpath") != std::string::npos) path.clear();
  }
  return pages;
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

// On pages of several heights no line is cut by a page's top or foot: each
// text inside a page's body has the room of its font's ascent above its
// baseline and of its descent below it. The PostScript context once put
// baselines a few pixels higher than the lines were laid out, so the first
// line of a page lost its top to the page's clip.
TEST_F(DisplayPrintTest, NoLineIsCutAtThePrintedPagesTopOrFoot) {
  PVWxDisplayPrintSource source(*window_);
  const struct {
    wxPaperSize paper;
    bool header;
  } cases[] = {{wxPAPER_A6_ROTATED, false},
               {wxPAPER_A6_ROTATED, true},
               {wxPAPER_JAPANESE_POSTCARD_ROTATED, true},
               {wxPAPER_PENV_1_ROTATED, false}};
  for (const auto& [paper, header] : cases) {
    PVPrintDecorations decorations;
    decorations.footers[1] = u"Page &[Page]";
    if (header) decorations.headers[0] = u"Sample";
    PVWxDisplayPrintout printout(source, decorations);
    const fs::path ps = fs::temp_directory_path() / ("qn-print-cut-" + std::to_string(::getpid()) + ".ps");
    const int count = pvguitest::PrintToPostScript(printout, ps.string(), paper);
    const std::vector<PrintedPage> pages = printedPages(readAll(ps));
    ASSERT_EQ(int(pages.size()), count) << paper;
    EXPECT_GE(count, 2) << paper << " " << header;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const PrintedPage& p = pages[page];
      for (const auto& [baseline, size] : p.baselines) {
        if (baseline < p.clipBottom - 1 || baseline > p.clipTop + 1) continue;  // header and footer
        EXPECT_GE(p.clipTop - baseline, 0.8 * size) << "paper " << paper << " " << header << ", page " << page + 1;
        EXPECT_GE(baseline - p.clipBottom, 0.15 * size) << "paper " << paper << " " << header << ", page " << page + 1;
      }
    }
    if (paper == wxPAPER_A6_ROTATED && !header && pvguitest::HavePdfTools()) {
      fs::create_directories(QN_PRINT_OUT_DIR);
      // Each page's first line is printed there alone, not also on the page before.
      const std::vector<std::string> texts =
          pvguitest::PdfPageTexts(ps.string(), std::string(QN_PRINT_OUT_DIR) + "/display-print-cut");
      ASSERT_EQ(int(texts.size()), count);
      for (int page = 1; page < count; ++page) {
        std::istringstream lines(texts[std::size_t(page)]);
        std::string first;
        while (first.find_first_not_of(' ') == std::string::npos && std::getline(lines, first)) {}
        first = first.substr(first.find_first_not_of(' '));
        EXPECT_EQ(texts[std::size_t(page - 1)].find(first), std::string::npos) << first;
      }
    }
    if (!HasFailure()) fs::remove(ps);
  }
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
