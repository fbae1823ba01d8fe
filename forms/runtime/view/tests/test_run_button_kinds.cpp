// Push buttons and spinners in a running view, which makes their windows last first:
// Enter clicks the focused button or the default one, OK buttons follow the
// form's recording mode, and a spinner shows its position in the edit before it.
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/larkspinner.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

// Reads the outcome from two records: the code texts the counting scripts ran and the messages the
// view posted to its host.
class RunButtonKinds : public LarkRunFormTest {
protected:
  CBtnRteOb* AddButton(const char* name, PVInt32 type, bool isDefault, LarkRect rect) {
    auto* button = Add<CBtnRteOb>(name, rect);
    button->m_strText = name;
    button->m_nButtonType = type;
    button->m_nDefault = isDefault ? 1 : 0;
    // The code text carries the button's name, so the list of scripts run tells which button was
    // clicked.
    button->m_bindOnClick.SetCode((std::string(name) + " clicked").c_str());
    return button;
  }
  // Needs the control's child window, so it can be used only once the form runs.
  void Focus(CLarkCtrl& control, const char* windowClass) {
    window_.focusId = control.GetChildWindow()->GetControlId();
    window_.focusClass = windowClass;
  }
  bool PressEnter() { return view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn}); }
  // Collects the wParam of each end-of-form message, in the order posted; other messages are
  // passed over.
  std::vector<PVUInt32> FormEnds() const {
    std::vector<PVUInt32> results;
    for (const LarkFormMessage& message : view_.toHost)
      if (message.message == kLarkMsgEndForm) results.push_back(message.wParam);
    return results;
  }
};

TEST_F(RunButtonKinds, EnterClicksTheFocusedButtonOrElseTheDefaultUnlessTheControlTakesEnter) {
  AddButton("OK", CBtnRteOb::kOK, true, {10, 100, 90, 130});
  CBtnRteOb* again = AddButton("Again", CBtnRteOb::kPlain, false, {100, 100, 180, 130});
  auto* name = Add<CEditCtrlOb>("Name", {10, 10, 150, 35});
  auto* notes = Add<CMLEditOb>("Notes", {10, 40, 150, 90});
  ASSERT_TRUE(view_.Run(false));
  // Drops whatever the start itself ran, so the comparisons below see the clicks alone.
  scripts_->ran.clear();

  Focus(*again, "Button");
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran, std::vector<std::string>{"Again clicked"});
  EXPECT_TRUE(FormEnds().empty()) << "a plain button closes nothing";

  // Both edits are given the window class Edit, so the different answers to Enter come from the
  // controls and not from the class name.
  Focus(*notes, "Edit");
  EXPECT_FALSE(PressEnter()) << "the multi-line edit takes Enter itself";
  EXPECT_EQ(scripts_->ran.size(), 1u);

  Focus(*name, "Edit");
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran.back(), "OK clicked");
  // A single entry: the OK click ended the form, and the earlier click on the plain button added
  // nothing.
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{1});
}

TEST_F(RunButtonKinds, AnOKThatWaitsForAChangeIsEnabledByTheFirstChangeAndNotClickedBefore) {
  // With this value OK starts disabled and waits for a change, while Cancel is enabled from the
  // start.
  Form().m_nAutoRecord = 0;
  CBtnRteOb* ok = AddButton("OK", CBtnRteOb::kOK, true, {10, 100, 90, 130});
  CBtnRteOb* cancel = AddButton("Cancel", CBtnRteOb::kCancel, false, {100, 100, 180, 130});
  auto* name = Add<CEditCtrlOb>("Name", {10, 10, 150, 35});
  ASSERT_TRUE(view_.Run(false));
  scripts_->ran.clear();
  EXPECT_FALSE(ok->GetChildWindow()->IsEnabled());
  EXPECT_TRUE(cancel->GetChildWindow()->IsEnabled());

  Focus(*name, "Edit");
  // The answer is left unchecked; what counts is that no script ran and no end was posted.
  PressEnter();
  EXPECT_TRUE(scripts_->ran.empty()) << "Enter does not click a disabled OK";
  EXPECT_TRUE(FormEnds().empty());

  // Reports the change straight to the view, without typing into the edit's window.
  view_.NotifyObjectChanged(*name);
  EXPECT_TRUE(ok->GetChildWindow()->IsEnabled()) << "the change enabled it";
  // The change may have run scripts of its own; without this the exact comparison below would
  // count them too.
  scripts_->ran.clear();
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran, std::vector<std::string>{"OK clicked"});
  EXPECT_FALSE(view_.IsModified()) << "the values were recorded";
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{1});
}

TEST_F(RunButtonKinds, ASpinnerShowsItsPositionInTheEditBeforeIt) {
  // The edit must be added before the spinner to be its buddy. As windows are made last first, the
  // spinner's exists before the edit's, yet the starting position still has to reach the edit.
  auto* count = Add<CEditCtrlOb>("Count", {10, 10, 60, 32});
  auto* spinner = Add<CSpinnerRt>("Spin", {60, 10, 73, 32});
  spinner->m_nEditBuddy = CSpinnerOb::kBuddy;
  // A minimum other than 0 shows that the range was read: the edit starts at 5 and one step up
  // makes it 6.
  spinner->m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "5");
  ASSERT_TRUE(view_.Run(false));
  auto& arrows = *static_cast<LarkMemoryChildWindow*>(spinner->GetChildWindow());
  EXPECT_EQ(count->GetChildWindow()->GetText(), "5") << "the lower end of its range";
  arrows.UserStep(+1);
  EXPECT_EQ(count->GetChildWindow()->GetText(), "6");
}

}  // namespace
