// The flat bar's art and hot tracking in a real window.
#include "forms/framework/wx/bars/toolbarex.h"
#include "forms/framework/wx/bars/toolbarexart.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Draws single buttons and separators through the bar's art into bitmaps and compares chosen
// pixels with the system colours, and sends mouse moves to follow the hot button. The art takes
// its look from the bar's state, so a test sets the checked, enabled, hot or flat state first and
// draws afterwards. OwnerDrawnBar answers the custom draw stages and records them, which shows
// when the art asks the bar. Most pictures start out filled with kUnpainted, so a pixel still in
// that colour was left alone by the art.
constexpr int kFirst = 40001, kSecond = 40002, kThird = 40003;
const wxColour kUnpainted(255, 0, 255);
const wxColour kImage(200, 0, 0);
const wxColour kOwner(0, 0, 200);

wxBitmap solidImage() {
  wxImage image(16, 15);
  image.SetRGB(wxRect(0, 0, 16, 15), kImage.Red(), kImage.Green(), kImage.Blue());
  // Without a mask InitAlpha makes the whole picture opaque, so each of its 16 x 15 pixels shows
  // in the image colour.
  image.InitAlpha();
  return wxBitmap(image);
}

// A bar that paints the second button itself.
class OwnerDrawnBar : public CToolBarEx {
public:
  using CToolBarEx::CToolBarEx;
  std::vector<PVUInt32> stages;
  std::intptr_t OnCustomDraw(CToolBarCustomDraw& record, wxDC& dc) override {
    stages.push_back(record.drawStage);
    // This answer asks for a call for each item; without it the second button would not get its
    // own stage.
    if (record.drawStage == larkcd::kPrePaint) return larkcd::kNotifyItemDraw;
    if (record.drawStage == larkcd::kItemPrePaint && record.itemId == kSecond) {
      coolwx::FillRect(dc, coolwx::ToWx(record.item), kOwner);
      // The bar has painted the item itself, so the art must add neither frame nor image.
      return larkcd::kSkipDefault;
    }
    return larkcd::kDoDefault;
  }
};

