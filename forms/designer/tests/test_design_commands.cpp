// The design view's editing commands: their enable rules, delete, select
// all, undo and redo, aligning, sizing, centring, spacing and the order.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/testkinds/larkmemorywindows.h"

#include <cstdlib>

namespace cmd = LarkDesignCommand;

namespace {

// A box that refuses to be deleted.
class LarkKeptBox : public LarkTestBox {
public:
  static CLarkVBPSOb* CreateObject() { return new LarkKeptBox; }
  // A false answer here is what makes the delete command leave the object in the form.
  bool DetachAnchors() override { return false; }
};

class DesignCommandTest : public DesignViewTest {
protected:
  bool Run(PVUInt32 id) { return view_.OnDesignCommand(id); }
  // An id that is no design command gives the default state and so looks like a disabled one; a
  // test that must tell them apart calls QueryDesignCommand itself.
  LarkCommandState State(PVUInt32 id) { return view_.QueryDesignCommand(id).value_or(LarkCommandState{}); }
  // The names in stacking order, index 0 being the front.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < view_.Objects().GetCount(); ++i) names.push_back(view_.Objects()[i]->m_strName);
    return names;
  }
  // 0 stands for an empty undo stack.
  PVInt32 TopAction() const { return view_.GetUndoTop() ? view_.GetUndoTop()->GetCommandId() : 0; }
};

TEST_F(DesignCommandTest, TheEnableRulesFollowTheSelection) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B");
  Add("C");
  for (PVUInt32 id : {cmd::kDelete, cmd::kAlignLefts, cmd::kBringToFront, cmd::kSpaceAcross, cmd::kUndo})
    EXPECT_FALSE(State(id).enabled) << id << " with nothing selected";
  EXPECT_TRUE(State(cmd::kSelectAll).enabled);

  Select({a});
  EXPECT_TRUE(State(cmd::kDelete).enabled);
  EXPECT_TRUE(State(cmd::kCentreHorizontally).enabled);
  EXPECT_FALSE(State(cmd::kAlignLefts).enabled) << "aligning needs several";

  Select({a, b});
  EXPECT_TRUE(State(cmd::kSameWidth).enabled);
  EXPECT_FALSE(State(cmd::kSpaceAcross).enabled) << "spacing needs more than two";

  // The selection is still there, so it is the mode alone that disables the command.
  view_.ApplyMode(false);
  EXPECT_FALSE(State(cmd::kDelete).enabled) << "run mode";
  EXPECT_FALSE(view_.QueryDesignCommand(1).has_value()) << "no design command";
}

TEST_F(DesignCommandTest, DeleteIsOneStepThatUndoRestoresAndRedoRepeats) {
  CLarkOb* a = Add("A");
  CLarkOb* b = Add("B");
  Add("C");
  Select({a, b});
  EXPECT_TRUE(Run(cmd::kDelete));
  EXPECT_EQ(Order(), std::vector<std::string>{"C"});
  EXPECT_EQ(TopAction(), kLarkUndoDelete);
  EXPECT_EQ(view_.GetCurrentIndex(), -1);
  EXPECT_FALSE(view_.HasMultiSelection());

  Run(cmd::kUndo);
  // The objects return to their old places ahead of C and are not appended behind it.
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(view_.GetSelection().size(), 2u) << "the selection comes back with the objects";
  EXPECT_TRUE(State(cmd::kRedo).enabled);

  Run(cmd::kRedo);
  EXPECT_EQ(Order(), std::vector<std::string>{"C"});
  EXPECT_FALSE(State(cmd::kRedo).enabled);
}

TEST_F(DesignCommandTest, ARefusedDeleteKeepsTheObjectAndLeavesNoStep) {
  auto* kept = static_cast<CLarkOb*>(LarkKeptBox::CreateObject());
  kept->m_strName = "Kept";
  view_.AddObject(kept);
  kept->SetRect({0, 0, 20, 20});
  CLarkOb* b = Add("B");
  Select({kept});
  Run(cmd::kDelete);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Kept", "B"}));
  // A step is pushed only if at least one object really went; otherwise undo would offer a step
  // that changes nothing.
  EXPECT_EQ(view_.GetUndoTop(), nullptr);

  Select({kept, b});
  Run(cmd::kDelete);
  EXPECT_EQ(Order(), std::vector<std::string>{"Kept"}) << "the others go all the same";
  EXPECT_EQ(TopAction(), kLarkUndoDelete);
}

