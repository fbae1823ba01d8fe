// The preferences sheet, the track-changes options, the HTML problem dialog
// and the image file dialog, each opened, driven and closed.
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvoptionregistry.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/dialogsettle.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"
#include "platform/registry/pvregistry.h"
#include "platform/registry/pvappprofile.h"
#include "shell/views/pvhtmlproblem.h"
#include "shell/docroad/pvimagefiledialog.h"
#include "shell/tests/rc_fixture.h"
#include "shell/wx/dialogs/pvwxhtmlproblemdialog.h"
#include "shell/wx/dialogs/pvwximagefiledialog.h"
#include "shell/wx/dialogs/pvwxpreferences.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/dialogs/pvwxtrackchangesdialog.h"
#include "style/pvrevisionstyles.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/bmpbuttn.h>
#include <wx/bmpcbox.h>
#include <wx/choice.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// Sends the button's command event straight to the button. ProcessWindowEvent runs the handlers
// before it returns, and a command event climbs from the button to its parents, so the dialog's
// own handler sees it. When press returns, the effect of the click can be checked at once. A
// missing id ends press alone, not the test that called it.
void press(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

// Fixes the variables it names, as a customization package does.
class FixingSource : public PVIniValueSource {
public:
  // Answers show_comments with the text "false". The empty optional for other names says that this
  // source fixes nothing there, which is different from fixing an empty value.
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    if (name == u"show_comments") return u"false";
    return std::nullopt;
  }
};

// Puts a recording user interface and the wx dialogs behind the global hooks, so that a test can
// call the shell's entry points and drive the real windows through faces.onShown.
class PrefsDialogsTest : public RcTest {
protected:
  // The base fixture comes first, then the resource catalog, and the hooks last. A catalog that
  // does not load ends the set-up before a hook points at this object.
  void SetUp() override {
    RcTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    pvSetUserInterface(&ui);
    pvSetShellDialogs(&faces);
  }
  // The hooks hold plain addresses of members of this fixture, so they are cleared before the
  // members go. The value source is cleared here for the test that sets one, which therefore need
  // not do it itself.
  void TearDown() override {
    pvSetShellDialogs(nullptr);
    pvSetUserInterface(nullptr);
    pvSetIniValueSource(nullptr);
    RcTest::TearDown();
  }

  // Keeps the messages it was asked to show. Tests count them through shown() instead of having a
  // message box to close.
  PVHeadlessUserInterface ui{false};
  PVWxShellDialogs faces;
};