struct FlatToolBar : ::testing::Test {
  FlatToolBar() {
    frame = new wxFrame(nullptr, wxID_ANY, "Bars", wxPoint(10, 10), wxSize(300, 120));
    bar = new OwnerDrawnBar(frame, wxID_ANY);
    bar->SetImages({solidImage(), solidImage(), solidImage()});
    // The indices the tests use: 0 the first button, 1 a separator of 8 pixels, 2 one of 40, 3 the
    // second button, 4 the third.
    const std::vector<LarkToolBarButton> buttons{LarkCommandButton(kFirst, 0), LarkSeparatorButton(0, 8),
                                                 LarkSeparatorButton(0, 40), LarkCommandButton(kSecond, 1),
                                                 LarkCommandButton(kThird, 2)};
    bar->SetButtons(buttons);
    bar->SetPosition(wxPoint(0, 0));
    frame->Show();
  }
  ~FlatToolBar() override {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  CToolBarExArt& Art() { return *static_cast<CToolBarExArt*>(bar->GetArtProvider()); }
  // The button drawn alone by the art into a fresh picture.
  wxImage Draw(int index) { return Draw(index, Art()); }
  // The button is drawn at the origin whatever its place on the bar, so pixel positions in the
  // tests count from the button's own corner.
  wxImage Draw(int index, wxAuiToolBarArt& art) {
    wxAuiToolBarItem& item = *bar->FindToolByIndex(index);
    const wxRect rect(wxPoint(0, 0), bar->GetButtonRect(std::size_t(index)).GetSize());
    wxBitmap bitmap(rect.GetSize());
    wxMemoryDC dc(bitmap);
    coolwx::FillRect(dc, rect, kUnpainted);
    art.DrawButton(dc, bar, item, rect);
    // The bitmap has to leave the DC before it is read as an image.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }
  // The move goes straight to the bar's handler and the real pointer stays where it is, so the
  // tests don't depend on where the window lies.
  void MouseAt(const wxPoint& point) {
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(point);
    move.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(move);
  }
  // A point 5 pixels in from the top left corner, which is enough to be inside the button.
  wxPoint CentreOf(int index) { return bar->GetButtonRect(std::size_t(index)).GetPosition() + wxPoint(5, 5); }
  wxFrame* frame;
  OwnerDrawnBar* bar;
};

// A pixel against a colour at the precision of the screen's pictures,
// which may keep fewer bits a channel.
bool isNear(const wxImage& image, int x, int y, const wxColour& colour) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return false;
  // A channel may be off by 4 either way: 200 matches 196 to 204.
  return std::abs(image.GetRed(x, y) - colour.Red()) <= 4 && std::abs(image.GetGreen(x, y) - colour.Green()) <= 4 &&
         std::abs(image.GetBlue(x, y) - colour.Blue()) <= 4;
}
testing::AssertionResult Near(const wxImage& image, int x, int y, const wxColour& colour) {
  if (isNear(image, x, y, colour)) return testing::AssertionSuccess();
  const wxColour found(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                     << found.GetAsString(wxC2S_HTML_SYNTAX) << ", not "
                                     << colour.GetAsString(wxC2S_HTML_SYNTAX);
}

TEST_F(FlatToolBar, NarrowSeparatorsAreEtchedAndWideOnesHoldThePlace) {
  EXPECT_EQ(bar->FindToolByIndex(1)->GetKind(), wxITEM_SEPARATOR);
  EXPECT_NE(bar->FindToolByIndex(2)->GetKind(), wxITEM_SEPARATOR) << "a spacer, which the bar does not draw";
  EXPECT_EQ(bar->FindToolByIndex(2)->GetSpacerPixels(), 40);
  EXPECT_EQ(bar->GetButtonRect(1).width, 8);
  EXPECT_EQ(bar->GetButtonRect(3).x - bar->GetButtonRect(2).x, 40);
  // At 8 pixels the line is shadow at x 3 and highlight at x 4. At 40 the same places, x 19 and
  // 20, must show neither colour, as the art draws nothing there.
  for (const int width : {8, 40}) {
    wxBitmap bitmap(width, 22);
    wxMemoryDC dc(bitmap);
    coolwx::FillRect(dc, wxRect(0, 0, width, 22), kUnpainted);
    Art().DrawSeparator(dc, bar, wxRect(0, 0, width, 22));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    SCOPED_TRACE(width);
    EXPECT_EQ(isNear(image, width / 2 - 1, 10, coolwx::Shadow()), width == 8);
    EXPECT_EQ(isNear(image, width / 2, 10, coolwx::Highlight()), width == 8);
    EXPECT_TRUE(Near(image, 0, 10, kUnpainted));
  }
}

TEST_F(FlatToolBar, ACheckedButtonIsSunkenUnderTheMouseAndLightAwayFromIt) {
  ASSERT_NE(coolwx::Face(), coolwx::Highlight());
  // In themes where the light colour equals the face colour the highlight stands in for it. The
  // assertion above makes sure the two backgrounds can be told apart.
  const wxColour light = coolwx::Light3D() == coolwx::Face() ? coolwx::Highlight() : coolwx::Light3D();
  bar->ToggleTool(kFirst, true);
  wxAuiToolBarItem& item = *bar->FindToolByIndex(0);
  // The bit is set on the item itself, so the art sees a checked button whatever ToggleTool does
  // for an item of this kind.
  item.SetState(item.GetState() | wxAUI_BUTTON_STATE_CHECKED);
  const wxImage away = Draw(0);
  EXPECT_TRUE(Near(away, 0, 0, coolwx::Shadow())) << "sunken";
  EXPECT_TRUE(Near(away, 1, 1, coolwx::Face())) << "the inner face frame";
  // Shifted by one, the image covers rows 4 to 18, so row 19 shows the button's background.
  EXPECT_TRUE(Near(away, 2, 19, light)) << "on the light colour";

  MouseAt(CentreOf(0));
  ASSERT_EQ(bar->GetHotButton(), 0);
  const wxImage under = Draw(0);
  EXPECT_TRUE(Near(under, 0, 0, coolwx::Shadow()));
  EXPECT_TRUE(Near(under, 2, 19, coolwx::Face())) << "on the face colour";
  EXPECT_TRUE(Near(under, 4 + 1, 4 + 1, kImage)) << "the image one pixel down and right";
}

TEST_F(FlatToolBar, ADisabledButtonIsEmbossedAndNeverHot) {
  bar->EnableTool(kThird, false);
  MouseAt(CentreOf(4));
  EXPECT_EQ(bar->GetHotButton(), -1);
  const wxImage image = Draw(4);
  EXPECT_TRUE(Near(image, 0, 0, coolwx::Face())) << "no frame at all";
  EXPECT_TRUE(Near(image, 5, 5, coolwx::Shadow())) << "the image's shape in shadow";
  // The image lies at 3, 3 and its highlight copy at 4, 4. Pixel 19, 18 is the copy's last corner,
  // which the shadow shape does not reach.
  EXPECT_TRUE(Near(image, 3 + 16, 3 + 15, coolwx::Highlight())) << "and in highlight a pixel down and right";
  // An enabled button at rest has its face frame; under the mouse the raised one.
  MouseAt(CentreOf(3));
  EXPECT_EQ(bar->GetHotButton(), 3);
  EXPECT_TRUE(Near(Draw(0), 0, 0, coolwx::Face()));
}

TEST_F(FlatToolBar, TheOwnerPaintsTheButtonsItSkips) {
  const wxSize size = bar->GetClientSize();
  wxBitmap bitmap(size);
  wxMemoryDC dc(bitmap);
  // The background comes first because its pre-paint stage is where the bar asks for the item
  // stages. The exact lists of stages also need a bar not yet painted on screen, so no events are
  // pumped in this test.
  Art().DrawBackground(dc, bar, wxRect(size));
  ASSERT_EQ(bar->stages, std::vector<PVUInt32>{larkcd::kPrePaint});
  const wxRect second = bar->GetButtonRect(3);
  Art().DrawButton(dc, bar, *bar->FindToolByIndex(3), second);
  Art().DrawButton(dc, bar, *bar->FindToolByIndex(4), bar->GetButtonRect(4));
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_TRUE(Near(image, second.x + 1, second.y + 1, kOwner));
  // This point lies well inside the 16 x 15 image, so it would be red had the art gone on to draw
  // it.
  EXPECT_TRUE(Near(image, second.x + 8, second.y + 8, kOwner)) << "no image over the owner's painting";
  const wxRect third = bar->GetButtonRect(4);
  EXPECT_TRUE(Near(image, third.x + 8, third.y + 8, kImage));
  EXPECT_EQ(bar->stages, (std::vector<PVUInt32>{larkcd::kPrePaint, larkcd::kItemPrePaint, larkcd::kItemPrePaint}));
}

TEST_F(FlatToolBar, FlatOffLooksLikeAPlainBar) {
  EXPECT_EQ(Art().GetElementSize(wxAUI_TBART_GRIPPER_SIZE), 12);
  EXPECT_TRUE(Near(Draw(0), 2, 20, coolwx::Face()));
  bar->SetFlat(false);
  EXPECT_NE(Art().GetElementSize(wxAUI_TBART_GRIPPER_SIZE), 12);
  wxAuiDefaultToolBarArt plain;
  EXPECT_EQ(Art().GetElementSize(wxAUI_TBART_SEPARATOR_SIZE), plain.GetElementSize(wxAUI_TBART_SEPARATOR_SIZE));
  const wxImage ours = Draw(0);
  const wxImage theirs = Draw(0, plain);
  // The comparison below runs over 3 bytes a pixel for the length of our picture, so both must
  // have the same size.
  ASSERT_EQ(ours.GetSize(), theirs.GetSize());
  EXPECT_TRUE(std::equal(ours.GetData(), ours.GetData() + 3 * ours.GetWidth() * ours.GetHeight(), theirs.GetData()))
      << "painted as the toolkit's own art paints it";
  MouseAt(CentreOf(0));
  EXPECT_EQ(bar->GetHotButton(), -1) << "no hot tracking of our own";
}

TEST_F(FlatToolBar, TheHotFrameGoesSoonAfterTheMouseLeaves) {
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "flat-toolbar").empty());
  const wxRect screen = bar->GetScreenRect();
  // With the real pointer over the bar the button could rightly stay hot, and the wait below would
  // prove nothing.
  if (screen.Contains(wxGetMousePosition())) GTEST_SKIP() << "the pointer rests over the bar";
  // A move over the button reaches the bar; the pointer itself is elsewhere.
  MouseAt(CentreOf(0));
  ASSERT_EQ(bar->GetHotButton(), 0);
  // The test sends no leave event; the bar has to notice by itself that the pointer is not there.
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return bar->GetHotButton() == -1; }));
}

}  // namespace
