// The Page Setup dialog on the screen: each tab and both small dialogs
// pictured, a page number put into the header's centre by its button, and
// the page sheet written from what OK gave back.
#include "output/pagesetup/pvfopagewriter.h"
#include "output/pagesetup/pvpagesetuperrors.h"
#include "output/pagesetup/wx/pvwxpagesetupdialog.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpcbox.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Only a shown window whose label is exactly the title counts. Null means the dialog is not up
// yet, so whenShown can poll this until it is.
wxTopLevelWindow* shownWindowTitled(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows)
    if (window->IsShown() && window->GetLabel() == title) return dynamic_cast<wxTopLevelWindow*>(window);
  return nullptr;
}

// Runs `act` once the modal dialog of that title is on the screen.
void whenShown(const wxString& title, std::function<void(wxTopLevelWindow&)> act) {
  // CallAfter queues the work for the event loop. A modal dialog runs a loop of its own, so work
  // queued before the blocking call is carried out while the dialog is open. The title and the
  // action are captured by copy because whenShown has returned by then.
  wxTheApp->CallAfter([title, act] {
    wxTopLevelWindow* dialog = nullptr;
    // A timeout returns from this lambda at once, so the action never gets a null dialog.
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return (dialog = shownWindowTitled(title)) != nullptr; })) << title;
    pvguitest::WaitUntilShownWindowsPainted();
    act(*dialog);
  });
}

// FindWindow searches all descendants, so a control on a notebook page that is not in front is
// found too. The cast also checks that the id belongs to a control of the expected class.
template <class Control>
Control& control(wxWindow& dialog, int id) {
  auto* found = dynamic_cast<Control*>(dialog.FindWindow(id));
  EXPECT_NE(found, nullptr) << id;
  return *found;
}

// The event is processed synchronously, so its effects can be checked on the next line. A press
// that opens a modal dialog returns only when that dialog has ended.
void press(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// SetValue changes the box without sending an event, so the click is sent by hand for the dialog's
// handlers to react.
void check(wxWindow& dialog, int id, bool on) {
  auto& box = control<wxCheckBox>(dialog, id);
  box.SetValue(on);
  wxCommandEvent click(wxEVT_CHECKBOX, id);
  click.SetEventObject(&box);
  click.SetInt(on);
  box.GetEventHandler()->ProcessEvent(click);
}

// Sends the focus event directly, so the test does not depend on the window system giving the
// field the real focus.
void focus(wxWindow& field) {
  wxFocusEvent gained(wxEVT_SET_FOCUS, field.GetId());
  gained.SetEventObject(&field);
  field.GetEventHandler()->ProcessEvent(gained);
}

// SetSelection sends the page-changing events, and a handler may refuse the change; the check
// after it catches a refusal. The painting is awaited so that the picture shows the new page.
void showTab(wxWindow& dialog, int page, const std::string& picture) {
  auto& notebook = control<wxNotebook>(dialog, 229);
  notebook.SetSelection(page);
  EXPECT_EQ(notebook.GetSelection(), page);
  pvguitest::WaitUntilShownWindowsPainted();
  EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, picture).empty());
}

