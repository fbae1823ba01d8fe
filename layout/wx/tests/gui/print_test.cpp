// A laid-out article printed page by page with its headers and footers.
#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxlayoutcanvas.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/frame.h>

namespace {

namespace fs = std::filesystem;

TEST(DisplayPrint, PrintsPageByPageWithHeadersAndFooters) {
  const std::unique_ptr<PVDocument> document = openDocument(std::string(QN_TESTDATA) + "/layout/article.xml");
  PVStyleEngine engine(PVCssContext{document->GetDocType()},
                       pvFromUtf8(std::string(QN_TESTDATA) + "/../data/Display/docbookx.css"));
  engine.LoadSheets(document.get(), 0);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "print");
  auto* canvas = new PVWxLayoutCanvas(frame, wxSize(640, 900), engine, document.get(), false);
  canvas->Root().EnsureLaidOut();
  ASSERT_NE(canvas->Layout(), nullptr);

  PVPrintDecorations decorations;
  decorations.headers[0] = u"Article &[File]";
  decorations.footers[1] = u"Page &[Page]";
  decorations.path = u"/docs/article.xml";
  PVWxDisplayPrintout printout(*canvas, decorations);

  // The desktop's print operation waits for printer discovery under a bare
  // X server, so the printout is driven here as a printer would drive it,
  // over the toolkit's PostScript printer DC writing a file.
  const fs::path ps = fs::temp_directory_path() / ("qn-print-" + std::to_string(::getpid()) + ".ps");
  // Small pages, so that the article takes several.
  const int pages = pvguitest::PrintToPostScript(printout, ps.string(), wxPAPER_A6);
  ASSERT_TRUE(fs::exists(ps));
  EXPECT_GE(pages, 2);
  std::ifstream in(ps);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  int pageMarks = 0;
  for (std::size_t at = text.find("%%Page: "); at != std::string::npos; at = text.find("%%Page: ", at + 1)) ++pageMarks;
  EXPECT_EQ(pageMarks, pages);
  EXPECT_NE(text.find("Article article.xml"), std::string::npos);
  EXPECT_NE(text.find("(Page 1)"), std::string::npos);
  EXPECT_NE(text.find("(Page " + std::to_string(pages) + ")"), std::string::npos);
  if (!HasFailure()) fs::remove(ps);

  // The first page painted into an image at the screen's resolution, to look at.
  wxBitmap bitmap(420, 595);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    PVWxDisplayPrintout screen(*canvas, decorations);
    screen.SetDC(&memory);
    screen.SetPPIScreen(96, 96);
    screen.SetPPIPrinter(96, 96);
    screen.SetPageSizePixels(420, 595);
    screen.OnPreparePrinting();
    EXPECT_TRUE(screen.OnPrintPage(1));
  }
  wxInitAllImageHandlers();
  fs::create_directories(QN_PRINT_OUT_DIR);
  EXPECT_TRUE(bitmap.SaveFile(std::string(QN_PRINT_OUT_DIR) + "/print-page-1.png", wxBITMAP_TYPE_PNG));
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
