// Selecting and moving with the X server's own pointer in a design view's
// window: a band drawn from empty space selects the objects inside it, a
// drag moves them together as one undo step, a drag with Ctrl held drops a
// copy, and a band drawn with Alt zooms into it; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace {

constexpr PVUInt32 kMouseFrameTool = 60451;

class MouseWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    view_.SetGridOptions(0);
    ASSERT_TRUE(host_.Open(view_, "Mouse", {wxDefaultPosition, wxSize(420, 320)}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  CLarkOb* Make(LarkPoint centre) {
    EXPECT_TRUE(view_.CreateObjectAt(centre, kMouseFrameTool, true));
    return view_.GetCurrentObject();
  }
  bool Drag(LarkPoint from, LarkPoint to, const std::function<bool()>& done) {
    return pvpointer::Drag(host_.OnScreen(from), host_.OnScreen(to), done);
  }
  static LarkRect RectOf(const CLarkOb* object) { return object->GetDrawRect(nullptr); }

  PVHeadlessUserInterface ui_{false};
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

TEST_F(MouseWindow, ABandSelectsTwoObjectsADragMovesThemAndCtrlDropsACopy) {
  CLarkOb* left = Make({70, 60});
  CLarkOb* right = Make({170, 60});
  CLarkOb* below = Make({120, 200});
  view_.ClearSelection(false);
  const LarkRect l = RectOf(left), r = RectOf(right);

  // From empty space above and left of both, past their far corners: the third stays out.
  ASSERT_TRUE(Drag({l.left - 8, l.top - 8}, {r.right + 8, r.bottom + 8}, [&] { return view_.HasMultiSelection(); }));
  EXPECT_EQ(view_.GetSelection().size(), 2u);
  EXPECT_TRUE(left->IsMarkedSelected() && right->IsMarkedSelected());
  EXPECT_FALSE(below->IsMarkedSelected());
  EXPECT_FALSE(host_.Shot("mouse_band_selects_two").empty());

  const std::size_t steps = view_.GetUndoListSize();
  ASSERT_TRUE(Drag(l.Center(), {l.Center().x + 30, l.Center().y + 40}, [&] { return RectOf(left) != l; }));
  EXPECT_EQ(RectOf(left).left - l.left, RectOf(right).left - r.left) << "the two moved together";
  EXPECT_EQ(RectOf(left).top - l.top, RectOf(right).top - r.top);
  EXPECT_GT(RectOf(left).top, l.top);
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);
  EXPECT_LE(view_.GetUndoListSize(), steps + 1) << "one step for the move";
  EXPECT_FALSE(host_.Shot("mouse_selection_moved").empty());

  // A click beside the selection picks the object under the pointer: a
  // transparent frame by its border, its middle lets presses through.
  const LarkRect b = RectOf(below);
  const LarkPoint border{b.left + 2, b.Center().y};
  const wxPoint at = host_.OnScreen(border);
  ASSERT_TRUE(pvpointer::Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 click 1",
                             [&] { return view_.GetCurrentObject() == below && !view_.HasMultiSelection(); }));

  const std::size_t count = view_.Objects().GetCount();
  // Past the double-click time, so that the next press is a press of its own.
  ASSERT_TRUE(pvpointer::Run("sleep 1 keydown ctrl"));
  const bool copied = Drag(border, {border.x + 120, border.y}, [&] {
    return view_.Objects().GetCount() == count + 1;
  });
  ASSERT_TRUE(pvpointer::Run("keyup ctrl"));
  ASSERT_TRUE(copied);
  EXPECT_EQ(RectOf(below), b) << "the dragged object stays";
  CLarkOb* copy = view_.GetCurrentObject();
  ASSERT_NE(copy, below);
  EXPECT_GT(RectOf(copy).left, b.left + 100) << "the copy at the drop";
  EXPECT_FALSE(below->IsMarkedSelected());
  EXPECT_FALSE(host_.Shot("mouse_ctrl_drag_copy").empty());
}

TEST_F(MouseWindow, AnAltBandOverAQuarterOfTheWindowZoomsFourTimes) {
  CLarkViewOb* form = view_.GetViewObject();
  form->m_nScrollBars = 1;
  form->m_nScrollWidth = 2000;
  form->m_nScrollHeight = 2000;
  // Under the band, where the zoomed window shows it.
  Make({150, 110});
  const LarkSize client = view_.GetClientSize();
  // On the grid, where the zoomed scroll position lands.
  const LarkPoint corner{100, 70};
  ASSERT_TRUE(pvpointer::Run("keydown alt"));
  // The band takes in the pixel under the pointer where it is let go.
  const bool zoomed = Drag(corner, {corner.x + client.cx / 4 - 1, corner.y + client.cy / 4 - 1},
                           [&] { return view_.GetZoom() != 100; });
  ASSERT_TRUE(pvpointer::Run("keyup alt"));
  ASSERT_TRUE(zoomed);
  EXPECT_EQ(view_.GetZoom(), 400);
  EXPECT_EQ(host_.design->GetScrollPosition(), (LarkPoint{corner.x * 4, corner.y * 4})) << "the band's corner at the window's";
  EXPECT_FALSE(host_.Shot("mouse_alt_band_zoom").empty());
}

}  // namespace