// Runs the sheet twice over the same registry: first with a bad tab size that is corrected before
// OK, then with a good one that is cancelled.
TEST_F(PrefsDialogsTest, AnUnsoundTabSizeKeepsThePageAndOkStoresEveryPage) {
  FixingSource fixing;
  pvSetIniValueSource(&fixing);
  PVOptionReactions reactions;
  PVOptionRegistry options(reactions);
  // Differs from the 17, 4 and 9 entered later, so each check shows which value is in force.
  pvSettings().source_view_tab_size = 3;
  bool shown = false;
  // The callback runs while RunPreferences is still waiting for the dialog, and it must close the
  // dialog for that call to return. The flag shows that it ran at all; without it, the checks
  // inside could be skipped unnoticed.
  faces.onShown = [&](wxWindow& window) {
    shown = true;
    auto& dialog = static_cast<PVWxPreferencesDialog&>(window);
    settleDialog();
    ASSERT_EQ(dialog.GetPageCount(), 4);
    EXPECT_EQ(dialog.GetTitle(), "Preferences");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
    wxBookCtrlBase* book = dialog.GetBookCtrl();
    EXPECT_EQ(book->GetSelection(), 0);
    // The fixed setting shows its value, disabled.
    auto* comments = dynamic_cast<wxCheckBox*>(dialog.GetPage(1)->FindWindow(530));
    ASSERT_NE(comments, nullptr);
    EXPECT_FALSE(comments->IsEnabled());

    book->SetSelection(2);
    settleDialog();
    ASSERT_EQ(book->GetSelection(), 2);
    auto* tabs = dynamic_cast<wxTextCtrl*>(dialog.GetPage(2)->FindWindow(832));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetValue(), "3");
    // One above the upper limit of 16. The attempt to turn to page 3 is therefore refused: the
    // selection stays at 2 and one message is recorded.
    tabs->SetValue("17");
    book->SetSelection(3);
    settleDialog();
    EXPECT_EQ(book->GetSelection(), 2);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, u"Please enter a whole number from 1 to 16.");
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "preferences_source_view").empty());
    // OK is refused the same way.
    press(dialog, wxID_OK);
    EXPECT_EQ(ui.shown().size(), 2u);
    EXPECT_TRUE(dialog.IsModal());

    // With 4 the page is valid again. The name is then changed on page 0 while page 2 is the one
    // showing, which proves that OK stores pages other than the active one.
    tabs->SetValue("4");
    auto* name = dynamic_cast<wxTextCtrl*>(dialog.GetPage(0)->FindWindow(324));
    ASSERT_NE(name, nullptr);
    name->SetValue("Ada");
    press(dialog, wxID_OK);
  };
  EXPECT_TRUE(faces.RunPreferences(options, true, true));
  EXPECT_TRUE(shown);
  EXPECT_EQ(pvSettings().source_view_tab_size, 4);
  // The setting is checked in both places: as a number in the running settings and as text in the
  // stored variables.
  EXPECT_EQ(Rc(u"source_view_tab_size"), u"4");
  EXPECT_EQ(pvSettings().user_name, u"Ada");

  // The next run opens at the last active page; Cancel keeps what was applied.
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxPreferencesDialog&>(window);
    settleDialog();
    EXPECT_EQ(dialog.GetBookCtrl()->GetSelection(), 2);
    // 9 lies within 1 to 16, so Cancel is the only reason that the value stays at 4.
    static_cast<wxTextCtrl*>(dialog.GetPage(2)->FindWindow(832))->SetValue("9");
    press(dialog, wxID_CANCEL);
  };
  EXPECT_FALSE(faces.RunPreferences(options, true, true));
  EXPECT_EQ(pvSettings().source_view_tab_size, 4);
}

TEST_F(PrefsDialogsTest, TheViewPageShowsColourButtonsAndFonts) {
  PVOptionReactions reactions;
  PVOptionRegistry options(reactions);
  // Written with a hash sign and small letters so that the stored form, 3366CC, can be told from
  // the one put in, even though nobody touches the button.
  pvSettings().tag_icon_color = u"#3366cc";
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxPreferencesDialog&>(window);
    dialog.GetBookCtrl()->SetSelection(1);
    settleDialog();
    EXPECT_NE(dynamic_cast<wxBitmapButton*>(dialog.GetPage(1)->FindWindow(770)), nullptr);
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "preferences_view").empty());
    press(dialog, wxID_OK);
  };
  EXPECT_TRUE(faces.RunPreferences(options, true, false));
  // An untouched colour is stored in the sheet's own form.
  EXPECT_EQ(pvSettings().tag_icon_color, u"3366CC");
}

TEST_F(PrefsDialogsTest, TheFilePageChoosesTheLineEndsOfSavedDocuments) {
  PVOptionReactions reactions;
  PVOptionRegistry options(reactions);
  // 1 belongs to button 1034, which must therefore start checked. Choosing button 1032 must turn
  // the setting into 3.
  pvSettings().export_eol = 1;
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxPreferencesDialog&>(window);
    // The page is taken as the last one of the sheet, whatever the number of pages before it.
    const int filePage = dialog.GetPageCount() - 1;
    dialog.GetBookCtrl()->SetSelection(filePage);
    settleDialog();
    wxWindow* page = dialog.GetPage(filePage);
    // Buttons 1031, 1034, 1033, 1032 stand for 0, 1, 2, 3.
    auto* lf = dynamic_cast<wxRadioButton*>(page->FindWindow(1034));
    auto* crlf = dynamic_cast<wxRadioButton*>(page->FindWindow(1032));
    ASSERT_TRUE(lf && crlf);
    EXPECT_TRUE(lf->GetValue());
    EXPECT_FALSE(crlf->GetValue());
    // Checking a radio button from code sends no event, so the new choice reaches the setting
    // through the state of the buttons when OK is pressed.
    crlf->SetValue(true);
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "preferences_file").empty());
    press(dialog, wxID_OK);
  };
  EXPECT_TRUE(faces.RunPreferences(options, true, false));
  EXPECT_EQ(pvSettings().export_eol, 3);
  EXPECT_EQ(Rc(u"export_eol"), u"3");
}

