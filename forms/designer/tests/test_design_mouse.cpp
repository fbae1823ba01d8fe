// Selecting, moving and resizing with the mouse, fed as the window feeds
// the view: clicks on and beside the current object, the two rubber bands,
// Shift-clicks, copies dragged with Ctrl, moves of several objects as one
// undo step, the editing switches, a group's frame scaling its members,
// lines kept straight, and the zoom into a band drawn with Alt.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/kinds/shapes/larkline.h"

#include <set>

namespace cmd = LarkDesignCommand;

namespace {

class DesignMouseTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.OnSize({400, 300}, false);
    // With the grid options cleared a drag lands on the exact unit, so the rectangles expected
    // below are the start plus the drag. The tests of the locked grid switch the options back on.
    view_.SetGridOptions(0);
    a_ = Add("A", {10, 10, 60, 30});
    b_ = Add("B", {100, 10, 150, 30});
  }
  // A press at the point with the keys, the hand going through the points
  // and letting go at the last one (none: a click).
  void Press(LarkPoint press, std::vector<LarkPoint> through = {}, PVUInt32 keyState = 0) {
    // The movement has to be queued before the press, because the view follows the drag to its end
    // inside OnLButtonDown. When that call returns the drop is done and the results can be
    // checked.
    FeedDrag(press, std::move(through));
    view_.OnLButtonDown(keyState, press);
  }
  // The names of the objects shown selected, in the list's order.
  std::string SelectedNames() const {
    // Names are joined without a separator, so objects compared this way are best given one
    // letter. The result follows the object list and says nothing of the selection's own order,
    // which GetSelection shows.
    std::string names;
    for (std::size_t i = 0; i < view_.Objects().GetCount(); ++i)
      if (view_.Objects()[i]->IsMarkedSelected()) names += view_.Objects()[i]->m_strName;
    return names;
  }
  std::string CurrentName() const {
    const CLarkOb* current = view_.GetCurrentObject();
    return current ? current->m_strName : "";
  }
  // Undo makes the objects anew from the snapshot.
  void UndoAndFindAgain() {
    view_.Undo();
    // The old pointers must not be used after an undo. Only these two are looked up again here; a
    // test with more objects has to find the others by name itself.
    a_ = view_.FindObject("A"), b_ = view_.FindObject("B");
  }
  static LarkPoint HandleCentre(const CLarkOb* object, int handle) {
    // Gives the point to press for a given handle. It depends on where the object is now, so it
    // has to be asked for again once the object has moved or changed size.
    const LarkRect rect = object->GetGeometry()->HandleRect(handle, object->GetGeometry()->m_rect);
    return rect.Center();
  }

  CLarkOb* a_ = nullptr;
  CLarkOb* b_ = nullptr;
};

TEST_F(DesignMouseTest, APressOnBesideOrAroundTheCurrentObject) {
  struct Case {
    const char* what;
    bool togglingBand;
    LarkPoint press;
    std::vector<LarkPoint> through;
    const char* current;
    const char* selected;
  };
  const Case cases[] = {
      {"a click on the current object keeps it", false, {30, 20}, {}, "A", "A"},
      {"a drag by 0 units keeps it", false, {30, 20}, {{36, 24}, {30, 20}}, "A", "A"},
      {"a click beside it picks the object under the point", false, {120, 20}, {}, "B", "B"},
      {"a band from empty space selects what lies wholly inside", false, {90, 0}, {{160, 40}}, "B", "B"},
      {"a band over half an object selects nothing", false, {90, 0}, {{125, 40}}, "", ""},
      {"with the toggling band the same band toggles it", true, {90, 0}, {{125, 40}}, "B", "B"},
      {"a click on empty space clears the selection", false, {300, 200}, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LarkGetSettings()->m_bTogglingBand = c.togglingBand;
    // Selecting A again gives each row the same start, since several rows end with B or nothing
    // selected. The step count is taken after it, so it covers the press alone.
    Select({a_});
    const std::size_t steps = UndoSteps();
    // The band from {90, 0} to {125, 40} covers the left half of B, which runs from 100 to 150.
    // The plain band wants the whole object inside and takes nothing; the toggling band is content
    // with B's left corners.
    Press(c.press, c.through);
    EXPECT_EQ(CurrentName(), c.current);
    EXPECT_EQ(SelectedNames(), c.selected);
    EXPECT_FALSE(view_.HasMultiSelection());
    EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30})) << "nothing moved";
    EXPECT_EQ(UndoSteps(), steps) << "no step";
  }
}

