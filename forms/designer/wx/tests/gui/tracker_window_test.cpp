// Drawing objects with a tool and moving them in a design view's window,
// with the X server's own pointer: a click makes a default-size button
// centred on it, a drag one of the dragged size, the tool goes back to
// Select, and a move on the grid lands on it; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr PVUInt32 kButtonTool = 60454;
constexpr PVUInt32 kFrameTool = 60451;

// The frame's current tool, which the view sets back to Select.
class ToolFrame : public ILarkDesignFrame {
public:
  PVUInt32 GetCurrentTool() const override { return tool; }
  // Only the Select command has an effect here; other ids are dropped. The tests read the tool to
  // learn that the view has finished drawing.
  void SendCommand(PVUInt32 id) override {
    if (id == kCmdSelectTool) tool = id;
  }
  // Handled at once and not queued, so the tool has changed by the time the view's call returns.
  void PostCommand(PVUInt32 id) override { SendCommand(id); }
  void PostClose() override {}
  void OnViewReady(CLarkView&) override {}
  void RefreshSelectionDisplay() override {}
  void InvalidateRulers() override {}
  CLarkFrameOb* GetFrameOb() const override { return nullptr; }
  bool IsActiveView(const CLarkView&) const override { return true; }
  bool IsModified() const override { return false; }
  bool HasScriptEditor() const override { return false; }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  // Public because the tests pick a tool by writing it directly before they press the pointer.
  PVUInt32 tool = kCmdSelectTool;
};

class TrackerWindow : public ::testing::Test {
protected:
  void SetUp() override {
    // GoogleTest runs TearDown even after this skip, with host_ not yet opened.
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    view_.SetDesignFrame(&toolFrame_);
    ASSERT_TRUE(host_.Open(view_, "Tracker", {wxDefaultPosition, wxSize(420, 320)}));
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  void Grid(PVInt32 step, bool snap) {
    // The step goes into both 16-bit halves, one for each direction: 8 becomes 8 + 8 * 65536 =
    // 524296. It must therefore fit in 16 bits.
    view_.SetGridStep(PVUInt32(step) | PVUInt32(step) << 16);
    view_.SetSnap(snap);
  }
  // The kind's rectangle before it is drawn.
  LarkRect DefaultRect(PVUInt32 tool) {
    // The probe is discarded once measured, so it does not count among the view's objects that the
    // tests wait for afterwards.
    CLarkOb* probe = view_.CreateObjectForCommand(tool);
    probe->Create(&view_, nullptr, true);
    const LarkRect rect = probe->GetDrawRect(nullptr);
    probe->Discard();
    return rect;
  }
  // The count is the total expected after the click, not the number added: the second click of a
  // test passes 2.
  bool Click(LarkPoint client, std::size_t objects) {
    const wxPoint at = host_.OnScreen(client);
    return pvpointer::Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 click 1",
                          [&] { return view_.Objects().GetCount() == objects; });
  }
  static LarkRect RectOf(const CLarkOb* object) { return object->GetDrawRect(nullptr); }

  PVHeadlessUserInterface ui_{false};
  ToolFrame toolFrame_;
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
};

TEST_F(TrackerWindow, AClickWithTheButtonToolMakesADefaultButtonCentredOnItAndSnapped) {
  Grid(8, true);
  const LarkRect defaults = DefaultRect(kButtonTool);
  toolFrame_.tool = kButtonTool;
  ASSERT_TRUE(Click({150, 120}, 1));
  const CLarkOb* button = view_.Objects()[0];
  // Only the top-left corner is snapped; the right and bottom follow from the default size, which
  // stays unrounded. A width of 76, for instance, would give 150 - 38 = 112, already a multiple of
  // 8.
  const PVInt32 left = LarkSnapToGrid(150 - defaults.Width() / 2, 8);
  const PVInt32 top = LarkSnapToGrid(120 - defaults.Height() / 2, 8);
  EXPECT_EQ(RectOf(button), (LarkRect{left, top, left + defaults.Width(), top + defaults.Height()}));
  EXPECT_EQ(toolFrame_.tool, ILarkDesignFrame::kCmdSelectTool) << "the tool is Select again";
  EXPECT_EQ(view_.GetCurrentObject(), button);
  EXPECT_FALSE(host_.Shot("tracker_click_button").empty());

  // The first click set the tool back to Select, so it has to be chosen again.
  toolFrame_.tool = kButtonTool;
  ASSERT_TRUE(Click({4, 4}, 2));
  // Near the top-left the centred rectangle starts at 0, and the page's margins hold it inside.
  const LarkRect corner = RectOf(view_.GetCurrentObject());
  const LarkRect page = view_.GetPageRect(true);
  EXPECT_EQ(corner.left, std::max(0, page.left));
  EXPECT_EQ(corner.top, std::max(0, page.top));
}

TEST_F(TrackerWindow, ADragWithTheButtonToolMakesAButtonOfTheDraggedSize) {
  // Snapping is off, so the edges can be compared with the pointer's own positions instead of
  // multiples of 8.
  Grid(8, false);
  toolFrame_.tool = kButtonTool;
  // Waits for the object and for the tool's return to Select, so that the checks below do not run
  // between the two.
  ASSERT_TRUE(pvpointer::Drag(host_.OnScreen({40, 50}), host_.OnScreen({200, 110}), [&] {
    return view_.Objects().GetCount() == 1 && toolFrame_.tool == ILarkDesignFrame::kCmdSelectTool;
  }));
  const LarkRect drawn = RectOf(view_.Objects()[0]);
  EXPECT_EQ(drawn.left, 40);
  EXPECT_EQ(drawn.top, 50);
  // One pixel of play on either side: the right edge may be 200 to 202, the bottom 109 to 111.
  EXPECT_LE(std::abs(drawn.right - 201), 1) << drawn.right;
  EXPECT_LE(std::abs(drawn.bottom - 110), 1) << drawn.bottom;
  EXPECT_FALSE(host_.Shot("tracker_drag_button").empty());
}

