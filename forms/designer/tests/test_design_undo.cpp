// The design view's undo and redo stacks.
#include "forms/designer/tests/larkdesigntestform.h"

namespace {

// A box that notes whether its view's undo was on when it joined the view.
class LarkUndoProbe : public LarkTestBox {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkUndoProbe; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // Notes the state before the base call, while the object is still joining. The cast gives null
  // for a null view or one of another type, and those joins are not noted.
  void SetView(ILarkView* view) override {
    if (const auto* design = dynamic_cast<const CLarkView*>(view)) undoOnJoining.push_back(design->IsUndoEnabled());
    LarkTestBox::SetView(view);
  }
  // Static because applying a step brings in new objects; a list in the first probe would miss
  // what its copies see.
  static inline std::vector<bool> undoOnJoining;
};
const LarkFormClass LarkUndoProbe::kClass = {"LarkUndoProbe", 1, &LarkTestBox::kClass, &LarkUndoProbe::CreateObject};

class DesignUndoTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    a_ = Add("A");
    b_ = Add("B", {100, 10, 150, 30});
  }
  // Takes the step from the view as it stands and pushes it at once, so the selection at the time
  // of the call is the one the step holds.
  void Push(PVInt32 action) { view_.PushUndoStep(view_.MakeUndoStep(action), false); }
  CLarkOb* a_ = nullptr;
  CLarkOb* b_ = nullptr;
};

}  // namespace

// The list size leaves out the top step. With a limit of 3, four pushes give the top and three
// below it; the fifth moves the old top into the list and the oldest drops out. Add steps are used
// because they do not merge.
TEST_F(DesignUndoTest, MultiLevelUndoKeepsTheTopAndTheLimitBelowIt) {
  LarkGetSettings()->m_bMultiLevelUndo = 1;
  LarkGetSettings()->m_nUndoLimit = 3;
  for (int i = 0; i < 4; ++i) Push(kLarkUndoAdd);
  EXPECT_EQ(view_.GetUndoListSize(), 3u) << "four steps: the top and three older ones";
  const CLarkUndoStep* top = view_.GetUndoTop();
  Push(kLarkUndoDelete);
  EXPECT_EQ(view_.GetUndoListSize(), 3u) << "the fifth deletes the oldest";
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoDelete);
  // The old top is still alive in the list below, so the new step cannot have been given its
  // address.
  EXPECT_NE(view_.GetUndoTop(), top);
  EXPECT_TRUE(view_.IsModified());

  // Thirty redo steps are one on top and 29 below it, far past the limit of 3 set above.
  for (int i = 0; i < 30; ++i) view_.PushRedoStep(view_.MakeUndoStep(kLarkUndoAdd));
  EXPECT_EQ(view_.GetRedoListSize(), 29u) << "the redo list has no limit";
  Push(kLarkUndoAdd);
  EXPECT_EQ(view_.GetRedoTop(), nullptr) << "a new step empties the redo side";
  EXPECT_EQ(view_.GetRedoListSize(), 0u);

  // Pushing a null step empties the undo side.
  view_.PushUndoStep(nullptr, false);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoListSize(), 0u);
}

// With one level the second step takes the place of the first, and nothing goes into the list
// below.
TEST_F(DesignUndoTest, SingleLevelUndoKeepsOneStep) {
  LarkGetSettings()->m_bMultiLevelUndo = 0;
  Push(kLarkUndoAdd);
  Push(kLarkUndoDelete);
  EXPECT_EQ(view_.GetUndoListSize(), 0u);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoDelete);
}

// Whether a step pushed after another merges with it.
TEST_F(DesignUndoTest, LikeStepsOfTheMergingKindsMerge) {
  struct Case {
    PVInt32 first, second;
    bool multiSelection;
    bool merges;
  };
  const Case cases[] = {
      {kLarkUndoProperty, kLarkUndoProperty, false, true},
      {kLarkUndoMouseMove, kLarkUndoProperty, false, false},
      {kLarkUndoKeyMove, kLarkUndoKeyMove, false, true},
      {kLarkUndoRotate, kLarkUndoRotate, false, true},
      {kLarkUndoPolyline, kLarkUndoPolyline, false, true},
      {kLarkUndoMouseMove, kLarkUndoMouseMove, false, false},
      {kLarkUndoMouseMove, kLarkUndoMouseMove, true, true},
      {kLarkUndoAdd, kLarkUndoAdd, false, false},
      {kLarkUndoAlign, kLarkUndoAlign, true, false},
  };
  // With several levels an unmerged top stays alive in the list. With one level it would be
  // deleted, and the next step could come at the same address and look like a merge.
  LarkGetSettings()->m_bMultiLevelUndo = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    // Empties the stack, so that a case's first push cannot merge with the last step of the case
    // before.
    view_.PushUndoStep(nullptr, false);
    if (c.multiSelection) Select({a_, b_});
    else Select({a_});
    Push(c.first);
    const CLarkUndoStep* top = view_.GetUndoTop();
    Push(c.second);
    EXPECT_EQ(view_.GetUndoTop() == top, c.merges);
  }
}

// Two property steps on one selection merge, so only the change from A to B keeps these apart.
TEST_F(DesignUndoTest, AStepOnAnotherSelectionDoesNotMerge) {
  Select({a_});
  Push(kLarkUndoProperty);
  const CLarkUndoStep* top = view_.GetUndoTop();
  Select({b_});
  Push(kLarkUndoProperty);
  EXPECT_NE(view_.GetUndoTop(), top);
}