TEST_F(DesignMouseTest, PressesPassThroughHiddenObjectsAndGroupsThatBlockPicking) {
  // This object has exactly the rectangle of A, so if A were not hidden the press would find A
  // first.
  CLarkOb* behind = Add("Behind", {10, 10, 60, 30});
  a_->m_bForceHidden = true;
  Select({});
  Press({30, 20});
  EXPECT_EQ(view_.GetCurrentObject(), behind) << "the hidden object in front is passed over";

  CLarkOb* c = Add("C", {160, 10, 190, 30});
  Select({b_, c});
  view_.OnDesignCommand(LarkDesignCommand::kGroup);
  // B was selected first and therefore leads the group, so the flag goes into its record. The
  // selection is cleared afterwards to make the press pick from nothing.
  b_->m_pGroupInfo->m_flags[0] = 1;  // the group blocks picking
  Select({});
  Press({120, 20});
  EXPECT_EQ(CurrentName(), "") << "a press on a member of a blocked group picks nothing";
  EXPECT_EQ(SelectedNames(), "");
}

TEST_F(DesignMouseTest, TheTogglingBandTurnsSelectedObjectsOffAndOthersOn) {
  LarkGetSettings()->m_bTogglingBand = 1;
  CLarkOb* c = Add("C", {10, 100, 60, 130});
  Select({a_, b_});
  // With Shift the selection stays: the band has corners of A and C inside, none of B.
  Press({0, 0}, {{20, 120}}, kLarkMkShift);
  // One corner inside is enough: of C only the top left one at {10, 100} lies within the band,
  // whose far corner is {20, 120}. A has both left corners inside and goes off, C comes on, and B
  // is not touched.
  EXPECT_EQ(SelectedNames(), "BC");
  EXPECT_EQ(CurrentName(), "B") << "the current object toggled off: the first selected in the list follows";
  EXPECT_EQ(view_.GetSelection(), (std::vector<CLarkOb*>{b_, c}));

  // Toggling the selected C off again leaves B alone, a single selection.
  Press({0, 0}, {{20, 120}}, kLarkMkShift);
  EXPECT_EQ(SelectedNames(), "AB") << "A toggles back on, C off";
}

TEST_F(DesignMouseTest, ShiftClicksTurnOneSelectionIntoTwoAndBack) {
  Select({a_});
  Press({120, 20}, {}, kLarkMkShift);
  EXPECT_EQ(SelectedNames(), "AB");
  // The clicked object joins the selection but does not become current. In the second half the
  // click falls on the current object itself, which leaves the selection and hands its role to B.
  EXPECT_EQ(CurrentName(), "A");
  EXPECT_EQ(view_.GetSelection().size(), 2u);

  Press({30, 20}, {}, kLarkMkShift);
  EXPECT_EQ(SelectedNames(), "B");
  EXPECT_EQ(CurrentName(), "B");
  EXPECT_FALSE(view_.HasMultiSelection()) << "a single selection again";
}