TEST_F(TrackerWindow, AMoveDragOfAnObjectLandsOnTheGrid) {
  Grid(10, true);
  toolFrame_.tool = kFrameTool;
  ASSERT_TRUE(pvpointer::Drag(host_.OnScreen({30, 30}), host_.OnScreen({130, 90}), [&] { return view_.Objects().GetCount() == 1; }));
  CLarkOb* frame = view_.Objects()[0];
  const LarkRect before = RectOf(frame);
  ASSERT_EQ(view_.GetCurrentObject(), frame);
  const LarkPoint middle = before.Center();
  // Neither 43 nor 27 is a multiple of 10, so a move that ignored the grid would fail the checks
  // on the left and top edges.
  const LarkPoint drop{middle.x + 43, middle.y + 27};
  ASSERT_TRUE(pvpointer::Drag(host_.OnScreen(middle), host_.OnScreen(drop), [&] { return RectOf(frame) != before; }));
  const LarkRect after = RectOf(frame);
  EXPECT_EQ(after.Width(), before.Width()) << "a move keeps the size";
  EXPECT_EQ(after.left % 10, 0) << after.left;
  EXPECT_EQ(after.top % 10, 0) << after.top;
  // Allows a shift of 39 to 49 pixels. A frame starting at 30 would be dragged to 73 and land on
  // 70, a shift of 40.
  EXPECT_LE(std::abs(after.left - before.left - 44), 5) << "moved with the pointer";
  EXPECT_FALSE(host_.Shot("tracker_move_on_grid").empty());
}

}  // namespace

namespace {

// The toolkit's events as the window gets them, fed while the drag's own loop runs.
class TrackerFeedback : public TrackerWindow {};

TEST_F(TrackerFeedback, WhileAMoveRunsTheOutlineShowsWhereTheObjectGoes) {
  Grid(10, false);
  ASSERT_TRUE(view_.CreateObjectAt({100, 80}, kFrameTool, true));
  CLarkOb* frame = view_.GetCurrentObject();
  const LarkRect before = RectOf(frame);
  std::string during;
  bool feedback = false;
  // Queued before the press, because the press below returns only when the drag has ended. The
  // drag's own loop picks this step up and feeds it the rest of the gesture.
  host_.window->CallAfter([&] {
    host_.Mouse(wxEVT_MOTION, {before.left + 12, before.top + 12});
    host_.Mouse(wxEVT_MOTION, {before.left + 122, before.top + 92});
    // Has to be read before the button goes up, since the tracker is gone once the drag ends; the
    // screenshot is taken here for the same reason.
    feedback = view_.GetActiveTracker() && view_.GetActiveTracker()->HasFeedback();
    during = host_.Shot("tracker_move_feedback");
    host_.Mouse(wxEVT_LEFT_UP, {before.left + 122, before.top + 92});
  });
  host_.Mouse(wxEVT_LEFT_DOWN, {before.left + 10, before.top + 10});
  EXPECT_TRUE(feedback);
  ASSERT_FALSE(during.empty());
  const wxImage image(during);
  ASSERT_TRUE(image.IsOk());
  // The outline's top edge in the button-text colour over the empty form, and nothing yet inside it.
  const int x = before.left + 112 + before.Width() / 2, y = before.top + 82;
  const auto isDark = [&image](int px, int py) {
    // Dark means that the three channels average below 128.
    return image.GetRed(px, py) + image.GetGreen(px, py) + image.GetBlue(px, py) < 3 * 128;
  };
  int dark = 0;
  // Looks two rows up and down, so the line may be a pixel or two off; one dark pixel is enough.
  for (int row = y - 2; row <= y + 2; ++row) dark += isDark(x, row);
  EXPECT_GE(dark, 1) << "the outline at " << x << "," << y;
  EXPECT_FALSE(isDark(x, y + 20)) << "the object is not drawn there yet";
  EXPECT_EQ(RectOf(frame).left, before.left + 112);
  EXPECT_EQ(view_.GetActiveTracker(), nullptr);
}

TEST_F(TrackerFeedback, EscapeAndTheRightButtonPutTheObjectBack) {
  Grid(10, false);
  ASSERT_TRUE(view_.CreateObjectAt({100, 80}, kFrameTool, true));
  CLarkOb* frame = view_.GetCurrentObject();
  const LarkRect before = RectOf(frame);
  // The same frame serves both passes, which works only because the first cancel puts it back at
  // its starting rectangle.
  for (const bool escape : {true, false}) {
    host_.window->CallAfter([&, escape] {
      // Moves the object's outline away first, so that the cancel has something to undo.
      host_.Mouse(wxEVT_MOTION, {before.left + 60, before.top + 40});
      if (escape) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_ESCAPE;
        // Sent straight to the window's handler, so the test does not depend on which window has
        // the keyboard focus.
        host_.window->GetEventHandler()->ProcessEvent(key);
      } else {
        host_.Mouse(wxEVT_RIGHT_DOWN, {before.left + 60, before.top + 40});
      }
    });
    // No button release is sent in this test: the cancel alone has to end the drag's loop and let
    // this call return.
    host_.Mouse(wxEVT_LEFT_DOWN, {before.left + 10, before.top + 10});
    EXPECT_EQ(RectOf(frame), before) << (escape ? "Escape" : "the right button");
    EXPECT_FALSE(host_.window->HasCapture());
  }
}

}  // namespace
