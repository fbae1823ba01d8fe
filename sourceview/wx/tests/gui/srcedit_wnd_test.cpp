// The source editor's window over a DocBook 4.5 article: line numbers,
// coloured tags, comments and entity references, a selection; pictures
// written for a person to look at, also after Page Down and after a
// horizontal scroll.
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/wx/srceditwnd.h"
#include "sourceview/wx/srceditwxsurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace {

// Builds 52 lines, which the tests address by number, counted from one: 1 to 5 open the article,
// nine sections of five lines fill 6 to 50, 51 is the long paragraph and 52 the end tag. Adding or
// removing a line here moves the numbers used in TagColour and in both tests.
std::u16string article() {
  std::u16string text =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      u"<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\"\n"
      u"  \"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n"
      u"<article id=\"top\" lang=\"en\">\n"
      u"  <title>Revision notes</title>\n";
  for (char16_t n = u'1'; n <= u'9'; ++n) {
    text += u"  <!-- section " + std::u16string(1, n) + u" -->\n";
    text += u"  <section id=\"s" + std::u16string(1, n) + u"\">\n";
    text += u"    <title>Part " + std::u16string(1, n) + u"</title>\n";
    text += u"    <para>Fish &amp; chips, &lt;b&gt; and <emphasis role=\"strong\">stress</emphasis>.</para>\n";
    text += u"  </section>\n";
  }
  text += u"  <para>" + std::u16string(30, u'x') + u" a long line that runs far past the window's right edge, "
          u"so that scrolling sideways has somewhere to go: " + std::u16string(60, u'y') + u"</para>\n";
  text += u"</article>";
  return text;
}

class SrcEditWndTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvBuildSourceColourTable({});
    buffer_.SetWrapMode(0);
    buffer_.SetLineNumbering(true);
    buffer_.RebuildColourTable();
    const std::u16string text = article();
    buffer_.SetText(text.data(), text.size());
    buffer_.Recolour();
    frame_ = new wxFrame(nullptr, wxID_ANY, "source", wxDefaultPosition, wxSize(640, 360));
    window_ = new SrcEditWnd(frame_, buffer_);
    frame_->Show();
    window_->SetFocus();
    pvguitest::PumpEvents();
    window_->SetEditorFont("DejaVu Sans Mono", 10);
    // The highlight shows while the window has the focus.
    wxFocusEvent focus(wxEVT_SET_FOCUS);
    // Handled at once, not queued, so the highlight doesn't hang on the desktop granting the
    // focus.
    window_->GetEventHandler()->ProcessEvent(focus);
  }
  void TearDown() override {
    // The frame takes its child window with it. wxWidgets deletes top-level windows later, from
    // the event loop, so events are pumped before the fixture and its buffer go.
    frame_->Destroy();
    pvguitest::PumpEvents();
  }

  // The window as it paints, and the screen's picture of it beside it.
  wxImage Picture(const std::string& name) {
    window_->SyncView();
    // The screenshot is a file to look at; the image returned comes from PaintTo, so the pixel
    // checks don't depend on what covers the window.
    EXPECT_FALSE(pvguitest::SaveScreenshot(*window_, name + "-screen").empty());
    const wxSize size = window_->GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
      // The inner block ends the DC's life, which frees the bitmap for saving and converting.
      wxMemoryDC dc(bitmap);
      window_->PaintTo(dc, wxRect(size));
    }
    const std::filesystem::path folder = QN_PRINT_OUT_DIR;
    std::filesystem::create_directories(folder);
    bitmap.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG);
    return bitmap.ConvertToImage();
  }

  // The pixels of a profile colour in a part of the picture.
  static long Count(const wxImage& image, SrcEditColour colour, int left = 0, int right = -1) {
    // All three parts must match exactly, so the blended edges of smoothed glyphs don't count. A
    // negative right means the full width.
    const wxColour c = SrcEditWxSurface::ToWx(colour);
    if (right < 0) right = image.GetWidth();
    long hits = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = left; x < right; ++x)
        hits += image.GetRed(x, y) == c.Red() && image.GetGreen(x, y) == c.Green() && image.GetBlue(x, y) == c.Blue();
    return hits;
  }

  SrcEditColour TagColour() {
    const std::vector<PVUInt8> attributes = buffer_.AttributesOf(*buffer_.LineAt(5), {});
    return buffer_.GetColourTable()[std::size_t(pvColourIndexOfAttribute(attributes[3]))];
  }

  SrcEditMarkupBuffer buffer_;
  wxFrame* frame_ = nullptr;
  SrcEditWnd* window_ = nullptr;
};

TEST_F(SrcEditWndTest, ShowsTheMarkupColouredWithLineNumbersAndASelection) {
  SrcEditCore& core = window_->Core();
  // The article's 52 lines make two-digit numbers, hence 2 + 2 character widths.
  EXPECT_EQ(core.TextOrigin(), 4 * window_->GetCharWidth()) << "two digits and two characters";
  core.SetSelection({7, 4, 9, 10});
  const wxImage image = Picture("srcedit-article");
  ASSERT_TRUE(image.IsOk());
  const SrcEditColour highlight = SrcEditWxSurface::FromWx(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  EXPECT_GT(Count(image, highlight), 0);
  EXPECT_GT(Count(image, TagColour(), core.TextOrigin()), 0) << "tags in their colour";
  const SrcEditColour background = buffer_.GetColourProfile().background;
  // Asks for more than 100 background pixels a row on average: over 30000 at a height of 300.
  EXPECT_GT(Count(image, background, core.TextOrigin()), image.GetHeight() * 100);
}

TEST_F(SrcEditWndTest, PageDownAndSidewaysScrollingRepaintTheView) {
  SrcEditCore& core = window_->Core();
  const wxImage first = Picture("srcedit-top");
  ASSERT_EQ(core.MovePageDown(), 0);
  EXPECT_GT(core.TopRowNumber(), 1);
  const wxImage paged = Picture("srcedit-page-down");
  // The first byte is the red part of the top left pixel; a picture left black would have zero
  // there.
  EXPECT_NE(first.GetData()[0], 0);
  EXPECT_FALSE(std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                          paged.GetData()));

  // An empty selection at the start of the long line, set before the first of the two pictures so
  // that the sideways scroll is what separates them.
  core.SetSelection({51, 0, 51, 0});
  EXPECT_GT(core.HorizontalExtent(), core.ClientWidth());
  const wxImage before = Picture("srcedit-long-line");
  EXPECT_GT(core.ScrollPixels(200), 0);
  const wxImage scrolled = Picture("srcedit-scrolled");
  // The margin keeps its place and its numbers; the text moved.
  bool marginSame = true, textSame = true;
  for (int y = 0; y < scrolled.GetHeight(); ++y)
    for (int x = 0; x < scrolled.GetWidth(); ++x) {
      // Each pixel goes to one flag by its side of the text origin, and a single difference clears
      // that flag for good.
      const bool same = scrolled.GetRed(x, y) == before.GetRed(x, y) && scrolled.GetBlue(x, y) == before.GetBlue(x, y);
      (x < core.TextOrigin() ? marginSame : textSame) &= same;
    }
  EXPECT_TRUE(marginSame);
  EXPECT_FALSE(textSame);
}

}  // namespace