TEST_F(DesignMouseTest, CtrlDragLeavesTheObjectAndDropsACopyAsTheCurrentObject) {
  // The second round starts with nothing selected, so a single press has to pick the object and
  // copy it as well.
  for (const bool fromNothing : {false, true}) {
    SCOPED_TRACE(fromNothing ? "pressed with nothing selected" : "pressed on the current object");
    if (fromNothing) Select({});
    else Select({a_});
    const std::size_t count = view_.Objects().GetCount();
    const std::size_t steps = UndoSteps();
    // The hand ends 100 right and 50 below the press, and the copy of {10, 10, 60, 30} lands at
    // {110, 60, 160, 80}.
    Press({30, 20}, {{80, 50}, {130, 70}}, kLarkMkControl);
    EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30})) << "the dragged object stays";
    ASSERT_EQ(view_.Objects().GetCount(), count + 1);
    CLarkOb* copy = view_.GetCurrentObject();
    ASSERT_NE(copy, a_);
    EXPECT_EQ(LarkRectOf(copy), (LarkRect{110, 60, 160, 80})) << "at the drop";
    EXPECT_EQ(SelectedNames(), copy->m_strName) << "the copy alone is selected";
    EXPECT_EQ(UndoSteps(), steps + 1) << "one step";
    // Besides checking the undo, this renews the pointer to A, which the next round measures
    // again.
    UndoAndFindAgain();
    EXPECT_EQ(view_.Objects().GetCount(), count) << "undo takes the copy away";
  }
}

TEST_F(DesignMouseTest, CtrlDragOfAHandleThatKeepsTheCornerChangesNothing) {
  Select({a_});
  // Taken once for both drags, which works because the first must leave the rectangle as it is.
  // The drag of 20 by 10 then takes the right edge from 60 to 80 and the bottom from 30 to 40.
  const LarkPoint handle = HandleCentre(a_, kLarkHitBottomRight);
  Press(handle, {{handle.x + 20, handle.y + 10}}, kLarkMkControl);
  EXPECT_EQ(view_.Objects().GetCount(), 2u) << "no copy";
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30})) << "the object as it was";
  EXPECT_EQ(UndoSteps(), 0u) << "no step";
  EXPECT_EQ(CurrentName(), "A");

  // Without Ctrl the same drag resizes, as one step.
  Press(handle, {{handle.x + 20, handle.y + 10}});
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 80, 40}));
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);
}

TEST_F(DesignMouseTest, MovingThreeObjectsIsOneStepAndTwoMovesMerge) {
  CLarkOb* c = Add("C", {10, 100, 60, 130});
  Select({a_, b_, c});
  Press({30, 20}, {{40, 25}, {50, 30}});
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{30, 20, 80, 40}));
  EXPECT_EQ(LarkRectOf(b_), (LarkRect{120, 20, 170, 40}));
  EXPECT_EQ(LarkRectOf(c), (LarkRect{30, 110, 80, 140}));
  ASSERT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);
  EXPECT_EQ(SelectedNames(), "ABC") << "the selection stays";

  // After the first move of 20 by 10, A covers {30, 20, 80, 40}, so this press falls inside it
  // again. The selection is unchanged and the second move of 10 joins the same step.
  Press({50, 30}, {{60, 30}});
  EXPECT_EQ(LarkRectOf(b_), (LarkRect{130, 20, 180, 40}));
  EXPECT_EQ(UndoSteps(), 1u) << "the second move merged into the first";
  UndoAndFindAgain();
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30}));
  // C is looked up by name because the undo made it anew and the local pointer is no longer valid.
  EXPECT_EQ(LarkRectOf(view_.FindObject("C")), (LarkRect{10, 100, 60, 130})) << "both moves undone at once";
}

