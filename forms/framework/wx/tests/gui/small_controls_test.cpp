// The filtered edit, the page strip, the colour combo and the colour and
// font dialogs on the toolkit.
#include "forms/framework/props/larkcolortable.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxchoosers.h"
#include "forms/framework/wx/larkwxcolorcombo.h"
#include "forms/framework/wx/larkwxdibsection.h"
#include "forms/framework/wx/larkwxedit.h"
#include "forms/framework/wx/larkwxfiledialog.h"
#include "forms/framework/wx/larkwxpagestrip.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <filesystem>
#include <optional>

namespace {

// Counts beeps so that a test can tell a refused key from one that was merely consumed. The other
// calls keep their headless behaviour.
class CountingUi : public PVHeadlessUserInterface {
public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A typed character as the toolkit hands it to the edit: true when the edit passed it on to its default handling.
bool type(wxWindow& edit, int key, bool shift = false, bool ctrl = false) {
  wxKeyEvent event(wxEVT_CHAR);
  event.m_keyCode = key;
  // Tab is sent without a character, the others with their code as the character. Ctrl+C therefore
  // arrives as code 3 with the control flag set.
  event.m_uniChar = key == WXK_TAB ? wxChar(WXK_NONE) : wxChar(key);
  event.m_shiftDown = shift;
  event.m_controlDown = ctrl;
  event.SetEventObject(&edit);
  // ProcessEvent returns true when a handler consumed the event without skipping it, so the result
  // is turned round: false means that the edit kept or refused the key.
  return !edit.GetEventHandler()->ProcessEvent(event);
}

// Each test gets a fresh frame and panel, plus a user interface of its own installed as the global
// one. Controls are created with new and the panel as parent, so they go when the frame is
// destroyed.
struct ControlsTest : ::testing::Test {
  ControlsTest() {
    frame = new wxFrame(nullptr, wxID_ANY, "Controls", wxDefaultPosition, wxSize(400, 200));
    panel = new wxPanel(frame);
    // Kept so that the destructor can put the earlier interface back for the tests that follow.
    previous = &pvUserInterface();
    pvSetUserInterface(&ui);
  }
  ~ControlsTest() override {
    // This has to happen in the destructor body: the ui member dies right after it, and the global
    // interface would be left pointing to it.
    pvSetUserInterface(previous);
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  wxFrame* frame;
  wxPanel* panel;
  CountingUi ui;
  PVUserInterface* previous;
};

TEST_F(ControlsTest, TheFilteredEditTakesItsKindAndHandsTabToItsParent) {
  auto* edit = new CLarkEdit(panel, 300, kLarkEditSigned32);
  std::vector<int> tabs;
  panel->Bind(LARK_EVT_EDIT_TAB, [&](wxCommandEvent& event) { tabs.push_back(event.GetInt()); });
  // A letter has no place in a signed number, so the edit consumes it and beeps.
  EXPECT_FALSE(type(*edit, 'a'));
  EXPECT_EQ(ui.beeps, 1) << "a refused character beeps";
  // The minus sign, digits and editing keys reach the default handling. None of them may beep,
  // which the unchanged count further down confirms.
  for (int key : {int('-'), int('7'), int('0'), int(WXK_BACK), int(WXK_RETURN)}) EXPECT_TRUE(type(*edit, key)) << key;
  // Tab is consumed in all three forms, but only two reach the parent: plain Tab as 0 and
  // Shift+Tab as 1.
  EXPECT_FALSE(type(*edit, WXK_TAB));
  EXPECT_FALSE(type(*edit, WXK_TAB, true));
  EXPECT_FALSE(type(*edit, WXK_TAB, false, true));
  EXPECT_EQ(tabs, (std::vector<int>{0, 1})) << "Ctrl+Tab does nothing";
  EXPECT_TRUE(type(*edit, 3, false, true)) << "the copy shortcut keeps working";
  EXPECT_EQ(ui.beeps, 1);

  // The format can be changed on a live edit. The digit taken under the old format is now refused,
  // and the two refusals raise the count from 1 to 3.
  edit->SetFormat(0);
  EXPECT_FALSE(type(*edit, '1'));
  EXPECT_FALSE(type(*edit, ' '));
  EXPECT_EQ(ui.beeps, 3) << "format 0 refuses everything";
}

// Records the keys the designed form's objects hand to the view.
class KeyView : public LarkTestView {
public:
  // Keeps the message and its first parameter and drops the last one, which the test does not
  // compare.
  void PostToViewWindow(PVUInt32 message, PVUInt32 wParam, PVInt32) override { posted.push_back({message, wParam}); }
  std::vector<std::pair<PVUInt32, PVUInt32>> posted;
};

TEST_F(ControlsTest, TheEditOfAFormObjectLetsTheObjectSeeEveryKeyFirst) {
  KeyView view;
  auto* owner = static_cast<CLarkCtrl*>(
      view.Adopt(static_cast<CLarkOb*>(LarkTestEdit::CreateObject()), "Edit", {10, 10, 110, 30}));
  auto* edit = new CLarkEdit(panel, 304, *owner, kLarkEditInteger12);
  EXPECT_EQ(edit->GetOwner(), owner);
  // In design mode both keys are posted to the view and consumed. Even '7', which the integer
  // filter accepts, returns false, and 'a' does not beep because the filter is never asked.
  view.designMode = true;
  EXPECT_FALSE(type(*edit, 'a'));
  EXPECT_FALSE(type(*edit, '7'));
  EXPECT_EQ(ui.beeps, 0) << "the designer takes the keys before the edit's filter";
  EXPECT_EQ(view.posted, (std::vector<std::pair<PVUInt32, PVUInt32>>{{0x0102, 'a'}, {0x0102, '7'}}));
  view.designMode = false;
  EXPECT_FALSE(type(*edit, 'a'));
  EXPECT_EQ(ui.beeps, 1) << "in the running form the edit filters as it does in dialogs";
  EXPECT_TRUE(type(*edit, '7'));
  // The count is still the two from design mode: in the running form the keys go to the filter and
  // nothing more is posted.
  EXPECT_EQ(view.posted.size(), 2u);
}

TEST_F(ControlsTest, ThePageStripShowsItsTabsAndSelectsByClick) {
  auto* strip = new CLarkTextStatic(panel, 301);
  strip->SetSize(0, 0, 300, 26);
  strip->GetStrip().m_names = {"Properties", "Events", "Control"};
  // Reset comes after the names are set and the strip has its size, so that the hit tests below
  // meet the three tabs laid out over 300 pixels.
  strip->Reset(true);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_EQ(strip->HitTest(150, 5), 1);
  // The strip's last pixel column still belongs to the third tab, index 2.
  EXPECT_EQ(strip->HitTest(299, 5), 2);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*strip));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*strip, "forms_page_strip").empty());
}

