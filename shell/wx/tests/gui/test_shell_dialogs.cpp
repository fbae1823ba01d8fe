/*
 * Drives the shell's dialogs on a real screen with simulated mouse and keyboard input and checks
 * what the calling functions return. The fixture registers a PVWxShellDialogs as the shell's
 * dialog provider. A test gives it an onShown callback and then calls a prompt function, which
 * blocks while its dialog runs, so the callback is where the dialog is inspected, clicked and
 * closed. The last test works without the fixture and ends running modal dialogs from a queued
 * callback instead.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/dialogsettle.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvfiledialogs.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvtemplatechooser.h"
#include "shell/startup/pvsplash.h"
#include "shell/wx/dialogs/pvwxsplash.h"
#include "shell/wx/frame/pvwxmodaldialogs.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// Clicks the middle of a window as the author would, and lets the toolkit see it.
void click(wxWindow& window) {
  // The pointer goes 8 pixels in from the left edge at half the height: a control at (100, 200)
  // that is 20 pixels high is clicked at (108, 210). That hits the mark of a radio button or
  // checkbox even when its label is long. The yield after the move lets the toolkit notice the
  // pointer before the press arrives.
  wxUIActionSimulator simulator;
  simulator.MouseMove(window.GetScreenRect().GetLeftTop() + wxPoint(8, window.GetSize().y / 2));
  wxYield();
  simulator.MouseClick();
  wxYield();
  pvguitest::PumpEvents();
}

// Gives a test its own temporary folder and its own dialog provider. The provider is registered by
// address, so it has to be unregistered before the fixture is destroyed.
class ShellDialogsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_dialogsgui_XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the real
    // folder name can be copied to dir_ only afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    pvSetShellDialogs(&faces_);
  }
  void TearDown() override {
    pvSetShellDialogs(nullptr);
    // The overload with an error code keeps a failed deletion from throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  PVWxShellDialogs faces_;
};

TEST_F(ShellDialogsTest, TheMissingDtdPromptAnswersWhatTheAuthorClicked) {
  bool sawCheckboxDisabled = false;
  // The callback has to be in place before the prompt is called, because that call returns only
  // when the dialog has ended.
  faces_.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<wxDialog&>(window);
    EXPECT_EQ(dialog.GetId(), 1090);
    auto* wellFormed = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1093));
    auto* checkbox = dynamic_cast<wxCheckBox*>(dialog.FindWindow(1094));
    auto* browse = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1092));
    ASSERT_TRUE(wellFormed && checkbox && browse);
    EXPECT_TRUE(browse->GetValue());
    // Read before 1093 is clicked, since that click enables the checkbox. The flag starts as
    // false, so the check after the prompt also fails if the callback never got this far.
    sawCheckboxDisabled = !checkbox->IsEnabled();
    settleDialog();
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "rules_prompt_1090").empty());
    click(*wellFormed);
    EXPECT_TRUE(checkbox->IsEnabled());
    click(*checkbox);
    click(*dialog.FindWindow(wxID_OK));
  };
  EXPECT_EQ(pvRunDocTypePrompt(pvrules::kDtd | pvrules::kDeclKnown, u"memo.xml", u"memo.dtd"),
            pvrules::kWellFormedChecked);
  EXPECT_TRUE(sawCheckboxDisabled);

  // Every option with and without its checkbox gives its own answer.
  struct Case {
    // A checkbox of 0 means that none is clicked: {1095, 0} clicks the option and OK, while {1095,
    // 1096} clicks the checkbox in between.
    int option, checkbox, answer;
  } cases[] = {
      {1092, 0, pvrules::kBrowse},         {1093, 0, pvrules::kWellFormed},
      {1093, 1094, pvrules::kWellFormedChecked}, {1095, 0, pvrules::kStop},
      {1095, 1096, pvrules::kStopChecked},
  };
  for (const Case& c : cases) {
    faces_.onShown = [&](wxWindow& window) {
      auto& dialog = static_cast<wxDialog&>(window);
      settleDialog();
      // The option comes before its checkbox, which may be disabled until its option is chosen, as
      // 1094 is until 1093 is clicked.
      click(*dialog.FindWindow(c.option));
      if (c.checkbox) click(*dialog.FindWindow(c.checkbox));
      click(*dialog.FindWindow(wxID_OK));
    };
    EXPECT_EQ(pvRunDocTypePrompt(pvrules::kDtd, u"memo.xml", u""), c.answer) << c.option << " " << c.checkbox;
  }

  // With the schema flag the same question must come up as dialog 1100 instead of 1090, and its
  // Cancel button must come back as kCancel.
  faces_.onShown = [](wxWindow& window) {
    auto& dialog = static_cast<wxDialog&>(window);
    EXPECT_EQ(dialog.GetId(), 1100) << "a schema is never edited as well-formed";
    settleDialog();
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "rules_prompt_1100").empty());
    click(*dialog.FindWindow(wxID_CANCEL));
  };
  EXPECT_EQ(pvAskForDocType(pvrules::kSchema, u"", u""), pvrules::kCancel);
}

// A question asked while the start-up splash shows must not lie under it.
TEST_F(ShellDialogsTest, AStartUpQuestionClosesTheSplashAndNamesTheFileAsSpelt) {
  struct Case {
    // Both prompts have the same signature, so a function pointer lets one loop check them.
    int (*run)(int, std::u16string_view, std::u16string_view);
    int flags, dialogId;
  } cases[] = {{pvRunDocTypePrompt, pvrules::kDtd | pvrules::kDeclKnown, 1090},
               {pvRunDocTypePromptNoWf, pvrules::kDtd, 1100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialogId);
    pvResetSplashState();
    // The weak reference becomes null when the window is destroyed, so the callback can look at
    // the splash without touching a dead pointer.
    wxWeakRef<PVWxSplash> splash(PVWxSplash::Create(nullptr, std::string(QN_DATA_DIR) + "/Images/intro_splash.png"));
    ASSERT_TRUE(splash);
    settleDialog();
    bool shown = false;
    faces_.onShown = [&](wxWindow& window) {
      shown = true;
      auto& dialog = static_cast<wxDialog&>(window);
      EXPECT_EQ(dialog.GetId(), c.dialogId);
      EXPECT_EQ(pvGetSplashWindow(), nullptr);
      // Passes whether the splash has been destroyed already or is only hidden and waiting for
      // deletion.
      EXPECT_TRUE(!splash || !splash->IsShown());
      wxString header;
      // Takes the label of the first static text that has one; empty labels leave header empty and
      // the search goes on.
      for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && header.empty()) header = text->GetLabel();
      EXPECT_TRUE(header.StartsWith("missing-dtd.xml needs a DTD")) << header;
      settleDialog();
      click(*dialog.FindWindow(wxID_CANCEL));
    };
    EXPECT_EQ(c.run(c.flags, u"missing-dtd.xml", u"missing.dtd"), pvrules::kCancel);
    // Without this the test would pass when no dialog came up, as the expectations in the callback
    // would not run.
    EXPECT_TRUE(shown);
  }
  pvResetSplashState();
}

TEST_F(ShellDialogsTest, TheTemplateChooserCyclesTabsFromTheKeyboardAndOpensOnEnter) {
  // The letters folder is made first, yet General is expected as the first tab, so the tabs cannot
  // simply follow the order of creation.
  for (const char* name : {"Template/letters/formal_letter.xml", "Template/General/blank.xml"}) {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name)) << "<a/>";
  }
  PVRegistry registry(Path("registry.dat"));
  PVAppProfile profile(registry, u"Quenta 4.0");
  std::vector<std::string> tabsSeen;
  faces_.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxTemplateChooserDialog&>(window);
    wxNotebook& notebook = *dialog.GetNotebook();
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) tabsSeen.push_back(notebook.GetPageText(i).ToStdString());
    dialog.Refresh();
    settleDialog();
    settleDialog();
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "template_chooser").empty());
    // xdotool works in screen coordinates, so the list's screen rectangle is needed. Clicking
    // inside the list first gives the dialog the keyboard for the keys that follow.
    const wxRect rect = dialog.GetList(0)->GetScreenRect();
    const std::string move = "xdotool mousemove " + std::to_string(rect.x + 20) + " " + std::to_string(rect.y + 20);
    // With the list at (300, 200) this runs "xdotool mousemove 320 220 click 1"; a result other
    // than 0 means the command failed.
    ASSERT_EQ(std::system((move + " click 1").c_str()), 0);
    wxYield();
    // Next is the X name of the Page Down key, so Ctrl+Page Down takes the notebook from page 0 to
    // page 1, the letters tab.
    ASSERT_EQ(std::system("xdotool key ctrl+Next"), 0);
    wxYield();
    pvguitest::PumpEvents();
    EXPECT_EQ(notebook.GetSelection(), 1);
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    wxYield();
    pvguitest::PumpEvents();
  };
  // Forms is not a folder on disk but a group passed in by the caller, and its tab is expected
  // after those of the folders.
  const auto chosen = pvChooseNewDocTemplate(pvFromUtf8(Path("Template")), {{u"Forms", {u"/forms/order.xml"}}},
                                             &profile);
  EXPECT_EQ(tabsSeen, (std::vector<std::string>{"General", "letters", "Forms"}));
  EXPECT_EQ(chosen, pvFromUtf8(Path("Template/letters/formal_letter.xml")));
}

TEST_F(ShellDialogsTest, TheOpenDialogShowsTheTemplatesFiltersAndTheOpenInSelector) {
  std::ofstream(Path("a.xml")) << "<a/>";
  bool shown = false;
  faces_.onShown = [&](wxWindow& window) {
    shown = true;
    settleDialog();
    // The toolkit's own chooser has no extent of ours: the whole screen is taken.
    const std::string path = pvguitest::SaveScreenshot(window, "open_dialog");
    // Overwrites the file just saved with a picture of the root window; without a saved file there
    // is no path to write to.
    if (!path.empty()) {
      EXPECT_EQ(std::system(("import -window root " + path).c_str()), 0);
    }
    wxUIActionSimulator simulator;
    simulator.Char(WXK_ESCAPE);
    wxYield();
  };
  PVFileDialogContext context;
  // Seven fields separated by newlines; the fourth is the filter's text and the fifth its
  // extension.
  context.templates = {u"Quenta\nQuenta Document\nXML Document\nXML Documents (*.xml)\n.xml\nQuenta.Document\nDoc"};
  PVFileDialog dialog(true, 0, u"", context);
  // The callback accepts any name, so the false result comes from Escape and not from a refused
  // name.
  EXPECT_FALSE(pvPromptFileName(dialog, [](const std::u16string&) { return true; }));
  EXPECT_TRUE(shown);
}

}  // namespace

namespace {

// A session that ends while a dialog runs: the dialog ends as cancelled and
// its parent is still there when the code that showed it goes on.
TEST(ModalDialogs, EndAsCancelledSoTheirParentCanCloseAfterThem) {
  EXPECT_FALSE(pvEndModalDialogs()) << "none runs";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "parent");
  frame->Show();
  bool endedOne = false;
  // Queued before ShowModal blocks, and run by the dialog's own event loop.
  wxTheApp->CallAfter([&] { endedOne = pvEndModalDialogs(); });
  {
    // The inner scope destroys the dialog before its parent frame is destroyed.
    wxDialog dialog(frame, wxID_ANY, "running");
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  }
  EXPECT_TRUE(endedOne);
  EXPECT_FALSE(pvEndModalDialogs());

  // A message box the toolkit runs itself ends the same way.
  endedOne = false;
  wxTheApp->CallAfter([&] { endedOne = pvEndModalDialogs(); });
  {
    wxMessageDialog box(frame, "Save it anyway?", "Quenta", wxYES_NO);
    // A Yes/No box need not report wxID_CANCEL, so the test only asks that being ended is not
    // taken for a Yes.
    EXPECT_NE(box.ShowModal(), wxID_YES);
  }
  EXPECT_TRUE(endedOne);
  // Destroy may put off deleting the frame, and pumping events afterwards lets that happen within
  // this test.
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