TEST_F(DesignMouseTest, CtrlOnASelectedObjectMakesItCurrentAndADragCopiesTheSelection) {
  Select({a_, b_});
  Press({120, 20}, {}, kLarkMkControl);
  EXPECT_EQ(CurrentName(), "B");
  EXPECT_EQ(view_.GetSelection(), (std::vector<CLarkOb*>{b_, a_})) << "the current object leads the selection";
  EXPECT_EQ(UndoSteps(), 0u) << "a click copies nothing";

  Press({30, 20}, {{30, 120}}, kLarkMkControl);
  ASSERT_EQ(view_.Objects().GetCount(), 4u);
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30})) << "the originals stay";
  EXPECT_EQ(LarkRectOf(b_), (LarkRect{100, 10, 150, 30}));
  EXPECT_FALSE(a_->IsMarkedSelected() || b_->IsMarkedSelected());
  ASSERT_EQ(view_.GetSelection().size(), 2u) << "the copies are the selection";
  // A set makes the comparison independent of the order in which the copies are selected. The drag
  // goes straight down by 100, so the tops change from 10 to 110 and the left edges stay.
  std::set<std::pair<PVInt32, PVInt32>> corners;
  for (const CLarkOb* copy : view_.GetSelection()) corners.insert({LarkRectOf(copy).left, LarkRectOf(copy).top});
  EXPECT_EQ(corners, (std::set<std::pair<PVInt32, PVInt32>>{{10, 110}, {100, 110}}));
  // Dragged copies are recorded as a paste and not as a mouse move.
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoPaste);
}

TEST_F(DesignMouseTest, APressOnAGroupMemberDragsTheWholeGroup) {
  Select({a_, b_});
  view_.OnDesignCommand(LarkDesignCommand::kGroup);
  Select({});
  // Counted after grouping, which leaves an undo step of its own.
  const std::size_t steps = UndoSteps();
  // The press is on B, which is not the leader, with nothing selected, so it must widen to the
  // whole group before the drag of 10 by 20 starts.
  Press({120, 20}, {{130, 40}});
  EXPECT_EQ(CurrentName(), "A") << "the group's leader";
  EXPECT_EQ(SelectedNames(), "AB");
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{20, 30, 70, 50}));
  EXPECT_EQ(LarkRectOf(b_), (LarkRect{110, 30, 160, 50}));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(a_->m_pGroupInfo->m_rect, (LarkRect{20, 30, 160, 50})) << "the record follows";
}

TEST_F(DesignMouseTest, AFreeLinePickedAndDraggedIsOneStep) {
  CLineOb* line = AddLine(20, 100, 120, 100);
  line->m_connection.UpdateOrientation(true);
  // The point of the test is a line that nothing holds. If it were connected, the checks below
  // would no longer describe a free move.
  ASSERT_FALSE(line->m_connection.HasConnections());
  Select({});
  // The line is flat, so the press has to be at its exact height of 100. One press both selects
  // and drags it, and this must still leave an undo step.
  Press({70, 100}, {{70, 150}});
  EXPECT_EQ(CurrentName(), "Line");
  EXPECT_EQ(LarkRectOf(line).top, 150);
  ASSERT_EQ(UndoSteps(), 1u) << "the move left its step";
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);
}