TEST_F(PrefsDialogsTest, TheTrackChangesPageShowsTheStoredOptionsAndOkStoresThem) {
  // The registry file lies in the test's own folder, so the run neither reads nor changes a real
  // profile.
  PVRegistry registry(folder_.Path() + "/registry.dat");
  PVAppProfile profile(registry, u"Quenta");
  profile.WriteString(u"Track Changes", u"DeletedColor", u"Crimson");  // not one the page offers
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxTrackChangesDialog&>(window);
    settleDialog();
    EXPECT_EQ(dialog.GetId(), 1128);
    EXPECT_EQ(dialog.GetSheet()->GetPageCount(), 1u);
    PVWxTrackChangesPage& page = *dialog.GetPage();
    EXPECT_EQ(page.GetId(), 1129);
    EXPECT_EQ(page.GetInsertedColour()->GetCount(), 17u);
    EXPECT_EQ(page.GetInsertedColour()->GetStringSelection(), "By Author");
    EXPECT_EQ(page.GetInsertedMark()->GetStringSelection(), "Underline");
    EXPECT_EQ(page.GetDeletedMark()->GetStringSelection(), "Strikethrough");
    // The stored Crimson matches no entry, so nothing is selected. OK must then leave the stored
    // name alone, which the check after the run confirms, rather than replace it with a default.
    EXPECT_EQ(page.GetDeletedColour()->GetSelection(), wxNOT_FOUND);
    page.GetInsertedColour()->SetSelection(10);  // Blue
    page.GetInsertedMark()->SetSelection(1);     // Bold
    // SetSelection sends no event, so the sample is marked for repainting by hand before the
    // picture is taken.
    page.GetInsertedSample()->Refresh();
    settleDialog();
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "track_changes_options").empty());
    press(dialog, wxID_OK);
  };
  EXPECT_TRUE(faces.RunTrackChangesOptions(&profile));
  EXPECT_EQ(profile.GetString(u"Track Changes", u"InsertedColor", u""), u"Blue");
  EXPECT_EQ(profile.GetString(u"Track Changes", u"InsertedMark", u""), u"Bold");
  EXPECT_EQ(profile.GetString(u"Track Changes", u"DeletedColor", u""), u"Crimson");
  // Nothing wrote this value before the dialog opened: OK also stores the mark that was merely
  // shown as the default.
  EXPECT_EQ(profile.GetString(u"Track Changes", u"DeletedMark", u""), u"Strikethrough");
  EXPECT_EQ(PVRevisionStyles::Instance().GetOptions().insertedColor, u"Blue");
  // The styles object is shared by the whole process and outlives this test. Its options go back
  // to their defaults so that later tests do not inherit Blue.
  PVRevisionStyles::Instance().SetOptions({});
}

