// The form's push buttons in a running view: Enter clicks the focused button
// or the default one, and OK buttons follow the form's recording mode.
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkmledit.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

class RunPushButtons : public LarkRunFormTest {
protected:
  // The name serves as object name, caption and script text, so a button called OK shows up in the
  // script list as "OK clicked".
  CBtnRteOb* AddButton(const char* name, PVInt32 type, bool isDefault, LarkRect rect) {
    auto* button = Add<CBtnRteOb>(name, rect);
    button->m_strText = name;
    button->m_nButtonType = type;
    button->m_nDefault = isDefault ? 1 : 0;
    button->m_bindOnClick.SetCode((std::string(name) + " clicked").c_str());
    return button;
  }
  void Focus(CLarkCtrl& control, const char* windowClass) {
    // The id comes from the child window, so this may be called only after Run has made the
    // windows.
    window_.focusId = control.GetChildWindow()->GetControlId();
    window_.focusClass = windowClass;
  }
  bool PressEnter() { return view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn}); }
  std::vector<PVUInt32> FormEnds() const {
    std::vector<PVUInt32> results;
    for (const LarkFormMessage& message : view_.toHost)
      if (message.message == kLarkMsgEndForm) results.push_back(message.wParam);
    return results;
  }
};

TEST_F(RunPushButtons, EnterClicksTheFocusedButtonOrElseTheDefaultUnlessTheControlTakesEnter) {
  AddButton("OK", CBtnRteOb::kOK, true, {10, 100, 90, 130});
  CBtnRteOb* again = AddButton("Again", CBtnRteOb::kPlain, false, {100, 100, 180, 130});
  auto* name = Add<CEditCtrlOb>("Name", {10, 10, 150, 35});
  auto* notes = Add<CMLEditOb>("Notes", {10, 40, 150, 90});
  ASSERT_TRUE(view_.Run(false));
  scripts_->ran.clear();

  Focus(*again, "Button");
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran, std::vector<std::string>{"Again clicked"});
  EXPECT_TRUE(FormEnds().empty()) << "a plain button closes nothing";

  Focus(*notes, "Edit");
  EXPECT_FALSE(PressEnter()) << "the multi-line edit takes Enter itself";
  EXPECT_EQ(scripts_->ran.size(), 1u);

  Focus(*name, "Edit");
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran.back(), "OK clicked");
  // The default OK button runs its script and then ends the form with result 1, the only end
  // message in this test.
  EXPECT_EQ(FormEnds(), std::vector<PVUInt32>{1});
}

TEST_F(RunPushButtons, AnOKThatWaitsForAChangeIsEnabledByTheFirstChangeAndNotClickedBefore) {
  // With recording set to 0 an OK button starts out disabled and waits for a change, while Cancel
  // can be used from the start.
  Form().m_nAutoRecord = 0;
  CBtnRteOb* ok = AddButton("OK", CBtnRteOb::kOK, true, {10, 100, 90, 130});
  CBtnRteOb* cancel = AddButton("Cancel", CBtnRteOb::kCancel, false, {100, 100, 180, 130});
  auto* name = Add<CEditCtrlOb>("Name", {10, 10, 150, 35});
  ASSERT_TRUE(view_.Run(false));
  scripts_->ran.clear();
  EXPECT_FALSE(ok->GetChildWindow()->IsEnabled());
  EXPECT_TRUE(cancel->GetChildWindow()->IsEnabled());

  Focus(*name, "Edit");
  // The result is left unchecked; what matters is that being the default does not let a disabled
  // button run its script or end the form.
  PressEnter();
  EXPECT_TRUE(scripts_->ran.empty()) << "Enter does not click a disabled OK";
  EXPECT_TRUE(FormEnds().empty());

  // Stands in for a user's edit. The view enables the waiting OK button as part of handling the
  // change, so the same Enter now gets through.
  view_.NotifyObjectChanged(*name);
  EXPECT_TRUE(ok->GetChildWindow()->IsEnabled()) << "the change enabled it";
  scripts_->ran.clear();
  EXPECT_TRUE(PressEnter());
  EXPECT_EQ(scripts_->ran, std::vector<std::string>{"OK clicked"});
}

}  // namespace
