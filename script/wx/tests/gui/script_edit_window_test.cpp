// The script edit control as a window with its settings dialog: fixed-pitch
// faces only, the nearest palette colour shown, the tab size checked, and OK
// saving the settings and colouring the text again.
#include "script/editctrl/tests/editctrl_fixture.h"
#include "script/slvbscriptformater.h"
#include "script/textblock/srtextattr.h"
#include "script/wx/sreditsettingsdlg.h"
#include "script/wx/srfinddlg.h"
#include "script/wx/srsyntaxeditprintout.h"
#include "script/wx/srsyntaxeditwnd.h"
#include "script/wx/srwxstatusbar.h"

#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/odcombo.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

constexpr std::u16string_view kScript =
    u"' Greets the author\r\n"
    u"Option Explicit\r\n"
    u"Dim count\r\n"
    u"count = 42\r\n"
    u"Sub Greet(name)\r\n"
    u"  If count > 0 Then MsgBox \"Hello, \" & name, vbOKOnly\r\n"
    u"End Sub";

// Null when the id is absent or the control is of another type.
template <class Control>
Control* ControlOf(wxWindow& dialog, int id) {
  return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// SetValue changes the box without sending an event, so the event is made by hand. Its int carries
// the new state, which is what IsChecked of the event reports to a handler.
void Click(wxCheckBox* box, bool value) {
  box->SetValue(value);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetInt(value);
  event.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(event);
}

struct SettingsDialog : ::testing::Test {
  SettingsDialog() { EXPECT_TRUE(pvLoadDefaultResourceCatalog()); }
  SREditorSettings settings;
};

TEST_F(SettingsDialog, UncheckingColouringDisablesKeywordCase) {
  CSREditSettingsDlg dialog(nullptr, settings);
  auto* keywordCase = ControlOf<wxCheckBox>(dialog, CSREditSettingsDlg::kKeywordCase);
  ASSERT_TRUE(keywordCase && keywordCase->IsEnabled());
  Click(ControlOf<wxCheckBox>(dialog, CSREditSettingsDlg::kSyntaxColoring), false);
  EXPECT_FALSE(keywordCase->IsEnabled());
  Click(ControlOf<wxCheckBox>(dialog, CSREditSettingsDlg::kSyntaxColoring), true);
  EXPECT_TRUE(keywordCase->IsEnabled());
}

TEST_F(SettingsDialog, AColourOutsideThePaletteShowsTheNearestAndIsKept) {
  // The third value is the italic flag, as the check of kItalic below shows. The colour is
  // deliberately one the palette lacks.
  settings.colours[1] = {0x123456, 0, 1};
  CSREditSettingsDlg dialog(nullptr, settings);
  dialog.SelectCategory(1);
  EXPECT_EQ(dialog.ShownPaletteIndex(), 1);
  EXPECT_TRUE(ControlOf<wxCheckBox>(dialog, CSREditSettingsDlg::kItalic)->GetValue());
  // Going to another category and back makes the dialog put category 1 away and load it again. The
  // palette entry shown is only an approximation and must not replace the exact colour on the way.
  dialog.SelectCategory(10);
  dialog.SelectCategory(1);
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(dialog.Values().colours[1].colour, 0x123456u);
}

TEST_F(SettingsDialog, TheFontChooserOffersFixedPitchFacesOnly) {
  const std::vector<wxString> faces = CSREditSettingsDlg::FixedPitchFaces();
  // An empty list would let the loop below pass without checking a single face.
  ASSERT_FALSE(faces.empty());
  for (const wxString& face : faces) EXPECT_TRUE(wxFont(wxFontInfo(10).FaceName(face)).IsFixedWidth()) << face;
  // DejaVu Sans is proportional, unlike DejaVu Sans Mono, so it must not be offered.
  EXPECT_EQ(std::count(faces.begin(), faces.end(), wxString("DejaVu Sans")), 0);
}

TEST_F(SettingsDialog, TabSizesOutsideOneToTwentyAreRefused) {
  CSREditSettingsDlg dialog(nullptr, settings);
  auto* tabSize = ControlOf<wxTextCtrl>(dialog, CSREditSettingsDlg::kTabSize);
  // 0 and 21 lie just outside the range; "x" and the empty text are no numbers at all.
  for (const char* refused : {"0", "21", "x", ""}) {
    // ChangeValue sends no text event, so the refusal has to come from TransferDataFromWindow
    // itself.
    tabSize->ChangeValue(refused);
    EXPECT_FALSE(dialog.TransferDataFromWindow()) << refused;
  }
  // The upper limit belongs to the range.
  tabSize->ChangeValue("20");
  EXPECT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(dialog.Values().tabSize, 20);
}

// A shown frame with the edit control filling it. The control gets pointers to profile and
// vbscript, which are members here, so they must outlive the window: the destructor body destroys
// the frame and pumps events, and only afterwards do the members go.
struct ScriptEditWindow : ::testing::Test {
  ScriptEditWindow() {
    EXPECT_TRUE(pvLoadDefaultResourceCatalog());
    frame = new wxFrame(nullptr, wxID_ANY, "script", wxDefaultPosition, wxSize(560, 220));
    window = new CSRSyntaxEditWnd(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    frame->SetSizer(sizer);
    CSRSyntaxEditCtrl& ctrl = window->Syntax();
    ctrl.SetProfile(&profile);
    ctrl.Initialize(true);
    ctrl.SetEditFont(u"DejaVu Sans Mono", -14);
    ctrl.SetFormatter(&vbscript);
    ctrl.SetText(kScript);
    frame->Show();
    frame->Layout();
    pvguitest::PumpEvents();
    // Without a window manager the keyboard focus follows the pointer.
    wxUIActionSimulator().MouseMove(frame->GetScreenRect().GetLeftTop() + wxPoint(20, 20));
    pvguitest::PumpEvents();
  }
  ~ScriptEditWindow() override {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  // The position is a character offset into the whole text, line ends included, and must lie
  // inside it.
  SRColorRef colourAt(int pos) { return window->Syntax().TextBlock().Chars()[pos].attr->m_cf.crTextColor; }

  MemoryProfile profile;
  CSLVBScriptFormater vbscript;
  wxFrame* frame = nullptr;
  CSRSyntaxEditWnd* window = nullptr;
};

TEST_F(ScriptEditWindow, ColouredScript) {
  // Three kinds of text are checked by offset: the comment at 0, the keyword at 38 and the number
  // at 57.
  const int dim = static_cast<int>(kScript.find(u"Dim"));
  EXPECT_EQ(colourAt(0), 0x008000u);
  EXPECT_EQ(colourAt(dim), 0xFF0000u);
  EXPECT_EQ(colourAt(static_cast<int>(kScript.find(u"42"))), 0xFF00FFu);
  const std::string shot = pvguitest::SaveScreenshot(*frame, "script_edit_coloured");
  EXPECT_FALSE(shot.empty());
}

TEST_F(ScriptEditWindow, OkSavesTheSettingsAndColoursAgain) {
  bool shown = false;
  // OnCommand below does not return while the modal dialog is open, so the work on the dialog is
  // queued first and runs from the dialog's own event loop.
  window->CallAfter([&] {
    // The test gets no pointer to the dialog, so it is looked up among the top-level windows by
    // its type.
    for (wxWindow* top : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<CSREditSettingsDlg*>(top);
      if (!dialog) continue;
      shown = true;
      pvguitest::PumpEvents();
      pvguitest::SaveScreenshot(*dialog, "script_editor_settings");
      dialog->SelectCategory(1);
      auto* colours = ControlOf<wxOwnerDrawnComboBox>(*dialog, CSREditSettingsDlg::kColours);
      colours->SetSelection(13);
      // SetSelection alone sends no event; the dialog learns of the choice through this one, which
      // carries the same index.
      wxCommandEvent chosen(wxEVT_COMBOBOX, colours->GetId());
      chosen.SetInt(13);
      colours->GetEventHandler()->ProcessEvent(chosen);
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      ok.SetEventObject(dialog->FindWindow(wxID_OK));
      dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    }
  });
  // Comes back only after the queued function has pressed OK, so the checks below see the final
  // state.
  EXPECT_TRUE(window->Syntax().OnCommand(CSRSyntaxEditCtrl::kSettingsCommand));
  EXPECT_TRUE(shown);
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"ScriptEditor", u""), u"1");
  // The chosen entry 13 is stored for category 1 as colour 0xff and two cleared flags. The same
  // colour is expected for "Dim" below, which was 0xFF0000 before, so the text was coloured again
  // without being set anew.
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"Color1", u""), u"0x000000ff,0,0");
  // The font was not touched in the dialog; it is saved as the fixture set it.
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"Font", u""), u"DejaVu Sans Mono,-14");
  EXPECT_EQ(colourAt(static_cast<int>(kScript.find(u"Dim"))), 0x0000FFu);
}