TEST_F(ControlsTest, TheColourComboHoldsTheStandardColours) {
  auto* plain = new CLarkColorCombo(panel, 302);
  plain->Init(false, nullptr, 20);
  // One entry fewer than the combo below, whose list begins with the automatic colour.
  EXPECT_EQ(plain->GetCount(), 19u);
  plain->SelectColor(LarkRGB(0, 128, 128));
  auto* automatic = new CLarkColorCombo(panel, 303);
  automatic->SetPosition(wxPoint(0, 40));
  automatic->Init(true, nullptr, 20);
  ASSERT_EQ(automatic->GetCount(), 20u);
  EXPECT_EQ(automatic->GetColors().front(), kLarkAutomaticColor);
  automatic->SelectColor(LarkRGB(255, 0, 0));
  // The index counts the automatic entry at 0.
  EXPECT_EQ(automatic->GetSelection(), 6);
  EXPECT_EQ(automatic->GetSelectedColor(), LarkRGB(255, 0, 0));
  // A value of -1 selects the automatic entry, and reading the selection back gives
  // kLarkAutomaticColor.
  automatic->SelectColor(-1);
  EXPECT_EQ(automatic->GetSelectedColor(), kLarkAutomaticColor);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*panel, "forms_colour_combos").empty());
}

// Presses the button of the dialog that runs modally next.
void pressInNextDialog(int id) {
  // The press is queued, because ShowModal blocks its caller; the dialog's own event loop then
  // runs it. It must therefore be called before the dialog opens. The id is captured by value,
  // since this function has returned by then.
  wxTheApp->CallAfter([id] {
    // Hidden windows and windows without such a button are passed over. The search ends at the
    // first match, so one call presses one button.
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* button = dynamic_cast<wxButton*>(window->FindWindow(id)); button && window->IsShown()) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
        return;
      }
  });
}

