// The encoding question of a save as the author sees it: UTF-16 checked,
// ASCII disabled for a text it cannot hold, OK as it stands and the close
// box.
#include "platform/guitest/pvguitest.h"
#include "shell/docroad/pvsaveencodingdialog.h"
#include "shell/wx/dialogs/pvwxsaveencodingdialog.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

namespace {

// Sets the wx dialogs as the shell's for one test and removes them afterwards, because the hook
// keeps the address of a member.
class SaveEncodingDialogTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetShellDialogs(&faces_); }
  void TearDown() override { pvSetShellDialogs(nullptr); }

  PVWxShellDialogs faces_;
};

TEST_F(SaveEncodingDialogTest, OkAsItStandsChoosesUtfSixteenAndAsciiIsOfferedOnlyForAsciiText) {
  // Both start as the opposite of what is expected, so the test fails if the callback never runs.
  bool asciiEnabled = true, utf16Checked = false;
  faces_.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<wxDialog&>(window);
    EXPECT_EQ(dialog.GetId(), PVWxSaveEncodingDialog::kDialogId);
    auto* ascii = dynamic_cast<wxRadioButton*>(dialog.FindWindow(PVSaveEncodingDlg::kAscii));
    auto* utf16 = dynamic_cast<wxRadioButton*>(dialog.FindWindow(PVSaveEncodingDlg::kUtf16));
    ASSERT_TRUE(ascii && utf16);
    asciiEnabled = ascii->IsEnabled();
    utf16Checked = utf16->GetValue();
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "save_encoding_111").empty());
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  };
  // The code is both input and result: 2 goes in, and OK with UTF-16 checked brings back 5.
  // Neither the accented e nor U+0101 exists in ASCII, which is why that button must be disabled.
  PVInt32 code = 2;
  EXPECT_TRUE(pvAskSaveEncoding(&code, u"caf\u00e9 \u0101"));
  EXPECT_EQ(code, 5);
  EXPECT_FALSE(asciiEnabled);
  EXPECT_TRUE(utf16Checked);
}

TEST_F(SaveEncodingDialogTest, TheCloseBoxCancelsAndLeavesTheCode) {
  faces_.onShown = [](wxWindow& window) {
    pvguitest::WaitUntilShownWindowsPainted();
    // Sends the window's close event, as the close box does. The answer is then false and the 2
    // stays as it was.
    window.Close();
  };
  PVInt32 code = 2;
  EXPECT_FALSE(pvAskSaveEncoding(&code, u"\u0101"));
  EXPECT_EQ(code, 2);
}

}  // namespace