TEST_F(DesignMouseTest, WithTheSwitchesOffBodyAndHandleDragsDoNothing) {
  struct Case {
    const char* what;
    bool move, resize, several;
    bool handle;
  };
  const Case cases[] = {
      {"move off, body drag", false, true, false, false},
      {"move off, several objects", false, true, true, false},
      {"resize off, handle drag", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both switches are set for each row because the view keeps them. In the last row moving is
    // allowed, so a drag on the blocked handle must not turn into a move either.
    view_.SetMoveSwitch(c.move);
    view_.SetResizeSwitch(c.resize);
    // The vector type is written out in both branches because a braced list cannot be an operand
    // of the conditional operator.
    Select(c.several ? std::vector<CLarkOb*>{a_, b_} : std::vector<CLarkOb*>{a_});
    const LarkPoint press = c.handle ? HandleCentre(a_, kLarkHitBottomRight) : LarkPoint{30, 20};
    Press(press, {{press.x + 30, press.y + 20}});
    EXPECT_EQ(LarkRectOf(a_), (LarkRect{10, 10, 60, 30}));
    EXPECT_EQ(LarkRectOf(b_), (LarkRect{100, 10, 150, 30}));
    EXPECT_EQ(CurrentName(), "A") << "the press is taken, the selection stays";
    EXPECT_EQ(UndoSteps(), 0u);
  }
}

TEST_F(DesignMouseTest, ResizingAGroupFrameScalesItsMembers) {
  view_.SetMargins({0, 0, 0, 0});  // the page holds the group at the form's corner
  // Together the three objects span exactly {0, 0, 100, 100}, which keeps the scaling easy to
  // follow.
  a_->SetRect({0, 0, 40, 100});
  b_->SetRect({50, 0, 70, 40});
  CLarkOb* c = Add("C", {80, 60, 100, 100});
  Select({a_, b_, c});
  view_.OnDesignCommand(LarkDesignCommand::kGroup);
  ASSERT_TRUE(a_->m_pGroupInfo);
  a_->m_pGroupInfo->m_flags[2] = 1;  // the group may be resized
  ASSERT_EQ(a_->m_pGroupInfo->m_rect, (LarkRect{0, 0, 100, 100}));
  const std::size_t steps = UndoSteps();

  // The right handle of the group's frame, dragged 50 to the right.
  Press({103, 50}, {{128, 50}, {153, 50}});
  // The frame grows from 100 to 150, a factor of 1.5 across and none down. B's edges 50 and 70
  // become 75 and 105, C's 80 and 100 become 120 and 150, and the heights stay.
  EXPECT_EQ(LarkRectOf(b_), (LarkRect{75, 0, 105, 40})) << "at 50 goes to 75, half as wide again";
  EXPECT_EQ(LarkRectOf(a_), (LarkRect{0, 0, 60, 100}));
  EXPECT_EQ(LarkRectOf(c), (LarkRect{120, 60, 150, 100}));
  EXPECT_EQ(a_->m_pGroupInfo->m_rect, (LarkRect{0, 0, 150, 100})) << "the record spans the new frame";
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoMouseMove);

  // A group that forbids resizing keeps its size; a press on its frame's handle does nothing.
  a_->m_pGroupInfo->m_flags[2] = 0;
  // The frame now ends at 150, so its handle is pressed at 153, three units outside the edge as
  // before.
  Press({153, 50}, {{183, 50}});
  EXPECT_EQ(LarkRectOf(c), (LarkRect{120, 60, 150, 100}));
}

TEST_F(DesignMouseTest, ScalingKeepsVerticalAndHorizontalLinesStraight) {
  const auto line = [this](PVInt32 x1, PVInt32 y1, PVInt32 x2, PVInt32 y2, PVInt32 orientation) {
    CLineOb* made = AddLine(x1, y1, x2, y2);
    // The orientation is set by hand because the end points are one unit off straight: the
    // vertical line runs from x 11 to 12, so scaling could pull its ends further apart.
    made->m_connection.m_nOrientation = orientation;
    return made;
  };
  CLineOb* vertical = line(11, 0, 12, 30, CLarkConnection::kVertical);
  CLineOb* horizontal = line(0, 11, 30, 12, CLarkConnection::kHorizontal);
  CLarkOb* box = Add("Box", {10, 10, 20, 20});
  // The frame goes from 30 by 30 to 45 by 75, a factor of 1.5 across and 2.5 down. The vertical
  // line's 11 and 12 map to 16.5, rounded to 17, and 18. The box has no orientation to keep and
  // scales plainly on both axes.
  view_.ScaleObjects({vertical, horizontal, box}, {0, 0, 30, 30}, {0, 0, 45, 75}, false);
  const LarkRect v = LarkRectOf(vertical), h = LarkRectOf(horizontal);
  EXPECT_EQ(v.left, v.right) << "the vertical line stays vertical";
  EXPECT_EQ(v.left, 18) << "its mapped edges 17 and 18 meet at (17 + 18 + 1) / 2";
  EXPECT_EQ(h.top, h.bottom) << "the horizontal line stays horizontal";
  EXPECT_EQ(LarkRectOf(box), (LarkRect{15, 25, 30, 50}));
}

