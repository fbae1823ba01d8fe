/*
 * Follows a form through its run: start, events in their order, control ids, commands, stop
 * requests and the reset at the end. Each test fills the fixture's view, calls Run and reads the
 * outcome from the scripts run, the calls posted to the window and the view's state. The end of a
 * run is only posted, so tests of the reset must run the posted calls before they look at the
 * objects. Settings and the list of run views are shared by the whole process, so tests that
 * change them put them back.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

using RunCycle = LarkRunFormTest;

TEST_F(RunCycle, EndRunPostsTheResetOnceAndTheResetLeavesTheViewEmpty) {
  Add("Box");
  ASSERT_TRUE(view_.Run(false));
  view_.SetModified(true);
  view_.EndRun();
  // Finds the end already posted and adds nothing.
  view_.EndRun();
  EXPECT_FALSE(view_.IsModified());
  ASSERT_EQ(window_.posted.size(), 1u) << "command 60444 once";
  window_.RunPosted();
  EXPECT_EQ(view_.GetObjectCount(), 0u);
  EXPECT_NE(view_.GetViewObject(), nullptr) << "a fresh view object";
  EXPECT_GE(window_.invalidations, 1);
}

TEST_F(RunCycle, WithoutAWindowTheResetWaitsForThePostedCalls) {
  Add("Box");
  // With no window PostCall keeps the reset in the view's own list, which RunPostedCalls empties;
  // until then the box is still there.
  view_.SetRunWindow(nullptr);
  ASSERT_TRUE(view_.Run(false));
  view_.EndRun();
  EXPECT_EQ(view_.GetObjectCount(), 1u);
  EXPECT_EQ(view_.RunPostedCalls(), 1u);
  EXPECT_EQ(view_.GetObjectCount(), 0u);
}

TEST_F(RunCycle, TerminateFiresOnTerminateOnce) {
  Form().m_bindings[CLarkViewOb::kTerminate].SetCode("terminate");
  ASSERT_TRUE(view_.Run(false));
  view_.Terminate();
  view_.Terminate();
  // The second call finds the state at kTerminating and returns before the event.
  EXPECT_EQ(std::count(scripts_->ran.begin(), scripts_->ran.end(), "terminate"), 1);
  EXPECT_EQ(view_.GetStopState(), CLarkRunView::kTerminating);
}

TEST_F(RunCycle, FireEventWithoutAnEngineOrCodeRunsNothingAndAnswersTrue) {
  CLarkBinding binding;
  // The counting scripts throw the not-supported failure for this code, so a run of it could not
  // go unnoticed.
  binding.SetCode("stop");
  scripts_->engine.reset();
  EXPECT_TRUE(view_.FireEvent(binding, nullptr));
  EXPECT_TRUE(scripts_->ran.empty());
  scripts_->engine = std::make_unique<CSLEngine>();
  CLarkBinding empty;
  // Code of blanks alone counts as no code, even with an engine present.
  empty.SetCode("  ");
  EXPECT_TRUE(view_.FireEvent(empty, nullptr));
  EXPECT_TRUE(scripts_->ran.empty());
  // FireEvent turns the failure into false and leaves it to the caller to end the run.
  EXPECT_FALSE(view_.FireEvent(binding, nullptr)) << "the script asked to stop";
  EXPECT_TRUE(window_.posted.empty()) << "through FireEvent a stop ends nothing";
}

TEST_F(RunCycle, InitialiseRunsTheViewObjectFirstThenTheObjectsLastToFirst) {
  Form().m_bindings[CLarkViewOb::kInitialize].SetCode("view");
  Add("A")->m_bindInitialize.SetCode("A");
  Add("B")->m_bindInitialize.SetCode("B");
  Add("C")->m_bindInitialize.SetCode("C");
  ASSERT_TRUE(view_.Run(false));
  // The objects were added as A, B, C, and the start goes through them from the highest index
  // down.
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"view", "C", "B", "A"}));
  EXPECT_EQ(scripts_->connects, 1);
  EXPECT_TRUE(view_.IsRunning());
  EXPECT_TRUE(window_.enabled);
}

TEST_F(RunCycle, TheStartEndsWithOnePumpStepAfterTheInitialisationsAndTheRefreshNeedsAWindow) {
  Form().m_bindings[CLarkViewOb::kInitialize].SetCode("view");
  Add("A")->m_bindPumpData.SetCode("pump A");
  CLarkOb* b = Add("B");
  b->m_bindInitialize.SetCode("B");
  b->m_bindPumpData.SetCode("pump B");
  ASSERT_TRUE(view_.Run(false));
  // All initialisations come before the first pump, and the pumps too go last to first. A has no
  // initialise code, so it appears only with its pump.
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"view", "B", "pump B", "pump A"}));
  scripts_->ran.clear();
  view_.SetRedrawSuspended(true);
  EXPECT_EQ(view_.RefreshObjects(true), 0);
  view_.SetRedrawSuspended(false);
  // The suspension is lifted first, so the missing window alone accounts for the second 0.
  view_.SetRunWindow(nullptr);
  EXPECT_EQ(view_.RefreshObjects(true), 0);
  EXPECT_TRUE(scripts_->ran.empty()) << "no step while redraw is suspended or without a window";
}

TEST_F(RunCycle, AFormThatDoesNotCompileDoesNotStart) {
  scripts_->compiles = false;
  // Goes through the initial update rather than Run, since only that path sets the failed flag.
  view_.OnInitialUpdate();
  EXPECT_TRUE(view_.HasRunFailed());
  EXPECT_FALSE(view_.IsRunning());
  // The initial update listed this view in the shared settings; left there, the pointer would
  // outlive the view.
  std::erase(LarkGetSettings()->m_runViews, static_cast<ILarkView*>(&view_));
}

TEST_F(RunCycle, ControlsTakeIdsFrom0x6F00AtEveryStart) {
  LarkRunTestControl* a = AddControl("A");
  LarkRunTestControl* b = AddControl("B");
  // The second round shows that ids start over: without the reset in ApplyMode, B would go on from
  // 0x6F02.
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(view_.Run(false));
    // Registered last to first.
    EXPECT_EQ(b->GetDlgCtrlID(), 0x6F00) << "start " << start;
    EXPECT_EQ(a->GetDlgCtrlID(), 0x6F01) << "start " << start;
    EXPECT_EQ(view_.FindControl(0x6F00), b);
    ASSERT_TRUE(view_.Stop(false));
    EXPECT_EQ(a->GetChildWindow(), nullptr) << "design mode lets the windows go";
  }
}

// A control whose registration order the test reads: ActiveX objects may register after the others.
class RegisteringBox : public LarkTestBox {
public:
  // Hides the base's function of the same name, so Add makes this class and not a plain box.
  static CLarkVBPSOb* CreateObject() { return new RegisteringBox; }
  void ReleaseBindings(bool release) override {
    // False is the registration for a run; the call with true on the way to design mode is not
    // recorded.
    if (!release && order) order->push_back(m_strName);
    LarkTestBox::ReleaseBindings(release);
  }
  std::vector<std::string>* order = nullptr;
};

// An ActiveX object that records when it registers.
class RegisteringOcx : public CLarkOcx {
public:
  static CLarkVBPSOb* CreateObject() { return new RegisteringOcx; }
  void ReleaseBindings(bool release) override {
    if (!release && order) order->push_back(m_strName);
    CLarkOcx::ReleaseBindings(release);
  }
  std::vector<std::string>* order = nullptr;
};

TEST_F(RunCycle, ObjectsRegisterLastToFirstAndActiveXObjectsAfterTheOthersWhenAsked) {
  std::vector<std::string> order;
  Add<RegisteringBox>("A")->order = &order;
  Add<RegisteringOcx>("X")->order = &order;
  Add<RegisteringBox>("B")->order = &order;
  for (const bool last : {false, true}) {
    LarkGetSettings()->m_bRegisterActiveXLast = last;
    // Each start registers the objects afresh, so the names of the first round must go before the
    // second.
    order.clear();
    ASSERT_TRUE(view_.Run(false));
    const std::vector<std::string> expected = last ? std::vector<std::string>{"B", "A", "X"}
                                                   : std::vector<std::string>{"B", "X", "A"};
    EXPECT_EQ(order, expected);
  }
  // The setting is shared, so leaving it on would change the registration order in later tests.
  LarkGetSettings()->m_bRegisterActiveXLast = 0;
}

TEST_F(RunCycle, AStopRequestEndsTheRunAtTheNextControlCommand) {
  LarkRunTestControl* a = AddControl("A");
  ASSERT_TRUE(view_.Run(false));
  // Clears calls the start may have posted, so the single call counted below can only be the end
  // of the run.
  window_.RunPosted();
  // Any argument other than null sets the stop flag. Nothing ends yet; the next control command
  // notices the flag and posts the end.
  view_.OnScriptStopped(&view_);
  EXPECT_TRUE(view_.RouteCommand(PVUInt32(a->GetDlgCtrlID()), kLarkBnClicked));
  ASSERT_EQ(window_.posted.size(), 1u);
  window_.RunPosted();
  EXPECT_EQ(view_.GetObjectCount(), 0u);
}

TEST_F(RunCycle, AControlWhoseScriptStopsEndsTheRun) {
  LarkRunTestControl* a = AddControl("A");
  // Here the failure comes from within the control's own notification, with no stop flag set
  // beforehand. The command still counts as handled, and the run ends by the same posted reset.
  a->stopOnNotify = true;
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.RouteCommand(PVUInt32(a->GetDlgCtrlID()), kLarkBnClicked));
  window_.RunPosted();
  EXPECT_EQ(view_.GetObjectCount(), 0u);
}

TEST_F(RunCycle, CommandsOfFormControlIdsWithoutAnObjectAreSwallowed) {
  ASSERT_TRUE(view_.Run(false));
  // The form's range is 128 ids, 0x6F00 to 0x6F7F. A command in it is answered as handled even
  // when no control has the id; 0x6F80 and ids elsewhere are left to others.
  EXPECT_TRUE(view_.RouteCommand(0x6F00, 0));
  EXPECT_TRUE(view_.RouteCommand(0x6F7F, 0));
  EXPECT_FALSE(view_.RouteCommand(0x6F80, 0));
  EXPECT_FALSE(view_.RouteCommand(57634, 0));
}

TEST_F(RunCycle, AChangedControlRunsItsOnChangeAndMarksTheFormModified) {
  LarkRunTestControl* a = AddControl("A");
  a->m_bindClick.SetCode("changed");
  view_.SetUpdateMode(2);
  ASSERT_TRUE(view_.Run(false));
  // The start itself must leave the form unmodified, or the check after the change would prove
  // nothing.
  EXPECT_FALSE(view_.IsModified());
  view_.NotifyObjectChanged(*a);
  EXPECT_EQ(scripts_->ran.back(), "changed");
  EXPECT_TRUE(view_.IsModified());
}

}  // namespace

namespace {

// The edit box kind in a running form: what the user types runs its OnChange and marks the form modified.
TEST_F(RunCycle, TypingInAnEditBoxRunsItsOnChangeAndMarksTheFormModified) {
  // The edit box is one of the real kinds, whose classes the fixture's SetUp does not register by
  // this call.
  LarkRegisterKindClasses();
  auto* edit = static_cast<CEditCtrlOb*>(CEditCtrlOb::CreateObject());
  edit->m_strName = "Name";
  view_.AddObject(edit);
  edit->SetRect({10, 10, 150, 35});
  edit->m_bindClick.SetCode("name changed");
  view_.SetUpdateMode(2);
  ASSERT_TRUE(view_.Run(false));
  ASSERT_NE(edit->GetChildWindow(), nullptr);
  EXPECT_GE(edit->GetDlgCtrlID(), 0x6F00);
  // Looks the control up by the 16-bit form of its id.
  EXPECT_EQ(view_.FindControl(PVUInt16(edit->GetDlgCtrlID())), edit);
  EXPECT_FALSE(view_.IsModified());
  // Types into the in-memory window, so the change has to travel from the window through the
  // control to the view; the test before this one calls NotifyObjectChanged itself.
  static_cast<LarkMemoryChildWindow*>(edit->GetChildWindow())->UserType("Ada");
  EXPECT_EQ(scripts_->ran.back(), "name changed");
  EXPECT_TRUE(view_.IsModified());
}

}  // namespace