TEST(PageSetupWindows, TheFourTabsTheSmallDialogsAndAPageNumberInTheHeader) {
  PageSettings settings;
  // Must be queued before pvRunWxPageSetupDialog below, which does not return until the dialog
  // ends.
  whenShown("Page Setup", [](wxTopLevelWindow& dialog) {
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "pagesetup_margins").empty());
    EXPECT_EQ(control<wxTextCtrl>(dialog, 203).GetValue(), "1.25\"");
    showTab(dialog, 1, "pagesetup_header");

    // Insert Page Number before any field had the focus does nothing.
    auto& centre = control<wxTextCtrl>(dialog, 240);
    press(dialog, 221);
    EXPECT_EQ(centre.GetValue(), "");
    // From here on the button has a field to insert into, so the second press puts the page number
    // where the first put nothing.
    focus(centre);
    press(dialog, 221);
    centre.AppendText(" of the book");
    EXPECT_EQ(centre.GetValue(), "[$Page#] of the book");

    // Queued from inside the first action, and before the press of 256 that opens this dialog and
    // blocks.
    whenShown("Font --- Header(Center)", [](wxTopLevelWindow& font) {
      EXPECT_EQ(control<wxChoice>(font, 267).GetStringSelection(), "Normal");
      EXPECT_EQ(control<wxBitmapComboBox>(font, 268).GetStringSelection(), "Black");
      auto& size = control<wxChoice>(font, 251);
      // Setting the selection sends no event either, so the choice event follows by hand. Index 5
      // is the size 14 that the record is checked for at the end.
      size.SetSelection(5);
      wxCommandEvent chosen(wxEVT_CHOICE, 251);
      chosen.SetInt(5);
      chosen.SetEventObject(&size);
      size.GetEventHandler()->ProcessEvent(chosen);
      pvguitest::WaitUntilShownWindowsPainted();
      EXPECT_FALSE(pvguitest::SaveScreenshot(font, "pagesetup_font_dialog").empty());
      // Ends the inner modal loop, which lets the press that opened the dialog return and the
      // outer action go on.
      static_cast<wxDialog&>(font).EndModal(wxID_OK);
    });
    press(dialog, 256);

    // Button 244 is enabled only while box 243 is checked, so the box has to come before the
    // press.
    EXPECT_FALSE(control<wxWindow>(dialog, 244).IsEnabled());
    check(dialog, 243, true);
    EXPECT_TRUE(control<wxWindow>(dialog, 244).IsEnabled());
    whenShown("Add Leader --- Header", [](wxTopLevelWindow& leader) {
      EXPECT_EQ(control<wxChoice>(leader, 250).GetStringSelection(), "Solid");
      EXPECT_EQ(control<wxBitmapComboBox>(leader, 254).GetSelection(), 3);
      EXPECT_FALSE(pvguitest::SaveScreenshot(leader, "pagesetup_leader_dialog").empty());
      static_cast<wxDialog&>(leader).EndModal(wxID_OK);
    });
    press(dialog, 244);

    showTab(dialog, 2, "pagesetup_footer");
    showTab(dialog, 3, "pagesetup_paper_size");
    EXPECT_EQ(control<wxChoice>(dialog, 201).GetStringSelection(), "Letter(8.5x11in)");
    press(dialog, wxID_OK);
  });
  EXPECT_EQ(pvRunWxPageSetupDialog(nullptr, settings), kPageSetupDialogOk);

  EXPECT_EQ(settings.headerText[kCentrePart], "[$Page#] of the book");
  // Only the centre part had its font changed; the left part still has size 10.
  EXPECT_EQ(settings.headerFont[kCentrePart].size, "14");
  EXPECT_EQ(settings.headerFont[kLeftPart].size, "10");
  EXPECT_TRUE(settings.headerLeader.enabled);
  EXPECT_EQ(settings.headerLeader.style, "Solid");
  // A fresh record holds 8.5 without a mark, as the cancel test shows; after OK the width carries
  // the inch mark.
  EXPECT_EQ(settings.pageWidth, "8.5\"");

  const std::filesystem::path sheet = std::filesystem::path(testing::TempDir()) / "page-setup-windows.xsl";
  ASSERT_EQ(XslFoPageWriter(&settings).Export(sheet.string()), kPageSetupDone);
  std::stringstream written;
  written << std::ifstream(sheet).rdbuf();
  // EXPECT rather than ASSERT lets the removal below run even when the text is missing.
  EXPECT_NE(written.str().find("<fo:page-number/> of the book"), std::string::npos) << written.str();
  std::filesystem::remove(sheet);
}

// Showing the paper page fills its fields for A4, 8.27 wide, while the record's own width is 8.5.
// After Cancel the width must still be 8.5, so nothing shown in the fields may have reached the
// record.
TEST(PageSetupWindows, CancelLeavesTheRecordAsItWas) {
  PageSettings settings;
  settings.paperName = "A4";
  whenShown("Page Setup", [](wxTopLevelWindow& dialog) {
    showTab(dialog, 3, "pagesetup_paper_size_a4");
    EXPECT_EQ(control<wxTextCtrl>(dialog, 266).GetValue(), "8.27\"");
    static_cast<wxDialog&>(dialog).EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(pvRunWxPageSetupDialog(nullptr, settings), kPageSetupDialogCancelled);
  EXPECT_EQ(settings.paperName, "A4");
  EXPECT_EQ(settings.pageWidth, "8.5");
}

TEST(PageSetupWindows, AMarginTooLargeKeepsTheMarginsPageAndOkOnlyGoesBackToIt) {
  PVHeadlessUserInterface ui(false);
  // The headless interface collects the messages, so the test can count them and no message box
  // blocks it. It is a local object, so it is uninstalled before the test ends.
  pvSetUserInterface(&ui);
  PageSettings settings;
  whenShown("Page Setup", [&ui](wxTopLevelWindow& dialog) {
    auto& left = control<wxTextCtrl>(dialog, 203);
    left.SetValue("23");
    auto& notebook = control<wxNotebook>(dialog, 229);
    // 23 is above the limit of 22, so leaving the margins page is refused with one message and the
    // selection stays at 0.
    notebook.SetSelection(3);
    pvguitest::PumpEvents();
    EXPECT_EQ(notebook.GetSelection(), 0);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, u"The margin must be between 0\" and 22\".");
    // ChangeSelection sends no events, so this leaves the margins page without its check. OK then
    // has to find the bad margin itself: it goes back to page 0, adds no second message and keeps
    // the dialog open.
    notebook.ChangeSelection(1);
    press(dialog, wxID_OK);
    EXPECT_EQ(notebook.GetSelection(), 0);
    EXPECT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(dialog.IsShown());
    // 2 lies within 0 to 22, so this OK ends the dialog, and the text reaches the record as typed,
    // without an inch mark.
    left.SetValue("2");
    press(dialog, wxID_OK);
  });
  EXPECT_EQ(pvRunWxPageSetupDialog(nullptr, settings), kPageSetupDialogOk);
  EXPECT_EQ(settings.marginLeft, "2");
  pvSetUserInterface(nullptr);
}

}  // namespace