TEST_F(ScriptEditWindow, ContextMenuItemsFollowTheControl) {
  std::unique_ptr<wxMenu> menu(window->MakeContextMenu());
  ASSERT_TRUE(menu);
  // Holds menu by reference, so after the reset below it asks the new menu. MenuItemId turns a
  // control command into the id its menu item has.
  const auto enabled = [&](int command) { return menu->IsEnabled(window->MenuItemId(command)); };
  EXPECT_FALSE(enabled(57634)) << "copy without a selection";
  EXPECT_TRUE(enabled(57642));
  EXPECT_TRUE(enabled(CSRSyntaxEditCtrl::kSettingsCommand));
  EXPECT_FALSE(enabled(57643)) << "nothing to undo yet";
  window->Syntax().SetSel(0, 3);
  // The menu is made anew so that its items reflect the selection just set.
  menu.reset(window->MakeContextMenu());
  EXPECT_TRUE(enabled(57634));
}

TEST_F(ScriptEditWindow, AFrameWithThePaneShowsTheCaretPlace) {
  wxStatusBar* bar = frame->CreateStatusBar(2);
  CSRWxStatusBar status(*bar);
  status.AddPane(CSRSyntaxEditCtrl::kStatusPaneId, 1);
  window->Syntax().SetStatusBar(&status);
  window->SetFocus();
  pvguitest::PumpEvents();
  window->Syntax().SetSel(24, 24);
  EXPECT_EQ(bar->GetStatusText(1), "Ln 2, Col 4");
  // Losing the focus empties the pane and getting it back restores the same place, although the
  // caret has not moved.
  auto* other = new wxTextCtrl(frame, wxID_ANY);
  other->SetFocus();
  pvguitest::PumpEvents();
  EXPECT_EQ(bar->GetStatusText(1), "");
  window->SetFocus();
  pvguitest::PumpEvents();
  EXPECT_EQ(bar->GetStatusText(1), "Ln 2, Col 4");
  // status is a local, while the window lives until the fixture is destroyed; detaching it keeps
  // the control from using a dead object when the focus leaves.
  window->Syntax().SetStatusBar(nullptr);
}

