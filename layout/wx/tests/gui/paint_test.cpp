// A DocBook article styled by its sheet, laid out and painted into a window
// in the normal and the tags-on view; the screenshots are written beside
// the other test screenshots.
#include "layout/root/pvdisplaylayout.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/wx/pvwxlayoutcanvas.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/window.h>

namespace {

// The share of the pixels of a screenshot that are not white.
double inkOf(const std::string& png) {
  wxImage image;
  if (png.empty() || !image.LoadFile(png, wxBITMAP_TYPE_PNG)) return 0;
  long ink = 0;
  const unsigned char* data = image.GetData();
  const long pixels = long(image.GetWidth()) * image.GetHeight();
  for (long i = 0; i < pixels; ++i)
    if (data[3 * i] < 200 || data[3 * i + 1] < 200 || data[3 * i + 2] < 200) ++ink;
  return pixels ? double(ink) / double(pixels) : 0;
}

std::u16string docBookSheet() { return pvFromUtf8(std::string(QN_TESTDATA) + "/../data/Display/docbookx.css"); }

struct Shown {
  Shown(const std::string& path, bool tags, const std::u16string& sheet = docBookSheet())
      : document(openDocument(path)) {
    wxInitAllImageHandlers();
    engine = std::make_unique<PVStyleEngine>(PVCssContext{document->GetDocType()}, sheet);
    engine->LoadSheets(document.get(), 0);
    frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(660, 940));
    canvas = new PVWxLayoutCanvas(frame, wxSize(640, 900), *engine, document.get(), tags);
    canvas->Root().EnsureLaidOut();
    frame->Show();
    canvas->Refresh();
    canvas->Update();
    // The toolkit draws at its own pace: wait for the canvas's first paint
    // and for the frame's drawing to reach the X server.
    pvguitest::WaitUntil([&] { return canvas->PaintCount() > 0; });
    pvguitest::WaitUntilPainted(*frame);
  }
  ~Shown() {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  std::unique_ptr<PVDocument> document;
  std::unique_ptr<PVStyleEngine> engine;
  wxFrame* frame = nullptr;
  PVWxLayoutCanvas* canvas = nullptr;
};

const std::string kArticle = std::string(QN_TESTDATA) + "/layout/article.xml";

// Each view in a test of its own: a screenshot copies the screen, where a
// window shown after another one closed may not have arrived yet.
TEST(LayoutPaint, PaintsADocBookArticle) {
  Shown shown(kArticle, false);
  ASSERT_NE(shown.canvas->Layout(), nullptr);
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), 200);
  EXPECT_GT(shown.canvas->PaintCount(), 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-article")), 0.02);
}

TEST(LayoutPaint, PaintsADocBookArticleWithTags) {
  Shown shown(kArticle, true);
  ASSERT_NE(shown.canvas->Layout(), nullptr);
  EXPECT_GT(shown.canvas->PaintCount(), 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-article-tags")), 0.03);
  // The labels take room of their own: the same article is taller.
  const std::unique_ptr<PVDocument> document = openDocument(kArticle);
  PVStyleEngine engine(PVCssContext{document->GetDocType()}, docBookSheet());
  engine.LoadSheets(document.get(), 0);
  wxFrame* other = new wxFrame(nullptr, wxID_ANY, "normal");
  auto* normal = new PVWxLayoutCanvas(other, wxSize(640, 900), engine, document.get(), false);
  normal->Root().EnsureLaidOut();
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), normal->Root().GetTotalHeight());
  other->Destroy();
}

TEST(LayoutPaint, InvalidatedRectanglesWaitUntilTheNextPaint) {
  Shown shown(kArticle, false);
  PVWxLayoutCanvas& canvas = *shown.canvas;
  canvas.InvalidateDocRect(PVDocRect{10, 20, 100, 30});
  EXPECT_EQ(canvas.Dirty().Bounds(), (PVDocRect{10, 20, 100, 30}));
  const int before = canvas.PaintCount();
  canvas.Update();
  pvguitest::PumpEvents();
  EXPECT_GT(canvas.PaintCount(), before);
  EXPECT_TRUE(canvas.Dirty().IsEmpty());
}

// An XHTML page: its head and title are not displayed, so the window
// shows the body's heading first.
TEST(LayoutPaint, PaintsAnXhtmlPageWithoutItsHead) {
  Shown shown(std::string(QN_TESTDATA) + "/style/xhtml.xml", false,
              pvFromUtf8(std::string(QN_TESTDATA) + "/../data/Display/xhtml1-strict.css"));
  ASSERT_NE(shown.canvas->Layout(), nullptr);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-xhtml")), 0.005);
}

TEST(LayoutPaint, PaintsARealDocBookDocument) {
  // A reference page of Debian's man-db, DocBook in SGML.
  const std::string real = "/usr/share/doc/man-db/examples/manpage.example.sgml";
  if (!std::filesystem::exists(real)) GTEST_SKIP() << real << " is not installed";
  Shown shown(real, true);
  ASSERT_NE(shown.canvas->Layout(), nullptr);
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-manpage-example-tags")), 0.005);
}

}  // namespace

namespace {

// The article with a sidebar its sheet floats right with a border and a
// background, in one view: the paragraph beside the sidebar wraps before its
// left margin, the lines below it take the whole width, and the sidebar's
// frame is drawn around its text.
void showFloatedSidebar(bool tagsOn, const std::string& screenshot) {
  std::ifstream base(std::string(QN_TESTDATA) + "/../data/Display/docbookx.css");
  std::stringstream sheet;
  sheet << base.rdbuf()
        << "\nsidebar { display: block; float: right; background-color: #e0e8ff; border: 2px solid;"
           " border-color: navy; margin: 4px 0 6px 10px }\n";
  const std::filesystem::path path = std::filesystem::temp_directory_path() / (screenshot + ".css");
  std::ofstream(path) << sheet.str();
  Shown shown(std::string(QN_TESTDATA) + "/layout/article-sidebar.xml", tagsOn, pvFromUtf8(path.string()));
  std::filesystem::remove(path);
  ASSERT_NE(shown.canvas->Layout(), nullptr);
  bool floatsRight = false;
  for (const PVLayoutBlock* b = shown.canvas->Layout()->GetRootBlock().FirstChild(); b; b = b->next)
    floatsRight = floatsRight || b->RightFloats().InUse();
  EXPECT_TRUE(floatsRight);
  const std::string png = pvguitest::SaveScreenshot(*shown.frame, screenshot);
  EXPECT_GT(inkOf(png), 0.02);
  // The border's colour stands in the window.
  wxImage shot;
  ASSERT_TRUE(!png.empty() && shot.LoadFile(png, wxBITMAP_TYPE_PNG));
  bool framed = false;
  for (int y = 0; y < shot.GetHeight() && !framed; ++y)
    for (int x = 0; x < shot.GetWidth() && !framed; ++x)
      framed = shot.GetRed(x, y) < 0x20 && shot.GetGreen(x, y) < 0x20 && shot.GetBlue(x, y) > 0x60;
  EXPECT_TRUE(framed);
}

}  // namespace

TEST(LayoutPaint, PaintsADocBookArticleWithAFloatedSidebar) { showFloatedSidebar(false, "layout-article-sidebar"); }

// In the tags-on view the sidebar shows its start and end tags inside its frame.
TEST(LayoutPaint, PaintsTheFloatedSidebarsTagsInTheTagsOnView) {
  showFloatedSidebar(true, "layout-article-sidebar-tags");
}