TEST_F(DesignCommandTest, SelectAllSkipsHiddenAndSelectedObjects) {
  CLarkOb* a = Add("A");
  CLarkOb* hidden = Add("Hidden");
  CLarkOb* c = Add("C");
  hidden->m_bForceHidden = true;
  Select({c});
  Run(cmd::kSelectAll);
  EXPECT_EQ(view_.GetCurrentObject(), c) << "the current object stays current";
  // The current object keeps the first place and is not added twice; A follows, and the hidden
  // object between them is passed over.
  EXPECT_EQ(view_.GetSelection(), (std::vector<CLarkOb*>{c, a}));
  EXPECT_FALSE(hidden->IsMarkedSelected());
}

// Aligning and sizing against the current object (the first selected).
TEST_F(DesignCommandTest, AligningMovesTheOthersToTheCurrentObject) {
  struct Case {
    PVUInt32 command;
    LarkRect reference, other, expected;
  };
  // Each case gives the reference, the other object before and the other object after. Aligning
  // moves without resizing: for the right edges 130 goes to 90, so 100 goes to 60. Sizing keeps
  // the top left corner, so width 80 from 100 ends at 180. The odd sizes test the rounding: the
  // middles of 0..101 and 10..21 are taken as 50 and 15, which gives the move by 35.
  const Case cases[] = {
      {cmd::kAlignLefts, {40, 0, 90, 20}, {100, 50, 130, 70}, {40, 50, 70, 70}},
      {cmd::kAlignRights, {40, 0, 90, 20}, {100, 50, 130, 70}, {60, 50, 90, 70}},
      {cmd::kAlignTops, {0, 15, 10, 30}, {50, 50, 60, 70}, {50, 15, 60, 35}},
      {cmd::kAlignBottoms, {0, 15, 10, 30}, {50, 50, 60, 70}, {50, 10, 60, 30}},
      {cmd::kAlignMiddles, {0, 0, 10, 101}, {50, 10, 60, 21}, {50, 45, 60, 56}},  // moved by 35
      {cmd::kAlignCentres, {0, 0, 101, 10}, {10, 50, 21, 60}, {45, 50, 56, 60}},
      {cmd::kSameWidth, {0, 0, 80, 10}, {100, 50, 130, 70}, {100, 50, 180, 70}},
      {cmd::kSameHeight, {0, 0, 80, 10}, {100, 50, 130, 70}, {100, 50, 130, 60}},
      {cmd::kSameSize, {0, 0, 80, 10}, {100, 50, 130, 70}, {100, 50, 180, 60}},
  };
  for (const Case& c : cases) {
    CLarkOb* reference = Add("R", c.reference);
    CLarkOb* other = Add("O", c.other);
    // The first object selected becomes the current one, and that is the reference the other
    // follows.
    Select({reference, other});
    Run(c.command);
    EXPECT_EQ(LarkRectOf(other), c.expected) << c.command;
    EXPECT_EQ(LarkRectOf(reference), c.reference) << c.command;
    EXPECT_EQ(TopAction(), kLarkUndoAlign);
    // Clears the form, so the next case starts without this pair.
    Select({reference, other});
    Run(cmd::kDelete);
  }
}

TEST_F(DesignCommandTest, GroupsAlignByTheirFrameAndSizeByScaling) {
  CLarkOb* reference = Add("R", {0, 0, 80, 10});
  CLarkOb* g1 = Add("G1", {100, 0, 110, 10});
  CLarkOb* g2 = Add("G2", {110, 20, 120, 30});
  // A shared group id other than 0 makes the two one unit, with the rectangle round both as its
  // frame.
  g1->m_nGroupID = g2->m_nGroupID = 7;
  Select({reference, g1, g2});
  Run(cmd::kSameWidth);
  EXPECT_EQ(LarkRectOf(g1), (LarkRect{100, 0, 140, 10})) << "the group's frame 100..120 made 80 wide";
  // The scale is 80 / 20 = 4, measured from the frame's left edge at 100: the edge at 110 goes to
  // 100 + 10 * 4 = 140 and the one at 120 to 180. Tops and bottoms stay.
  EXPECT_EQ(LarkRectOf(g2), (LarkRect{140, 20, 180, 30}));

  // A grouped current object: its group's frame is the reference and the group stays.
  CLarkOb* loose = Add("L", {300, 0, 310, 10});
  Select({g1, g2, loose});
  Run(cmd::kAlignRights);
  // The frame now reaches from 100 to 180, so the loose object moves by 180 - 310 = -130. Its
  // reference is the group's edge at 180, not the 140 of the current object itself.
  EXPECT_EQ(LarkRectOf(loose), (LarkRect{170, 0, 180, 10}));
  EXPECT_EQ(LarkRectOf(g1), (LarkRect{100, 0, 140, 10}));
}

