// Form objects painted through the toolkit surface: a window of the test
// kinds in design mode at two zooms, and the surface's pixels in memory.
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkview.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace {

// Draws test objects on two kinds of surface: on screen through LarkWxFormWindow in a shown frame,
// and in memory through LarkWxMemoryDC, where single pixels can be read back. Scene builds the
// objects by hand, paintScene clears a surface, draws the view and finishes it, and pixelAt
// samples the result, so pixels are read after Finish. The zoom lives in the view's settings,
// which lets one scene serve both sizes. The stacking, blit and cursor tests do without that
// scene.
constexpr LarkColor kRed = LarkRGB(255, 0, 0);
constexpr LarkColor kGreen = LarkRGB(0, 160, 0);
constexpr LarkColor kYellow = LarkRGB(255, 255, 0);
constexpr LarkColor kWhite = LarkRGB(255, 255, 255);

// The scene: a box, a box turned by 30 degrees, two anchored boxes with a
// connector between them, and a group of two boxes; the anchored pair selected.
struct Scene {
  Scene() {
    view.designMode = true;
    LarkTestBox* plain = view.AddBox({20, 20, 120, 70});
    plain->m_clrBack = kYellow;
    plain->m_strCaption = "Box";
    LarkTestBox* turned = view.AddBox({160, 20, 260, 70}, 0, 30);
    turned->m_clrBack = kGreen;
    // The second argument of AddBox is a bit set of anchor positions: 5 and 8 for this box, 7 and
    // 4 for the right one.
    left = view.AddBox({20, 120, 80, 170}, 1u << 5 | 1u << 8);
    right = view.AddBox({180, 120, 240, 170}, 1u << 7 | 1u << 4);
    right->m_clrBack = LarkRGB(200, 220, 255);
    // The ends start two pixels off the facing box edges, x 82 against 80 and 178 against 180,
    // with y near the boxes' middle at 145. Reconnect snaps them to the anchors, which is why the
    // pixel test finds the line at y 145.
    line = view.AddConnector({82, 146, 178, 147});
    line->m_connection.Reconnect(false);
    line->m_clrFore = kRed;
    for (int i = 0; i < 2; ++i) {
      LarkTestBox* member = view.AddBox({20 + i * 70, 210, 80 + i * 70, 250});
      member->m_nGroupID = 1;
      member->m_nHatchStyle = 4;
      // Both members carry the group number, but the first alone holds the group info. Its
      // rectangle is the union of the members, 20 to 80 and 90 to 150 across, so it changes
      // together with the coordinates above.
      if (i == 0) {
        member->m_pGroupInfo = LarkNewGroupInfo();
        member->m_pGroupInfo->SetView(&view);
        member->m_pGroupInfo->m_nGroupID = 1;
        member->m_pGroupInfo->m_rect = {20, 210, 150, 250};
      }
    }
    view.selection = {left, right};
    left->OnSelect(true);
    right->OnSelect(false);
  }
  LarkTestView view;
  LarkTestBox* left;
  LarkTestBox* right;
  LarkTestConnector* line;
};

LarkColor pixelAt(wxBitmap& bitmap, int x, int y) {
  const wxImage image = bitmap.ConvertToImage();
  return LarkRGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The scene drawn into a memory bitmap of the size.
void paintScene(Scene& scene, LarkWxMemoryDC& surface, LarkSize size) {
  surface.FillRect({0, 0, size.cx, size.cy}, kWhite);
  LarkDrawObjects(scene.view, surface);
  surface.Finish();
}

TEST(FormViewPainting, TheTestKindsInDesignModeAtOneAndTwoHundredPerCent) {
  Scene scene;
  // The frame is on the heap because wxWidgets deletes top-level windows itself: Destroy queues
  // the deletion, and PumpEvents lets it happen while the scene that the window draws from is
  // still alive.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Form objects", wxDefaultPosition, wxSize(620, 620));
  auto* window = new LarkWxFormWindow(frame, scene.view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window, "forms_view_100").empty());
  scene.view.settings.zoom = 200;
  window->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*window, "forms_view_200").empty());
  window->ShowCursor(kLarkCursorSizeAll);
  EXPECT_TRUE(window->GetCursor().IsOk());
  frame->Destroy();
  pvguitest::PumpEvents();
}