// Runs once the Replace dialog is shown, then closes it.
void WithReplaceDialog(CSRSyntaxEditWnd& window, const std::function<void(CSRReplaceDlg&)>& use) {
  // Copies use rather than keeping the reference: the argument is usually a temporary made from a
  // lambda, and it is gone by the time the queued function runs. Locals that the lambda itself
  // refers to must last until the dialog closes.
  window.CallAfter([use] {
    for (wxWindow* top : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<CSRReplaceDlg*>(top);
      if (!dialog) continue;
      pvguitest::PumpEvents();
      use(*dialog);
      // Ends the modal loop, so the command that opened the dialog can return; use must therefore
      // leave the dialog open.
      dialog->EndModal(wxID_CANCEL);
    }
  });
}

// A real pointer click on the middle of the window, made by xdotool: a button at x 100 with width
// 80 is hit at x 140. The window must be visible and uncovered there. A failing command ends this
// helper with a test failure, not the calling test.
void ClickOn(wxWindow& target) {
  const wxRect rect = target.GetScreenRect();
  const std::string command = "xdotool mousemove " + std::to_string(rect.x + rect.width / 2) + " " +
                              std::to_string(rect.y + rect.height / 2) + " click 1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  wxYield();
  pvguitest::PumpEvents();
}

// The keys go to whatever has the focus, so ClickOn the field first. The text becomes part of a
// shell command line, so pass one plain word.
void TypeText(const char* text) {
  ASSERT_EQ(std::system((std::string("xdotool type --delay 30 ") + text).c_str()), 0);
  wxYield();
  pvguitest::PumpEvents();
}