TEST_F(DesignCommandTest, CentringMovesTheSelectionsBoundsIntoTheMiddleOfTheForm) {
  view_.OnSize({400, 300}, false);
  CLarkOb* a = Add("A", {10, 10, 60, 30});
  CLarkOb* b = Add("B", {70, 50, 110, 90});
  Select({a, b});
  Run(cmd::kCentreHorizontally);
  // The bounds are 100 wide, so their left edge goes to (400 - 100) / 2 = 150. Both objects move
  // by the same 140 and keep their distance.
  EXPECT_EQ(LarkRectOf(a), (LarkRect{150, 10, 200, 30})) << "bounds 10..110 centred in 0..400";
  EXPECT_EQ(LarkRectOf(b), (LarkRect{210, 50, 250, 90}));
  Run(cmd::kCentreVertically);
  EXPECT_EQ(LarkRectOf(a).top, 110) << "bounds 10..90 centred in 0..300";
}

TEST_F(DesignCommandTest, SpacingEvenlyKeepsSizesAndDropsTheRemainder) {
  struct Case {
    std::vector<LarkRect> rects;
    std::vector<PVInt32> lefts;
  };
  // The outer edges are 0 and 120 in the first case, the widths add up to 40, and the remaining 80
  // makes two gaps of 40. Places go by position and not by order of selection, so the third object
  // lands at 50. In the second case 70 is shared by three gaps, 23 each with 1 left over, so the
  // last object ends at 94 and not at its old 95.
  const Case cases[] = {
      {{{0, 0, 10, 10}, {100, 0, 120, 10}, {30, 0, 40, 10}}, {0, 100, 50}},
      {{{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 45, 10}, {95, 0, 100, 10}}, {0, 33, 66, 94}},
  };
  for (const Case& c : cases) {
    std::vector<CLarkOb*> objects;
    for (const LarkRect& rect : c.rects) objects.push_back(Add("S", rect));
    Select(objects);
    Run(cmd::kSpaceAcross);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      EXPECT_EQ(LarkRectOf(objects[i]).left, c.lefts[i]) << i;
      EXPECT_EQ(LarkRectOf(objects[i]).Width(), c.rects[i].Width()) << i;
    }
    EXPECT_EQ(TopAction(), kLarkUndoSpace);
    Run(cmd::kDelete);
  }
}

TEST_F(DesignCommandTest, SpacingAGroupedMemberChangesNothing) {
  CLarkOb* a = Add("A", {0, 0, 10, 10});
  CLarkOb* b = Add("B", {30, 0, 40, 10});
  CLarkOb* c = Add("C", {100, 0, 120, 10});
  b->m_nGroupID = 3;
  Select({a, b, c});
  EXPECT_FALSE(State(cmd::kSpaceAcross).enabled);
  // Called directly, past the enable rule, to show that the method itself refuses a grouped member
  // and pushes no step.
  view_.SpaceSelectionEvenly(true);
  EXPECT_EQ(LarkRectOf(b).left, 30);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}

TEST_F(DesignCommandTest, TheOrderCommandsKeepControlsInTheirBlock) {
  CLarkOb* c3 = Add<LarkTestControl>("C3");
  CLarkOb* c2 = Add<LarkTestControl>("C2");
  CLarkOb* c1 = Add<LarkTestControl>("C1");
  CLarkOb* box = Add("Box");
  ASSERT_EQ(Order(), (std::vector<std::string>{"C3", "C2", "C1", "Box"}));
  // C1 is selected first, which makes it current, yet the result below has C2 ahead of it: the
  // block keeps the list's order, not the selection's.
  Select({c1, c2});
  Run(cmd::kBringToFront);
  EXPECT_EQ(Order(), (std::vector<std::string>{"C2", "C1", "C3", "Box"})) << "their order kept at the front";
  EXPECT_EQ(view_.GetCurrentObject(), c1);
  EXPECT_EQ(TopAction(), kLarkUndoOrder);

  Select({box});
  Run(cmd::kBringToFront);
  EXPECT_EQ(Order(), (std::vector<std::string>{"C2", "C1", "C3", "Box"})) << "behind the controls";
  Select({c2});
  Run(cmd::kSendToBack);
  // The back of a control is the end of the controls' block, still in front of the box.
  EXPECT_EQ(Order(), (std::vector<std::string>{"C1", "C3", "C2", "Box"}));

  Select({c1, c3});
  Run(cmd::kBringForward);
  // C1 is at the front and cannot move, and C3 directly behind it does not jump over another
  // selected object.
  EXPECT_EQ(Order(), (std::vector<std::string>{"C1", "C3", "C2", "Box"})) << "index 0 stays, the one behind it too";
  Select({c3, c2});
  Run(cmd::kBringForward);
  // C1 is the unselected object ahead of the pair, so it drops behind both and their own order
  // stays.
  EXPECT_EQ(Order(), (std::vector<std::string>{"C3", "C2", "C1", "Box"})) << "two adjacent ones move both";

  Select({box});
  Run(cmd::kSendBackward);
  EXPECT_EQ(Order(), (std::vector<std::string>{"C3", "C2", "C1", "Box"})) << "the last one stays";
  EXPECT_EQ(TopAction(), kLarkUndoOrder) << "the step is pushed all the same";
  Run(cmd::kBringForward);
  EXPECT_EQ(Order(), (std::vector<std::string>{"C3", "C2", "C1", "Box"})) << "a box does not pass a control";
}

