// The focus of a started form as its container activates and deactivates the control.
#include "forms/runtime/server/qftrunview.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

// A started form's view with three edit controls, the middle one disabled when asked.
class QftFormFocus : public ::testing::Test {
protected:
  // The kinds are registered before any control is created, and the view has its scripts and
  // window before controls are added. First has no path, while Middle and Last share ./para, which
  // lets one test check both the empty path and the choice between equals.
  void SetUp() override {
    LarkRegisterTestKinds();
    view_->CreateViewOb();
    view_->SetScripts(std::make_unique<LarkCountingScripts>());
    view_->SetRunWindow(&window_);
    for (const char* name : {"First", "Middle", "Last"}) {
      auto* control = static_cast<LarkRunTestControl*>(LarkRunTestControl::CreateObject());
      control->m_strName = name;
      control->m_strXPath = std::string(name) == "First" ? "" : "./para";
      control->SetRect({0, 0, 50, 20});
      view_->AddObject(control);
      controls_.push_back(control);
    }
  }
  // The pending direction is static and outlives the view, so it is cleared for the next test,
  // which may expect kTabNone.
  void TearDown() override {
    IQftRunView::SetPendingTab(IQftRunView::kTabNone);
    view_->Shutdown();
    view_->FormEnded();
  }
  // Clears both places GetFocusId looks at. Leaving either one set would make the form seem to
  // have the focus still.
  void ClearFocus() {
    for (LarkRunTestControl* control : controls_) control->Window()->focused = false;
    window_.focusId = 0;
  }
  LarkMemoryEdit& EditOf(LarkRunTestControl* control) {
    return *static_cast<LarkMemoryEdit*>(control->GetChildWindow()->GetEdit());
  }

  // The window of the form: its focus is the test's to set, or else that
  // of the control whose window took it last.
  class FollowingRunWindow : public LarkTestRunWindow {
  public:
    // Keeps a reference to the list, which is still empty at this point, so controls added later
    // in SetUp are seen too.
    explicit FollowingRunWindow(const std::vector<LarkRunTestControl*>& controls) : controls_(controls) {}
    // A focusId other than 0 wins. At 0 the first control whose window is focused answers, and 0
    // comes back when none is.
    PVInt32 GetFocusId() const override {
      if (focusId != 0) return focusId;
      for (LarkRunTestControl* control : controls_)
        if (control->Window()->focused) return control->GetDlgCtrlID();
      return 0;
    }

  private:
    const std::vector<LarkRunTestControl*>& controls_;
  };

  LarkMemoryWindowFactory windows_;
  std::vector<LarkRunTestControl*> controls_;
  // Must stay below controls_, which it refers to from its construction on.
  FollowingRunWindow window_{controls_};
  CQftPlainRunView* view_ = new CQftPlainRunView;
};

TEST_F(QftFormFocus, TheFormStartsRememberingItsLastTabStopWithItsTextSelected) {
  EXPECT_EQ(IQftRunView::GetPendingTab(), IQftRunView::kTabNone) << "nothing pending in a new process";
  view_->OnInitialUpdate();
  ASSERT_TRUE(view_->IsRunning());
  EXPECT_EQ(view_->GetFirstTabStop(), controls_[0]->GetDlgCtrlID());
  EXPECT_EQ(view_->GetLastTabStop(), controls_[2]->GetDlgCtrlID());
  EXPECT_EQ(view_->GetSavedFocus(), controls_[2]->GetDlgCtrlID());
  const LarkMemoryEdit& edit = EditOf(controls_[2]);
  // A selection from 0 to -1 is the edit control's way of saying the whole text.
  EXPECT_EQ(std::pair(edit.selStart, edit.selEnd), std::pair(0, -1));
  controls_[2]->SetEnable(0);
  // The stops are computed again after the change. With Last disabled, the last stop moves back to
  // Middle.
  view_->ComputeTabStops();
  EXPECT_EQ(view_->GetLastTabStop(), controls_[1]->GetDlgCtrlID()) << "a disabled control is no tab stop";
}

TEST_F(QftFormFocus, APendingTabDirectionPutsTheFocusOnTheFirstOrLastTabStopOnce) {
  view_->OnInitialUpdate();
  const struct {
    IQftRunView::PendingTab pending;
    // The index into controls_: backward lands on the first stop, forward on the last.
    int focused;
  } cases[] = {{IQftRunView::kTabBackward, 0}, {IQftRunView::kTabForward, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pending);
    ClearFocus();
    // The saved focus is set to the middle control, which is neither target, so a wrong restore
    // would show.
    view_->SetSavedFocus(controls_[1]->GetDlgCtrlID());
    IQftRunView::SetPendingTab(c.pending);
    view_->Activate();
    EXPECT_TRUE(controls_[std::size_t(c.focused)]->Window()->focused);
    EXPECT_FALSE(controls_[1]->Window()->focused) << "the tab stop has the focus: nothing to give back";
    EXPECT_EQ(IQftRunView::GetPendingTab(), IQftRunView::kTabNone) << "taken and cleared";
  }
}

TEST_F(QftFormFocus, DeactivationRemembersTheFocusedControlAndActivationGivesItBack) {
  view_->OnInitialUpdate();
  // Makes the form's window report Middle as focused, which is what Deactivate reads and saves.
  window_.focusId = controls_[1]->GetDlgCtrlID();
  view_->Deactivate();
  EXPECT_EQ(view_->GetSavedFocus(), controls_[1]->GetDlgCtrlID());
  ClearFocus();  // the focus went to the editor
  view_->Activate();
  EXPECT_TRUE(controls_[1]->Window()->focused);
  // Activated with the focus already on one of its edits: that edit's text is selected.
  window_.focusId = controls_[0]->GetDlgCtrlID();
  // An empty selection at 1, so that selecting the whole text on activation is a visible change.
  EditOf(controls_[0]).SetSel(1, 1);
  controls_[1]->Window()->focused = false;
  view_->Activate();
  EXPECT_FALSE(controls_[1]->Window()->focused) << "a focus inside the form stays where it is";
  EXPECT_EQ(std::pair(EditOf(controls_[0]).selStart, EditOf(controls_[0]).selEnd), std::pair(0, -1));
}

TEST_F(QftFormFocus, TheFirstControlBoundByExactlyThePathGetsTheFocusWithItsTextSelected) {
  view_->OnInitialUpdate();
  ClearFocus();
  EXPECT_FALSE(QftFocusBoundObject(*view_, u"./Para")) << "paths compare exactly";
  // First has an empty path and would take the focus if empty paths were compared like others.
  EXPECT_FALSE(QftFocusBoundObject(*view_, u"")) << "an empty path binds nothing";
  EXPECT_FALSE(controls_[0]->Window()->focused);
  EditOf(controls_[1]).SetSel(2, 2);
  // Taken before the call, since earlier steps may have scrolled already. Exactly one more scroll
  // to the caret is expected.
  const int scrolls = EditOf(controls_[1]).caretScrolls;
  ASSERT_TRUE(QftFocusBoundObject(*view_, u"./para"));
  EXPECT_TRUE(controls_[1]->Window()->focused);
  EXPECT_FALSE(controls_[2]->Window()->focused) << "the first of the two with the path";
  EXPECT_EQ(std::pair(EditOf(controls_[1]).selStart, EditOf(controls_[1]).selEnd), std::pair(0, -1));
  EXPECT_EQ(EditOf(controls_[1]).caretScrolls, scrolls + 1);
}

}  // namespace