TEST_F(DesignUndoTest, StepsThatChangeTheOrderForgetTheUngroupedObjects) {
  for (const PVInt32 action : std::initializer_list<PVInt32>{kLarkUndoPaste, kLarkUndoTabOrder, kLarkUndoAdd, kLarkUndoOrder, kLarkUndoDelete,
                               kLarkUndoProperty, kLarkUndoAlign}) {
    SCOPED_TRACE(action);
    // Remembered anew for each kind, since a step that forgets the objects leaves the set empty
    // for the next.
    view_.RememberUngrouped({a_, b_}, LarkNewGroupInfo());
    Push(action);
    const bool forgets = action != kLarkUndoProperty && action != kLarkUndoAlign;
    EXPECT_EQ(view_.GetUngroupedObjects().empty(), forgets);
  }
}

TEST_F(DesignUndoTest, ApplyingAStepRestoresTheObjectsTheSelectionAndTheProperties) {
  // B is current although it is second in the list, so the step has to bring back both the index 1
  // and the order B, A of the selection.
  Select({b_, a_});
  std::unique_ptr<CLarkUndoStep> step = view_.MakeUndoStep(kLarkUndoAlign);
  // The rectangle and the selection both change after the step is taken, so the values checked
  // below can only come from the step.
  b_->SetRect({0, 0, 5, 5});
  Select({a_});
  // Clears what the property window has recorded so far; the locks are compared as a whole list
  // below.
  properties_ = {};
  view_.propertyRefreshes = 0;

  view_.ApplyUndoStep(std::move(step), 0);
  ASSERT_EQ(view_.Objects().GetCount(), 2u);
  // The step's copies take the objects' places: the second holds the
  // rectangle b had when the step was made. (Its address says nothing: a
  // copy may come at the address of the object deleted before it.)
  CLarkOb* restoredB = view_.Objects()[1];
  LarkRect rect;
  restoredB->GetRect(rect);
  EXPECT_EQ(rect, (LarkRect{100, 10, 150, 30}));
  EXPECT_EQ(view_.GetCurrentIndex(), 1);
  EXPECT_EQ(view_.GetSelection(), (std::vector<CLarkOb*>{restoredB, view_.Objects()[0]}));
  EXPECT_TRUE(restoredB->IsMarkedSelected());
  EXPECT_EQ(restoredB->GetView(), &view_);
  EXPECT_EQ(properties_.drops, 1);
  EXPECT_GE(properties_.refreshes, 1);
  EXPECT_EQ(properties_.locks, (std::vector<bool>{true, false})) << "the selection is refreshed under the lock";
  EXPECT_GE(view_.propertyRefreshes, 1) << "the property window shows the restored current object";
  EXPECT_TRUE(view_.IsUndoEnabled());
}

TEST_F(DesignUndoTest, NothingIsPushedWhileUndoIsOff) {
  // The call returns the earlier setting, which the end of the test puts back.
  const bool was = view_.SetUndoEnabled(false);
  // With undo off the result is still a step and not null, but an empty one with command id -1,
  // and the push drops it.
  std::unique_ptr<CLarkUndoStep> step = view_.MakeUndoStep(kLarkUndoAdd);
  EXPECT_EQ(step->GetCommandId(), -1) << "a step taken with undo off holds no objects";
  EXPECT_FALSE(step->HoldsObjects());
  view_.PushUndoStep(std::move(step), false);
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  view_.SetUndoEnabled(was);
}

TEST_F(DesignUndoTest, AResetWithoutAStepClearsTheSelectionAndKeepsTheObjects) {
  Select({a_, b_});
  // A null step is no empty form: the current index and the selection are cleared, and both
  // objects stay.
  view_.ApplyUndoStep(nullptr, -1);
  EXPECT_EQ(view_.GetCurrentIndex(), -1);
  EXPECT_FALSE(view_.HasMultiSelection());
  EXPECT_EQ(view_.Objects().GetCount(), 2u);
}

TEST_F(DesignUndoTest, TeardownDeletesBothStacks) {
  Push(kLarkUndoAdd);
  Push(kLarkUndoDelete);
  // The redo step has to come last, because pushing an undo step empties the redo side.
  view_.PushRedoStep(view_.MakeUndoStep(kLarkUndoAdd));
  view_.Shutdown();
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetRedoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoListSize() + view_.GetRedoListSize(), 0u);
}

TEST_F(DesignUndoTest, UndoIsOffWhileAStepIsApplied) {
  LarkRegisterFormClass(LarkUndoProbe::kClass);
  Add<LarkUndoProbe>("Probe");
  std::unique_ptr<CLarkUndoStep> step = view_.MakeUndoStep(kLarkUndoAlign);
  // Adding the probe has already left a note, taken with undo on. Clearing here leaves only what
  // is noted while the step is applied.
  LarkUndoProbe::undoOnJoining.clear();
  view_.ApplyUndoStep(std::move(step), 0);
  ASSERT_FALSE(LarkUndoProbe::undoOnJoining.empty());
  EXPECT_FALSE(LarkUndoProbe::undoOnJoining.back()) << "the restored objects rejoin the view with undo off";
  EXPECT_TRUE(view_.IsUndoEnabled()) << "and it is on again afterwards";
}