TEST_F(DesignCommandTest, MovingWindowedObjectsRestacksTheirWindows) {
  auto* c2 = Add<LarkTestControl>("C2");
  auto* c1 = Add<LarkTestControl>("C1");
  LarkMemoryChildWindow w1({}), w2({});
  // Only objects with a window take part in restacking, so both controls get one in memory.
  c1->m_pWnd = &w1;
  c2->m_pWnd = &w2;
  Select({c1});
  Run(cmd::kBringToFront);
  // C1 is now in front, so its window is raised last; raising in the other order would leave C2's
  // window on top.
  const std::vector<void*> expected{const_cast<void*>(w2.GetNativeWindow()), const_cast<void*>(w1.GetNativeWindow())};
  EXPECT_EQ(window_.raised, expected) << "back to front: the frontmost window ends on top";
  // The windows are locals and die at the end of this test, before TearDown takes the view and its
  // controls apart, so no pointer to them may remain.
  c1->m_pWnd = c2->m_pWnd = nullptr;
}

TEST_F(DesignCommandTest, ZoomCommandsStopAtTheEndsOfTheZoomList) {
  view_.SetZoom(view_.GetMaxZoom());
  EXPECT_FALSE(State(cmd::kZoomIn).enabled);
  Run(cmd::kZoomOut);
  EXPECT_EQ(view_.GetZoom(), view_.GetPreviousZoom(view_.GetMaxZoom()));
  view_.SetZoom(100);
  EXPECT_FALSE(State(cmd::kZoom100).enabled);
}

TEST_F(DesignCommandTest, TheGridSwitchTurnsSnappingWithItAndMarksTheForm) {
  const bool shown = view_.IsGridShown();
  Run(cmd::kGrid);
  EXPECT_EQ(view_.IsGridShown(), !shown);
  EXPECT_EQ(view_.IsSnapOn(), !shown);
  // One switch flips both settings, and the check mark reports the new state: 0 if the grid was
  // shown before, 1 if it was not.
  EXPECT_EQ(State(cmd::kGrid).check, shown ? 0 : 1);
  EXPECT_TRUE(view_.IsModified());
  Run(cmd::kAnchors);
  EXPECT_TRUE(view_.IsAnchorDisplayOn());
}

}  // namespace

namespace {

TEST_F(DesignCommandTest, WithTheGridLockedAPastedBlockIsCentredInTheWindowOnGridLines) {
  view_.OnSize({400, 300}, false);
  view_.ShowGrid(true);
  view_.SetSnap(true);
  // Sets the lock bit and keeps the other options; the assertion below confirms that the bit had
  // that effect.
  view_.SetGridOptions(view_.GetGridOptions() | 8);
  ASSERT_TRUE(view_.IsGridLocked());
  // Deliberately off the grid, so a copy that merely kept its position would fail the checks
  // below.
  CLarkOb* source = Add("Source", {3, 3, 33, 23});
  for (int paste = 0; paste < 2; ++paste) {
    CLarkOb* copy = source->Clone();
    ASSERT_TRUE(view_.PasteObjects({copy}, nullptr));
    const LarkRect rect = LarkRectOf(copy);
    EXPECT_EQ(rect.left % 10, 0) << rect.left;
    EXPECT_EQ(rect.top % 10, 0) << rect.top;
    // The window's middle is at 200, 150. A copy of 30 by 20 centred exactly would start at 185,
    // 140, and moving 185 to a grid line shifts it by 5, so a tolerance of one grid step is
    // enough.
    EXPECT_LE(std::abs(rect.Center().x - 200), 10);
    EXPECT_LE(std::abs(rect.Center().y - 150), 10);
    EXPECT_EQ(view_.GetSingleSelection(), copy) << "one pasted object is a single selection";
  }
  EXPECT_EQ(TopAction(), kLarkUndoPaste);
}

}  // namespace