TEST_F(DesignMouseTest, ACtrlDragOnALockedGridMovesTheCopiesByTheDragEvenWhenItEqualsThePasteOffset) {
  view_.ShowGrid(true);
  view_.SetSnap(true);
  view_.SetGridOptions(view_.GetGridOptions() | 8);
  ASSERT_TRUE(view_.IsGridLocked());
  const LarkPoint savedOffset = LarkGetSettings()->m_ptPasteOffset;
  LarkGetSettings()->m_ptPasteOffset = {0, 100};  // the drag's own offset
  Select({a_, b_});
  Press({30, 20}, {{30, 120}}, kLarkMkControl);
  // Restored before the checks, because a failed ASSERT leaves the test at once and would pass the
  // changed offset on to later tests through the shared settings.
  LarkGetSettings()->m_ptPasteOffset = savedOffset;
  ASSERT_EQ(view_.Objects().GetCount(), 4u);
  std::set<std::pair<PVInt32, PVInt32>> corners;
  for (const CLarkOb* copy : view_.GetSelection()) corners.insert({LarkRectOf(copy).left, LarkRectOf(copy).top});
  // The drag of 100 and the corners at 10 and 100 are all multiples of the grid step of 10, so the
  // locked grid has nothing to round and the copies land exactly one drag below.
  EXPECT_EQ(corners, (std::set<std::pair<PVInt32, PVInt32>>{{10, 110}, {100, 110}})) << "moved by the drag, not centred";
  EXPECT_EQ(view_.GetPasteOffset(), (LarkPoint{0, 0})) << "the view's paste offset is left alone";
}

class DesignAltZoomTest : public DesignMouseTest {
protected:
  void SetUp() override {
    DesignMouseTest::SetUp();
    // A size well beyond the view's 400 by 300 leaves room to scroll to the positions expected
    // after zooming.
    GiveSize(2000, 2000);
  }
};

TEST_F(DesignAltZoomTest, AltDraggingAQuarterOfTheWindowZoomsFourTimesToItsCorner) {
  HoldKeys({kLarkVkMenu});
  Select({a_});
  Press({100, 80}, {{150, 120}, {200, 155}});
  // The band is 100 by 75, a quarter of 400 by 300 in each direction, so the zoom goes from 100 to
  // 400. Its corner {100, 80} then lies at four times that, {400, 320}, which becomes the scroll
  // position.
  EXPECT_EQ(view_.GetZoom(), 400);
  EXPECT_EQ(window_.scroll, (LarkPoint{400, 320})) << "the band's corner at the window's corner";
  EXPECT_EQ(CurrentName(), "A") << "nothing else happens";

  // Scrolled, the press points are the scrolled form's device units.
  view_.CLarkRunView::SetZoom(100);
  window_.scroll = {40, 20};
  // The band has the same size but starts at {140, 100}, which gives {560, 400}. Adding the scroll
  // of {40, 20} to the press once more would give {720, 480} instead.
  Press({140, 100}, {{240, 175}});
  EXPECT_EQ(view_.GetZoom(), 400);
  EXPECT_EQ(window_.scroll, (LarkPoint{560, 400}));
}

TEST_F(DesignAltZoomTest, AltWithShiftOrInAViewWithoutScaleDoesNotZoom) {
  HoldKeys({kLarkVkMenu, kLarkVkShift});
  Press({100, 80}, {{200, 155}});
  EXPECT_EQ(view_.GetZoom(), 100);
  HoldKeys({kLarkVkMenu});
  // The band is the one that zooms in the test above and Alt alone is held, so setting this field
  // to 0 is what stops the zoom here.
  view_.GetViewObject()->m_nScrollBars = 0;
  Press({100, 80}, {{200, 155}});
  EXPECT_EQ(view_.GetZoom(), 100);
}

}  // namespace