TEST_F(ScriptEditWindow, TheReplaceDialogReplacesEveryMatchTypedIntoIt) {
  // The find state is shared by the whole program; starting from a fresh one keeps another test's
  // options out of this search.
  CSRFindState::Instance() = CSRFindState{};
  bool shown = false;
  WithReplaceDialog(*window, [&](CSRReplaceDlg& dialog) {
    shown = true;
    ClickOn(*dialog.FindWindow(CSRReplaceDlg::kFindText));
    TypeText("count");
    ClickOn(*dialog.FindWindow(CSRReplaceDlg::kReplaceText));
    TypeText("total");
    EXPECT_TRUE(dialog.FindWindow(CSRReplaceDlg::kReplace)->IsEnabled());
    pvguitest::SaveScreenshot(dialog, "script_replace_dialog");
    ClickOn(*dialog.FindWindow(CSRReplaceDlg::kReplaceAll));
    // Once everything is replaced, the default button moves to the one with wxID_CANCEL.
    EXPECT_EQ(dynamic_cast<wxButton*>(dialog.GetDefaultItem()), dialog.FindWindow(wxID_CANCEL));
  });
  EXPECT_TRUE(window->Syntax().OnCommand(CSRSyntaxEditCtrl::kReplaceCommand));
  ASSERT_TRUE(shown);
  std::u16string text;
  window->Syntax().GetText(text);
  // "count" stands three times in the script: in the Dim line, the assignment and the If line.
  EXPECT_EQ(text.find(u"count"), std::u16string::npos);
  EXPECT_NE(text.find(u"Dim total"), std::u16string::npos);
  EXPECT_EQ(gFindHistory.front(), u"count");
  EXPECT_EQ(gReplaceHistory.front(), u"total");
  // One Undo must bring back the entire text, so Replace All counts as a single step however many
  // matches it changed.
  window->Syntax().Undo();
  window->Syntax().GetText(text);
  EXPECT_EQ(text, kScript);
}

TEST_F(ScriptEditWindow, InSelectionScopeOnlyReplaceAllIsEnabled) {
  window->Syntax().SetSel(0, 40);
  bool shown = false;
  WithReplaceDialog(*window, [&](CSRReplaceDlg& dialog) {
    shown = true;
    EXPECT_FALSE(dialog.FindWindow(CSRReplaceDlg::kFindNext)->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(CSRReplaceDlg::kReplace)->IsEnabled());
    EXPECT_TRUE(dialog.FindWindow(CSRReplaceDlg::kReplaceAll)->IsEnabled());
  });
  window->Syntax().OnCommand(CSRSyntaxEditCtrl::kReplaceCommand);
  EXPECT_TRUE(shown);
  window->Syntax().SetSel(0, 3);
  // Cleared so that the check at the end proves the second dialog appeared, not the first.
  shown = false;
  WithReplaceDialog(*window, [&](CSRReplaceDlg& dialog) {
    shown = true;
    EXPECT_FALSE(dialog.FindWindow(CSRReplaceDlg::kScopeSelection)->IsEnabled()) << "one line: no selection scope";
    EXPECT_TRUE(dialog.FindWindow(CSRReplaceDlg::kFindNext)->IsEnabled());
  });
  window->Syntax().OnCommand(CSRSyntaxEditCtrl::kReplaceCommand);
  EXPECT_TRUE(shown);
}

TEST_F(ScriptEditWindow, AThreeHundredLineScriptPrintsItsLinesInOrder) {
  if (!pvguitest::HavePdfTools()) GTEST_SKIP() << "no PDF tools";
  std::u16string script;
  for (int i = 1; i <= 300; ++i) {
    const std::string line = "Call Step" + std::to_string(i) + "()";
    // Copying char by char to UTF-16 is right here because the line is pure ASCII.
    script += std::u16string(line.begin(), line.end()) + (i < 300 ? u"\r\n" : u"");
  }
  window->Syntax().SetText(script);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qn_script_print";
  std::filesystem::create_directories(dir);
  const std::string ps = (dir / "script.ps").string();
  CSRSyntaxEditPrintout printout(window->Syntax(), "script");
  const int pages = pvguitest::PrintToPostScript(printout, ps, wxPAPER_LETTER);
  // More than one page is needed, or the order across a page break would go untested.
  ASSERT_GT(pages, 1);
  const std::vector<std::string> texts = pvguitest::PdfPageTexts(ps, (dir / "script").string());
  ASSERT_EQ(static_cast<int>(texts.size()), pages);
  int next = 1;
  for (const std::string& page : texts) {
    // Continues 4 characters on, past the "Step" just found. stoi stops at the bracket, so
    // "Step17()" gives 17.
    for (std::size_t at = page.find("Step"); at != std::string::npos; at = page.find("Step", at + 4)) {
      EXPECT_EQ(std::stoi(page.substr(at + 4)), next) << "page text out of order";
      ++next;
    }
  }
  // next starts at 1 and grows with each match, so 300 lines leave it at 301. Lines missing at the
  // very end are noticed only here.
  EXPECT_EQ(next, 301);
}

}  // namespace
