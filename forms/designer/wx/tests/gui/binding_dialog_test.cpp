// The binding dialog on the toolkit, typed into as a user types: the
// handler's header and footer refuse keys, the body takes them, and OK
// hands the checked body back to the caller's binding.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/wx/binding/larkwxbindingdialog.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/designer/wx/tests/gui/whenshown.h"
#include "platform/guitest/pvguitest.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "script/wx/srscripteditwnd.h"



namespace {

constexpr PVUInt32 kOnClick = 27257;

std::string scriptText(CLarkWxBindingDialog& dialog) {
  std::u16string text;
  dialog.ScriptWindow()->Script().GetText(text);
  return pvToUtf8(text);
}

// The event goes straight to the button's handler, so no mouse is needed; pumping then runs what
// the handler left queued.
void pressOK(CLarkWxBindingDialog& dialog) {
  wxCommandEvent ok(wxEVT_BUTTON, 27684);
  ok.SetEventObject(dialog.FindWindow(27684));
  dialog.FindWindow(27684)->GetEventHandler()->ProcessEvent(ok);
  pvguitest::PumpEvents();
}

// Each test gets a script engine registry of its own and a button whose click binding holds one
// line, MsgBox 1.
class BindingDialogX : public DesignViewTest {
protected:
  void SetUp() override {
    pvSetClassRegistry(&registry_);
    // The engines register in the class registry set just above, so the order matters; TearDown
    // undoes the steps in reverse.
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
    view_.SetScriptLanguage("VBScript");
    button_ = Add("Button1");
    button_->m_bindClick.SetCode("MsgBox 1");
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
    pvRevokeScriptEngines();
    pvSetClassRegistry(nullptr);
    std::remove(registry_.GetPath().c_str());
  }

  // The process id in the name keeps test programs running side by side from sharing a registry
  // file.
  PVRegistry registry_{::testing::TempDir() + "qn-binding-gui-registry-" + std::to_string(::getpid()) + ".dat"};
  PVHeadlessUserInterface ui_{false};
  LarkTestBox* button_ = nullptr;
};

TEST_F(BindingDialogX, TheHeaderRefusesTypingAndATypedLineReachesTheBinding) {
  // The dialog edits this copy, while the button's own binding is handed over separately as the
  // form's.
  CLarkBinding edited = button_->m_bindClick;
  CLarkWxBindingDialog dialog(nullptr, edited, 0, 24, kOnClick, button_, true);
  dialog.Logic().SetFormBinding(&button_->m_bindClick);
  dialog.Logic().SetStartLine(0);
  dialog.Open();
  // ShowModal blocks until the dialog ends, so the steps are set up beforehand and run while it is
  // open.
  WhenShown<CLarkWxBindingDialog> script([&](CLarkWxBindingDialog& shown) {
    const std::string before = scriptText(shown);
    // A result of 0 from rfind at position 0 means that the text starts with the header.
    EXPECT_EQ(before.rfind(shown.Logic().Header(), 0), 0u) << before;
    // A click on the header's line: keys there change nothing.
    CSRScriptEditWnd& window = *shown.ScriptWindow();
    const wxPoint header = static_cast<wxWindow&>(window).ClientToScreen(wxPoint(60, 5));
    ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(header.x) + " " + std::to_string(header.y)) &&
                xdotool("click 1"));
    pvguitest::PumpEvents();
    // Without the focus the keys would go elsewhere and the text would stay unchanged for the
    // wrong reason.
    ASSERT_TRUE(window.HasFocus());
    ASSERT_TRUE(xdotool("type --delay 30 'zz'"));
    pvguitest::PumpEvents();
    EXPECT_EQ(scriptText(shown), before);
    // Down to the body's line, to its end, and a new line.
    ASSERT_TRUE(xdotool("key Down End Return"));
    // The caret went from the header's line down to MsgBox 1, to its end and onto a new line, so
    // this text becomes the body's second line.
    ASSERT_TRUE(xdotool("type --delay 30 'MsgBox 2'"));
    pvguitest::PumpEvents();
    EXPECT_NE(scriptText(shown).find("MsgBox 2"), std::string::npos) << scriptText(shown);
    // The footer refuses keys too.
    ASSERT_TRUE(xdotool("key ctrl+End"));
    ASSERT_TRUE(xdotool("type --delay 30 'zz'"));
    pvguitest::PumpEvents();
    // The text held no zz at the start, so one search covers the attempts in both header and
    // footer.
    EXPECT_EQ(scriptText(shown).find("zz"), std::string::npos) << scriptText(shown);
    EXPECT_FALSE(pvguitest::SaveScreenshot(shown, "binding_dialog").empty());
    pressOK(shown);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(script.Ran());
  // The body comes back without header and footer, its two lines joined by a carriage return and
  // line feed.
  EXPECT_EQ(edited.m_strText, "MsgBox 1\r\nMsgBox 2");
  // A body that passes the check brings up no message.
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(BindingDialogX, ASyntaxErrorKeepsTheDialogOpenWithTheEnginesReport) {
  CLarkBinding edited = button_->m_bindClick;
  CLarkWxBindingDialog dialog(nullptr, edited, 0, 24, kOnClick, button_, true);
  dialog.Logic().SetFormBinding(&button_->m_bindClick);
  dialog.Open();
  WhenShown<CLarkWxBindingDialog> script([&](CLarkWxBindingDialog& shown) {
    auto& control = shown.ScriptWindow()->Script();
    const int bodyEnd = control.LineIndex(1) + control.LineLength(control.LineIndex(1));
    control.SetSel(bodyEnd, bodyEnd);
    // With an empty selection the replacement is a plain insertion, here of a line VBScript cannot
    // parse.
    control.ReplaceSel(u"\r\nIf Then Else", false);
    pressOK(shown);
    // OK has been handled by now, so a dialog that is still modal has refused to close.
    EXPECT_TRUE(shown.IsModal());
    EXPECT_EQ(ui_.shown().size(), 1u);
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    // Cancel ends the modal loop; without it ShowModal below would not return.
    shown.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(script.Ran());
  // Neither the copy nor the button's binding has taken over the rejected line.
  EXPECT_EQ(edited.m_strText, "MsgBox 1");
  EXPECT_EQ(button_->m_bindClick.m_strText, "MsgBox 1");
}

}  // namespace
