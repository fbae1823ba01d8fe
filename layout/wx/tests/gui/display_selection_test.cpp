// Clicks that select in a display window, painted as a person sees them: a
// picture selected as a framed box, a title's line from the selection
// margin.
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace {

class DisplaySelectionTest : public ::testing::Test {
protected:
  void Open(const std::string& document, const std::string& sheet) {
    editor_.SetDocument(openDocument(document).release());
    frame_ = new wxFrame(nullptr, wxID_ANY, "selection", wxDefaultPosition, wxSize(640, 480));
    window_ = new PVWxDisplayWindow(frame_);
    auto display = std::make_unique<PVDocDisplay>(window_->GetSurface(),
                                                  pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet));
    display_ = display.get();
    window_->SetDisplay(display_);
    frame_->Show();
    pvguitest::PumpEvents();
    editor_.SetMainDisplay(std::move(display));
    Settle();
  }
  void TearDown() override {
    if (!frame_) return;
    window_->SetDisplay(nullptr);
    editor_.SetMainDisplay(nullptr);
    frame_->Destroy();
    pvguitest::PumpEvents();
  }

  void Settle() { pvguitest::WaitUntilPainted(*frame_); }

  void Click(int x, int y) {
    for (const auto& [type, down] : {std::pair{wxEVT_LEFT_DOWN, true}, std::pair{wxEVT_LEFT_UP, false}}) {
      wxMouseEvent event(type);
      event.m_x = x, event.m_y = y;
      event.m_leftDown = down;
      event.SetEventObject(window_);
      window_->GetEventHandler()->ProcessEvent(event);
    }
  }

  // The window's content as the window paints it, written beside the
  // screen grab of the frame; the painted picture is read back.
  wxImage Picture(const std::string& name) {
    const std::string screen = pvguitest::SaveScreenshot(*frame_, name + "-screen");
    const wxSize size = window_->GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
      wxMemoryDC dc(bitmap);
      window_->PaintTo(dc, wxRect(size));
    }
    if (!screen.empty())
      bitmap.SaveFile(std::filesystem::path(screen).replace_filename(name + ".png").string(), wxBITMAP_TYPE_PNG);
    return bitmap.ConvertToImage();
  }

  // The first client x on a row whose hit has a kind.
  int XOfHit(PVInt32 kind, int y) {
    for (int x = 0; x < window_->GetClientSize().x; ++x)
      if (display_->GetLayoutRoot()->HitTest(x + display_->GetScrollX(), y + display_->GetScrollY(), false).info.kind ==
          kind)
        return x;
    return -1;
  }

  RecordedUi ui_;
  PVDocEditor editor_;
  wxFrame* frame_ = nullptr;
  PVWxDisplayWindow* window_ = nullptr;
  PVDocDisplay* display_ = nullptr;  // the editor's
};

bool isBlack(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) < 40 && image.GetGreen(x, y) < 40 && image.GetBlue(x, y) < 40;
}

// The picture that cannot be loaded keeps its place as an empty frame; a
// click on it frames it 2 pixels outside that place.
TEST_F(DisplaySelectionTest, AClickOnAPictureFramesIt) {
  Open(std::string(QN_TESTDATA) + "/valid/xhtml.xml", "xhtml1-strict.css");
  PVNode* img = nullptr;
  for (PVNode* n = editor_.GetDocument()->GetRoot(); n && !img; n = n->NextInDocOrder())
    if (editor_.IsHtmlImg(n)) img = n;
  ASSERT_NE(img, nullptr);
  PVCaretPoint at;
  ASSERT_TRUE(display_->GetCaretPoint(img, 0, false, nullptr, &at));
  Click(at.x + 5 - display_->GetScrollX(), at.y + at.height / 2 - display_->GetScrollY());
  const PVCaretPos* selection = editor_.GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetContainer(), img->GetParent());
  EXPECT_EQ(selection->GetStart(), img->GetAnchor());
  ASSERT_EQ(display_->GetSelectionRects().size(), 1u);
  const PVDocRect frame = display_->GetSelectionRects()[0];
  Settle();
  const wxImage picture = Picture("display-picture-selected");
  ASSERT_TRUE(picture.IsOk());
  // The frame's left edge runs down beside the picture, clear of its place.
  const int x = frame.left - display_->GetScrollX(), y = frame.top + frame.height / 2 - display_->GetScrollY();
  EXPECT_TRUE(isBlack(picture, x, y) || isBlack(picture, x + 1, y)) << x << "," << y;
  EXPECT_FALSE(isBlack(picture, x - 3, y));
}

// A click in the margin beside the title selects the title's text, shown
// over the title's line only.
TEST_F(DisplaySelectionTest, AMarginClickSelectsTheTitlesLine) {
  Open(styleData("docbook.xml"), "docbookx.css");
  PVNode* title = editor_.GetDocument()->GetRoot()->GetFirstChild();
  while (title && !title->IsElement()) title = title->GetNext();
  title = title ? title->GetFirstChild() : nullptr;
  while (title && !title->IsElement()) title = title->GetNext();
  ASSERT_NE(title, nullptr);
  PVCaretPoint at;
  ASSERT_TRUE(display_->GetCaretPoint(title, 0, true, nullptr, &at));
  const int y = at.y + at.height / 2 - display_->GetScrollY();
  const int x = XOfHit(kHitLeftOfLine, y);
  ASSERT_GE(x, 0);
  Click(x, y);
  const PVCaretPos* selection = editor_.GetSelection();
  EXPECT_EQ(selection->GetContainer(), title);
  EXPECT_EQ(selection->GetEnd(), title->GetLength());
  Settle();
  const wxImage picture = Picture("display-margin-title");
  ASSERT_TRUE(picture.IsOk());
  // The highlight tints the title's line and nothing below it.
  const auto tinted = [&](int row) {
    int n = 0;
    for (int px = 0; px < picture.GetWidth(); ++px)
      n += picture.GetBlue(px, row) > picture.GetRed(px, row) + 30;
    return n;
  };
  EXPECT_GT(tinted(y), 20);
  EXPECT_EQ(tinted(y + at.height + 30), 0);
}

}  // namespace
