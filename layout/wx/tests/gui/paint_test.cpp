// A DocBook article styled by its sheet, laid out and painted into a window
// in the normal and the tags-on view; the screenshots are written beside
// the other test screenshots.
#include "layout/pvdirtyregion.h"
#include "layout/pvdisplaylayout.h"
#include "layout/pvlayoutroot.h"
#include "layout/pvsheetdisplay.h"
#include "layout/wx/pvwxfontcache.h"
#include "layout/wx/pvwxinvalidate.h"
#include "layout/wx/pvwxpaintdisplay.h"
#include "platform/guitest/pvguitest.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// A window that shows one document's layout: its layout root over a sheet
// display whose line table is a display layout painting on the window.
class LayoutCanvas : public wxWindow, public PVSheetLayoutDisplay {
public:
  LayoutCanvas(wxWindow* parent, PVStyleEngine& engine, PVDocument* document, bool tags)
      : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(640, 900)),
        PVSheetLayoutDisplay(engine, document),
        fonts_(nullptr, false, PVFontSettings{u"DejaVu Sans", 11}),
        paint_(fonts_, document),
        root_(document, *this) {
    fonts_.EnumerateFamilies();
    tagsOn = tags;
    paint_.tagsOn = tags;
    width = 620;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LayoutCanvas::OnPaint, this);
    root_.EnsureLaidOut();
  }
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    auto table = std::make_unique<PVDisplayLayout>(root, paint_, *this, document);
    layout = table.get();
    return table;
  }
  void InvalidateDocRect(const PVDocRect& rect) override {
    pvInvalidateDocRect(this, dirty, rect, paint_.scrollX, paint_.scrollY);
  }
  PVLayoutRoot& Root() { return root_; }

  PVDisplayLayout* layout = nullptr;
  PVDirtyRegion dirty;
  int paints = 0;

private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize size = GetClientSize();
    const PVDocRect client{0, 0, size.GetWidth(), size.GetHeight()};
    paint_.BeginPaint(dc, client);
    if (layout) layout->Paint(PVDocRect{paint_.scrollX, paint_.scrollY, client.width, client.height});
    paint_.EndPaint();
    dirty.Validate(client);
    ++paints;
  }

  PVWxFontCache fonts_;
  PVWxPaintDisplay paint_;
  PVDocumentLayoutRoot root_;
};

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
  Shown(const std::string& path, bool tags) : document(openDocument(path)) {
    wxInitAllImageHandlers();
    engine = std::make_unique<PVStyleEngine>(PVCssContext{document->GetDocType()}, docBookSheet());
    engine->LoadSheets(document.get(), 0);
    frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(660, 940));
    canvas = new LayoutCanvas(frame, *engine, document.get(), tags);
    frame->Show();
    canvas->Refresh();
    canvas->Update();
    // The toolkit draws at its own pace: wait for the first paint, then let
    // the drawing reach the screen the screenshot copies.
    for (int i = 0; i < 100 && canvas->paints == 0; ++i) {
      pvguitest::PumpEvents();
      wxMilliSleep(10);
    }
    for (int i = 0; i < 10; ++i) {
      pvguitest::PumpEvents();
      wxMilliSleep(20);
    }
  }
  ~Shown() {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  std::unique_ptr<PVDocument> document;
  std::unique_ptr<PVStyleEngine> engine;
  wxFrame* frame = nullptr;
  LayoutCanvas* canvas = nullptr;
};

const std::string kArticle = std::string(QN_TESTDATA) + "/layout/article.xml";

// Each view in a test of its own: a screenshot copies the screen, where a
// window shown after another one closed may not have arrived yet.
TEST(LayoutPaint, PaintsADocBookArticle) {
  Shown shown(kArticle, false);
  ASSERT_NE(shown.canvas->layout, nullptr);
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), 200);
  EXPECT_GT(shown.canvas->paints, 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-article")), 0.02);
}

TEST(LayoutPaint, PaintsADocBookArticleWithTags) {
  Shown shown(kArticle, true);
  ASSERT_NE(shown.canvas->layout, nullptr);
  EXPECT_GT(shown.canvas->paints, 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-article-tags")), 0.03);
  // The labels take room of their own: the same article is taller.
  const std::unique_ptr<PVDocument> document = openDocument(kArticle);
  PVStyleEngine engine(PVCssContext{document->GetDocType()}, docBookSheet());
  engine.LoadSheets(document.get(), 0);
  wxFrame* other = new wxFrame(nullptr, wxID_ANY, "normal");
  auto* normal = new LayoutCanvas(other, engine, document.get(), false);
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), normal->Root().GetTotalHeight());
  other->Destroy();
}

TEST(LayoutPaint, InvalidatedRectanglesWaitUntilTheNextPaint) {
  Shown shown(kArticle, false);
  LayoutCanvas& canvas = *shown.canvas;
  canvas.InvalidateDocRect(PVDocRect{10, 20, 100, 30});
  EXPECT_EQ(canvas.dirty.Bounds(), (PVDocRect{10, 20, 100, 30}));
  const int before = canvas.paints;
  canvas.Update();
  pvguitest::PumpEvents();
  EXPECT_GT(canvas.paints, before);
  EXPECT_TRUE(canvas.dirty.IsEmpty());
}

TEST(LayoutPaint, PaintsARealDocBookDocument) {
  // A reference page of Debian's man-db, DocBook in SGML.
  const std::string real = "/usr/share/doc/man-db/examples/manpage.example.sgml";
  if (!std::filesystem::exists(real)) GTEST_SKIP() << real << " is not installed";
  Shown shown(real, true);
  ASSERT_NE(shown.canvas->layout, nullptr);
  EXPECT_GT(shown.canvas->Root().GetTotalHeight(), 0);
  EXPECT_GT(inkOf(pvguitest::SaveScreenshot(*shown.frame, "layout-manpage-example-tags")), 0.005);
}

}  // namespace
