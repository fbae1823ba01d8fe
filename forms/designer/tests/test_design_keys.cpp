// Keyboard editing in the design view: arrows move and resize by units and
// grid steps inside the page, Tab walks the objects, and with the toggling
// band the arrows go to the nearest object in their direction.
#include "forms/designer/tests/larkdesigntestform.h"

namespace {

constexpr PVUInt32 kTab = 9, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

class DesignKeyTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
  }
  void Hold(bool shift, bool ctrl) {
    // The reader stays in place for later presses until the next Hold, so a test that wants the
    // keys up again must call Hold(false, false). Keys other than Shift and Ctrl read as up.
    LarkSetKeyStateReader([shift, ctrl](PVUInt32 key) {
      return (key == kLarkVkShift && shift) || (key == kLarkVkControl && ctrl);
    });
  }
  // Passes on the view's answer, which the tests expect to be false when the key could change
  // nothing, as at the page's edge.
  bool Press(PVUInt32 key, PVUInt32 repeat = 1) { return view_.OnDesignKeyDown(key, repeat); }
};

TEST_F(DesignKeyTest, ArrowsMoveByUnitsAndWithCtrlByGridSteps) {
  CLarkOb* box = Add("Box", {50, 50, 80, 70});
  Select({box});
  Press(kRight, 3);
  EXPECT_EQ(LarkRectOf(box), (LarkRect{53, 50, 83, 70}));
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoKeyMove);
  Press(kDown);
  // The top step is not counted in the list: a top with an empty list means one step in all, so
  // the move down made no second one.
  EXPECT_EQ(view_.GetUndoListSize(), 0u) << "further key moves merge into the step";

  Hold(false, true);
  // The grid step is 10, so the left edge goes from 53 to 63. With Shift added the left edge stays
  // there and the right one goes from 93 to 103.
  Press(kRight);
  EXPECT_EQ(LarkRectOf(box).left, 63);
  Hold(true, true);
  Press(kRight);
  EXPECT_EQ(LarkRectOf(box), (LarkRect{63, 51, 103, 71})) << "Shift+Ctrl widens by a step";
}

TEST_F(DesignKeyTest, TheKeysStopAtThePageAndAtTheMinimumSize) {
  // The page is the client area less its margins of 10.
  CLarkOb* box = Add("Box", {10, 50, 22, 70});
  Select({box});
  EXPECT_FALSE(Press(kLeft));
  EXPECT_EQ(LarkRectOf(box).left, 10) << "already at the page's edge";
  Press(kRight);
  EXPECT_EQ(LarkRectOf(box).left, 11);

  // The box is 12 wide, from 11 to 23. Two presses bring it to the minimum of 10, and the third
  // has to leave it there.
  Hold(true, false);
  Press(kLeft);
  Press(kLeft);
  EXPECT_EQ(LarkRectOf(box).Width(), 10);
  Press(kLeft);
  EXPECT_EQ(LarkRectOf(box).Width(), 10) << "not below the minimum width";
}

TEST_F(DesignKeyTest, UnderTheGridLockShiftMovesByAStep) {
  // The bits are added to the options already set. Without the lock, Shift with an arrow would
  // resize by one unit; with it the box keeps its width of 30 and moves from 50 to 60.
  view_.SetGridOptions(view_.GetGridOptions() | 4 | 8);
  ASSERT_TRUE(view_.IsGridLocked());
  CLarkOb* box = Add("Box", {50, 50, 80, 70});
  Select({box});
  Hold(true, false);
  Press(kRight);
  EXPECT_EQ(LarkRectOf(box), (LarkRect{60, 50, 90, 70}));
}

TEST_F(DesignKeyTest, ASelectionOfSeveralMovesTogetherAndIsNotResized) {
  CLarkOb* a = Add("A", {10, 10, 30, 30});
  CLarkOb* b = Add("B", {50, 10, 70, 30});
  CLarkOb* c = Add("C", {90, 10, 110, 30});
  Select({a, b, c});
  Hold(true, false);
  EXPECT_FALSE(Press(kRight));
  EXPECT_EQ(LarkRectOf(c), (LarkRect{90, 10, 110, 30}));
  Hold(false, false);
  EXPECT_TRUE(Press(kDown, 2));
  for (CLarkOb* object : {a, b, c}) EXPECT_EQ(LarkRectOf(object).top, 12);
  // Several objects moved by key are recorded under the id of a mouse move, unlike a single
  // object, whose step is kLarkUndoKeyMove.
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);
}

TEST_F(DesignKeyTest, TabWalksTheObjectsFromEitherEnd) {
  CLarkOb* first = Add("First");
  Add("Middle");
  CLarkOb* last = Add("Last");
  EXPECT_TRUE(Press(kTab));
  EXPECT_EQ(view_.GetSingleSelection(), last);
  // The qualified name calls the base class's version even if the design view overrides it. The
  // second walk has to start from no selection, as the first did.
  view_.CLarkView::ClearSelection(false);
  Hold(true, false);
  Press(kTab);
  EXPECT_EQ(view_.GetSingleSelection(), first);
  Press(kTab);
  EXPECT_EQ(view_.GetCurrentIndex(), 1) << "Shift+Tab goes towards the back";
}

TEST_F(DesignKeyTest, WithTheTogglingBandAnArrowSelectsTheNearestObjectThatWay) {
  LarkGetSettings()->m_bTogglingBand = 1;
  CLarkOb* current = Add("Current", {100, 100, 140, 120});
  CLarkOb* far = Add("Far", {100, 200, 140, 220});
  CLarkOb* near = Add("Near", {130, 150, 170, 170});   // its left edge within the extent
  Add("Aside", {300, 130, 340, 150});                   // to the right, gap 10 < offset 160
  Select({current});
  Press(kDown);
  // Near begins 30 below Current and Far 80 below, so Near wins. Aside has the smallest gap but
  // lies too far to the side to count at all.
  EXPECT_EQ(view_.GetSingleSelection(), near);
  Press(kUp);
  // Going up from Near, Aside lies directly above its top edge with a gap of 0, but 130 to the
  // right and so outside the cone.
  EXPECT_EQ(view_.GetSingleSelection(), current);
  (void)far;
}

TEST_F(DesignKeyTest, TheNeighbourTestTakesOverlapsAndTheConeAhead) {
  const LarkRect a{100, 100, 140, 120};
  struct Case {
    LarkRect b;
    PVUInt32 key;
    bool neighbour;
  };
  // The rectangle above the reference appears with both keys, to show that the direction decides
  // and not the position alone.
  const Case cases[] = {
      {{100, 150, 140, 170}, kDown, true},   // the same extent below
      {{150, 200, 170, 220}, kDown, true},   // beside it, inside the cone: gap 80 over offset 10
      {{300, 130, 340, 150}, kDown, false},  // beside it, outside the cone
      {{100, 50, 140, 70}, kDown, false},    // above
      {{100, 50, 140, 70}, kUp, true},
      {{20, 100, 60, 120}, kLeft, true},
      {{200, 100, 240, 120}, kRight, true},
      {{80, 150, 160, 170}, kDown, false},   // reaching beyond on both sides
  };
  for (const Case& c : cases) {
    PVInt32 distance = 0;
    EXPECT_EQ(CLarkView::IsNeighbourInDirection(a, c.b, c.key, distance), c.neighbour)
        << c.b.left << "," << c.b.top << " key " << c.key;
  }
}

}  // namespace