TEST_F(PrefsDialogsTest, TheHtmlProblemShowsBothTagsColouredAndAnswers) {
  const PVHtmlProblemIds& ids = pvHtmlProblemIds();
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxHtmlProblemDialog&>(window);
    settleDialog();
    EXPECT_EQ(dialog.GetTitle(), "HTML Problem");
    wxTextCtrl* faulty = dialog.GetFaultyBox();
    EXPECT_EQ(faulty->GetId(), PVWxHtmlProblemDialog::WindowId(ids.faultyBox));
    EXPECT_EQ(faulty->GetValue(), "<img src=\"a.gif\" alt='it'>");
    EXPECT_EQ(dialog.GetCorrectedBox()->GetValue(), "<img src=\"a.gif\" alt=\"it\">");
    EXPECT_TRUE(faulty->GetFont().IsFixedWidth());
    wxTextAttr style;
    // Positions count from 0 in the faulty tag: "<" is 0, "img" is 1 to 3, the blank is 4 and
    // "src" is 5 to 7. Position 11 is the dot of a.gif, after the opening quote at 9.
    ASSERT_TRUE(faulty->GetStyle(6, style));  // the "r" of src
    EXPECT_EQ(style.GetTextColour(), *wxRED);
    ASSERT_TRUE(faulty->GetStyle(11, style));  // inside "a.gif"
    EXPECT_EQ(style.GetTextColour(), wxColour(0, 0, 255));
    ASSERT_TRUE(faulty->GetStyle(1, style));  // the element name
    EXPECT_EQ(style.GetTextColour(), *wxBLACK);
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "html_problem").empty());
    press(dialog, PVWxHtmlProblemDialog::WindowId(ids.yesToAll));
  };
  // The question returns the answer that belongs to the button pressed, here the one for all
  // changes.
  EXPECT_EQ(pvAskHtmlProblem(u"<img src=\"a.gif\" alt='it'>", u"<img src=\"a.gif\" alt=\"it\">"), kHtmlChangeAll);

  faces.onShown = [&](wxWindow& window) {
    settleDialog();
    press(window, wxID_CANCEL);
  };
  EXPECT_EQ(pvAskHtmlProblem(u"<a x=1>", u"<a x=\"1\">"), kHtmlStop);
}

TEST_F(PrefsDialogsTest, TheImagePreviewShowsTheSelectedFile) {
  // Saving a PNG needs its handler. The handlers are added only if that one is absent, since
  // another test in the same process may have added them already.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  wxImage picture(60, 40);
  picture.SetRGB(wxRect(0, 0, 60, 40), 200, 30, 30);
  const std::string path = folder_.Native("red.png");
  ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
  // The name passes for a PNG but the content does not, so it is the loading that fails and not a
  // check of the extension.
  folder_.Write("broken.png", "not a picture");
  bool previewed = false;
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<wxFileDialog&>(window);
    settleDialog();
    EXPECT_EQ(dialog.GetFilterIndex(), 1);
    auto* preview = dynamic_cast<PVWxImagePreview*>(dialog.FindWindow(PVWxImagePreview::kId));
    ASSERT_NE(preview, nullptr);
    dialog.SetPath(path);
    settleDialog();
    // Sends the update event at once instead of waiting for idle time, so that the preview has
    // taken up the chosen path before it is checked.
    preview->UpdateWindowUI();
    settleDialog();
    EXPECT_EQ(preview->GetPath(), path);
    previewed = preview->HasImage();
    const wxRect drawn = preview->GetDrawingRect();
    EXPECT_EQ(drawn.GetSize(), wxSize(60, 40));
    // The picture is drawn at its own size and centred: in a preview 200 pixels wide it would
    // start at (200 - 60) / 2 = 70.
    EXPECT_EQ(drawn.x, (preview->GetClientSize().x - 60) / 2);
    const std::string shot = pvguitest::SaveScreenshot(dialog, "image_file_dialog");
    if (!shot.empty()) {
      // Takes the whole screen into the same file, replacing the first picture. An exit status of
      // 0 means that the tool ran and succeeded.
      EXPECT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    }
    // A file that is no picture shows nothing.
    preview->SetPath(wxString(folder_.Native("broken.png")));
    EXPECT_FALSE(preview->HasImage());
    // Choosing a file from here puts the chooser back on the first type:
    // the author picks the second again before cancelling.
    dialog.SetFilterIndex(1);
    settleDialog();
    preview->UpdateWindowUI();
    wxUIActionSimulator simulator;
    // A simulated key closes the chooser, and the yield after it lets the key be handled while the
    // callback is still running.
    simulator.Char(WXK_ESCAPE);
    wxYield();
  };
  PVImageFileRequest request;
  request.title = u"Choose an Image";
  request.filter = u"Image Files (*.png, *.gif)|*.png; *.gif|All Files (*)|*";
  request.folder = pvFromUtf8(folder_.Path());
  // Counts from 0, so 1 means "All Files", the second pair of the filter. The same index must come
  // back after a cancel, with no file chosen.
  request.filterIndex = 1;
  EXPECT_FALSE(faces.RunImageFileDialog(request));
  EXPECT_TRUE(previewed);
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_TRUE(request.chosen.empty());
}

}  // namespace