TEST_F(ControlsTest, TheNoValueButtonEndsWithCancelAndItsFlag) {
  LarkLogFont font;
  font.lfHeight = -12;
  font.lfWeight = 700;
  font.lfFaceName = "DejaVu Sans";
  font.lfPitchAndFamily = 34;
  LarkLogFont chosen = font;
  pressInNextDialog(wxID_OK);
  EXPECT_TRUE(LarkChooseFont(frame, chosen, nullptr));
  EXPECT_EQ(chosen.lfWeight, 700);
  EXPECT_EQ(chosen.lfPitchAndFamily, 34) << "what the picker does not show stays";
  pressInNextDialog(wxID_CANCEL);
  // The height differs from the one accepted before, so a Cancel that wrote anything back would be
  // noticed.
  chosen.lfHeight = -20;
  EXPECT_FALSE(LarkChooseFont(frame, chosen, nullptr));
  EXPECT_EQ(chosen.lfHeight, -20) << "Cancel leaves the font";
  pressInNextDialog(kLarkNoValueButton);
  // For fonts, the no-value button counts as a choice: the call returns true and resets the font
  // to its default state, unlike Cancel, which returns false.
  EXPECT_TRUE(LarkChooseFont(frame, chosen, nullptr));
  EXPECT_EQ(chosen, LarkLogFont{}) << "no font";

  CLarkColorDlg colours(frame, LarkRGB(1, 2, 3), nullptr);
  pressInNextDialog(kLarkNoValueButton);
  // For colours, the no-value button ends the dialog with the same code as Cancel and leaves the
  // colour alone, so a caller has to ask ChoseNone as well.
  EXPECT_EQ(colours.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(colours.ChoseNone());
  EXPECT_EQ(colours.GetColor(), LarkRGB(1, 2, 3));
  CLarkColorDlg cancelled(frame, -1, nullptr);
  pressInNextDialog(wxID_CANCEL);
  EXPECT_EQ(cancelled.ShowModal(), wxID_CANCEL);
  EXPECT_FALSE(cancelled.ChoseNone()) << "only the flag tells the two apart";

  int applied = 0;
  frame->Bind(LARK_EVT_FONT_APPLY, [&](wxCommandEvent&) { ++applied; });
  CLarkFontDlg withApply(frame, font, frame);
  pressInNextDialog(CLarkFontDlg::kApply);
  // Two presses are queued and run in order. Apply notifies the frame and leaves the dialog open,
  // so the Cancel behind it is what lets ShowModal return.
  pressInNextDialog(wxID_CANCEL);
  withApply.ShowModal();
  EXPECT_EQ(applied, 1);
}

// The system colour dialog as a test drives it: it sees the custom colours,
// adds one and answers with its colour, or is cancelled.
class ScriptedColourDialog : public ICoolColourDialog {
public:
  Result Run(PVUInt32 initial, CoolCustomColours* custom) override {
    shownAt = initial;
    shownCustom = custom;
    // The table is written before the answer is given, so the new entry is there even when the
    // dialog is cancelled.
    if (custom) (*custom)[15] = LarkRGB(9, 8, 7);
    return answer ? Result{*answer, false} : Result{};
  }
  void ShowFailure(const std::u16string&) override {}
  std::optional<PVUInt32> answer;
  PVUInt32 shownAt = 0;
  CoolCustomColours* shownCustom = nullptr;
};

TEST_F(ControlsTest, TheColourDialogShowsAndKeepsTheViewsCustomColours) {
  LarkCustomColors custom{};
  custom[0] = LarkRGB(10, 20, 30);
  ScriptedColourDialog system;
  CLarkColorDlg dialog(frame, LarkRGB(1, 2, 3), nullptr, &custom);
  // The scripted dialog is declared before the dialog that uses it and so outlives it.
  dialog.SetColourDialog(&system);
  // No answer is set yet, so the script reports a cancel and the colour must stay at 1, 2, 3.
  EXPECT_FALSE(dialog.ChooseColor()) << "cancelled";
  EXPECT_EQ(system.shownAt, PVUInt32(LarkRGB(1, 2, 3)));
  EXPECT_EQ(system.shownCustom, &custom) << "the view's own table, changed in place";
  EXPECT_EQ(dialog.GetColor(), LarkRGB(1, 2, 3));
  system.answer = LarkRGB(200, 100, 50);
  EXPECT_TRUE(dialog.ChooseColor());
  EXPECT_EQ(dialog.GetColor(), LarkRGB(200, 100, 50));
  EXPECT_EQ(custom[15], PVUInt32(LarkRGB(9, 8, 7)));
  EXPECT_EQ(custom[0], PVUInt32(LarkRGB(10, 20, 30)));
  dialog.Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(dialog));
  EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "forms_colour_dialog").empty());
  // The dialog lives on the stack, so it is hidden and left to its destructor instead of being
  // destroyed like the windows made with new.
  dialog.Hide();

  CLarkColorDlg automatic(frame, -1, nullptr);
  automatic.SetColourDialog(&system);
  EXPECT_TRUE(automatic.ChooseColor());
  // The colour -1 is no real colour, so 0 is passed on as the starting value.
  EXPECT_EQ(system.shownAt, 0u) << "automatic starts from black";
  EXPECT_EQ(system.shownCustom, nullptr) << "no table: the system dialog's own";
}

TEST_F(ControlsTest, TheFileDialogStartsInTheCurrentFolder) {
  CLarkFileDialog dialog(frame, "", "Bitmaps (*.bmp)|*.bmp");
  // The expected folder is read from the process at run time, so the test holds wherever it is
  // started.
  EXPECT_EQ(dialog.GetStartDirectory(), std::filesystem::current_path().string());
  EXPECT_TRUE(dialog.GetWindowStyle() & wxFD_FILE_MUST_EXIST);
  EXPECT_EQ(dialog.GetMessage(), "Choose a File");
}

TEST(DibSection, ATwentyFourBitSurfaceRoundedToThirtyTwoPixels) {
  PVInt32 bytes = 0;
  // The rectangle is 38 - 5 = 33 wide and 15 - 5 = 10 high. One pixel over 32 takes the width up
  // to 64, and a row of 64 * 3 = 192 bytes needs no further padding.
  const wxBitmap bitmap = LarkCreateDibSection({5, 5, 38, 15}, &bytes);
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_EQ(bitmap.GetWidth(), 64);
  EXPECT_EQ(bitmap.GetHeight(), 10);
  EXPECT_EQ(bytes, 192 * 10);
  // A rectangle without width yields an invalid bitmap, which callers can detect with IsOk.
  EXPECT_FALSE(LarkCreateDibSection({0, 0, 0, 10}).IsOk());
}

}  // namespace