// Index 0 of the object list is the frontmost object: the window paints it
// last, over the objects behind it, as the run view does.
TEST(FormViewPainting, TheFirstObjectOfTheListShowsInFrontOfTheOthers) {
  LarkTestView view;
  LarkTestBox* front = view.AddBox({20, 20, 100, 80});
  front->m_clrBack = kRed;
  LarkTestBox* behind = view.AddBox({60, 50, 160, 120});
  behind->m_clrBack = kYellow;
  ASSERT_EQ(view.GetObjectAt(0), front);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Overlapping objects", wxDefaultPosition, wxSize(240, 200));
  auto* window = new LarkWxFormWindow(frame, view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  const std::string shot = pvguitest::SaveScreenshot(*window, "forms_view_front_object");
  ASSERT_FALSE(shot.empty());
  wxImage image;
  ASSERT_TRUE(image.LoadFile(shot));
  const auto at = [&image](int x, int y) { return LarkRGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
  // The boxes share the area from (60, 50) to (100, 80), which holds this point; (40, 40) is in
  // the first box alone and (130, 100) in the second alone.
  EXPECT_EQ(at(80, 65), kRed) << "where both lie, the first of the list";
  EXPECT_EQ(at(40, 40), kRed);
  EXPECT_EQ(at(130, 100), kYellow) << "the one behind shows beside it";
  frame->Destroy();
  pvguitest::PumpEvents();
}

TEST(FormViewPainting, ThePixelsOfTheScene) {
  Scene scene;
  const LarkSize size{300, 280};
  LarkWxMemoryDC surface(size);
  paintScene(scene, surface, size);
  wxBitmap& bitmap = *surface.GetBitmap();
  EXPECT_EQ(pixelAt(bitmap, 70, 60), kYellow) << "the box's fill";
  EXPECT_EQ(pixelAt(bitmap, 20, 30), 0) << "its frame in the foreground colour";
  EXPECT_EQ(pixelAt(bitmap, 210, 45), kGreen) << "inside the turned box";
  // The turned box has its centre at (210, 45) and half sizes 50 and 25. This point is 47 left of
  // the centre and 22 above it; turned back by 30 degrees either way it falls outside, about 43
  // off in height or 52 in width.
  EXPECT_EQ(pixelAt(bitmap, 163, 23), kWhite) << "in its bounding box, outside its outline";
  EXPECT_EQ(pixelAt(bitmap, 130, 145), kRed) << "the connector between the anchors it snapped to";
  EXPECT_EQ(pixelAt(bitmap, 50, 144), LarkRGB(0, 0, 255)) << "the centre anchor marker's cross, blue";
  EXPECT_EQ(pixelAt(bitmap, 15, 115), LarkRGB(0, 255, 0)) << "the primary selection's handle, filled green";

  scene.view.settings.zoom = 200;
  const LarkSize twice{600, 560};
  LarkWxMemoryDC zoomed(twice);
  paintScene(scene, zoomed, twice);
  // Doubled, the plain box runs from (40, 40) to (240, 140): this point is (70, 60) times two, and
  // (30, 30) has dropped out of the box.
  EXPECT_EQ(pixelAt(*zoomed.GetBitmap(), 140, 120), kYellow) << "the box at twice the size";
  EXPECT_EQ(pixelAt(*zoomed.GetBitmap(), 30, 30), kWhite) << "inside it at 100 per cent, outside at 200";
  EXPECT_EQ(pixelAt(bitmap, 30, 30), kYellow);
}

TEST(FormViewPainting, BlitsPlainStretchedTiledAndTransparent) {
  LarkWxMemoryDC source({4, 4});
  source.FillRect({0, 0, 4, 4}, kRed);
  source.FillRect({0, 0, 2, 2}, kWhite);  // the transparent corner
  LarkWxMemoryDC target({20, 20});
  target.FillRect({0, 0, 20, 20}, kGreen);
  target.Blit({0, 0, 4, 4}, source, {0, 0});
  target.StretchBlit({8, 0, 16, 8}, source, {0, 0, 4, 4});
  // Tiles start at x 0, 4 and 8, and the last is cut at 10: (5, 11) is pixel (1, 1) of the second
  // tile, white, and (9, 13) is pixel (1, 3) of the third, red.
  target.TileBlit({0, 10, 10, 14}, source);
  // White source pixels are skipped while the rest is stretched twofold, so (13, 13) keeps the
  // green below and (18, 18) gets the red of source pixel (3, 3).
  target.TransparentBlit({12, 12, 20, 20}, source, {0, 0, 4, 4}, kWhite);
  wxBitmap& out = target.Finish();
  EXPECT_EQ(pixelAt(out, 1, 1), kWhite);
  EXPECT_EQ(pixelAt(out, 3, 3), kRed);
  EXPECT_EQ(pixelAt(out, 9, 1), kWhite) << "stretched: the corner twice the size";
  EXPECT_EQ(pixelAt(out, 11, 3), kWhite);
  EXPECT_EQ(pixelAt(out, 13, 5), kRed);
  EXPECT_EQ(pixelAt(out, 5, 11), kWhite) << "the second tile's corner";
  EXPECT_EQ(pixelAt(out, 9, 13), kRed);
  EXPECT_EQ(pixelAt(out, 5, 15), kGreen) << "nothing below the tiled band";
  EXPECT_EQ(pixelAt(out, 13, 13), kGreen) << "the transparent colour leaves the target";
  EXPECT_EQ(pixelAt(out, 18, 18), kRed);
}

TEST(FormViewPainting, EveryCursorNumberHasACursor) {
  for (PVInt32 id : {kLarkCursorArrow, kLarkCursorIBeam, kLarkCursorSizeNWSE, kLarkCursorSizeNESW, kLarkCursorSizeWE,
                     kLarkCursorSizeNS, kLarkCursorSizeAll, kLarkCursorConnect, kLarkCursorConnectHandle,
                     kLarkCursorRotated, 0})
    EXPECT_TRUE(LarkWxCursorFor(id).IsOk()) << id;
}

}  // namespace
