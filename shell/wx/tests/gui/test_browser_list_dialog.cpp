/*
 * Drives the browser list dialog through its window ids and made-up events, against a
 * configuration in a temporary folder. A setting with two programs fills the browser list, the
 * dialog shows it in a list box, and Preview and Remove act on the selected row. Preview hands a
 * command with the program's path to the callback, which records it. The configuration folder has
 * to be set in the environment before the configuration is opened, and it is closed again before
 * the folder is removed.
 */
#include "base/commands/pvcommand.h"
#include "base/pvrc/pvrc.h"
#include "engine/html/pvprogramlist.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/dialogs/pvwxbrowserlistdialog.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using L = PVBrowserListDialog;

// Sends the event straight to the button's handlers, which works on a disabled button too, so the
// test checks the enabled state separately.
void click(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr);
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
  pvguitest::PumpEvents();
}

TEST(BrowserListDialog, ListsTheBrowsersAndPreviewsOrRemovesTheSelectedOne) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qn-browserlist-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "config");
  setenv("PVDIR", folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  closerc();
  int argc = 1;
  char program[] = "quenta4";
  char* argv[] = {program, nullptr};
  ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
  // Two programs parted by a semicolon; the long second path is there to be shortened in the list.
  setrc(u"html_browser", u"/usr/bin/firefox;/opt/browsers/nightly/builds/2026/chromium-browser");
  pvReadProgramList(u"html_browser", pvBrowserList());

  auto* frame = new wxFrame(nullptr, wxID_ANY, "browsers");
  frame->Show();
  std::vector<std::u16string> previewed;
  auto* dialog = new PVWxBrowserListDialog(frame, [&](PVCommand& command) {
    if (command.GetString()) previewed.emplace_back(command.GetString());
    return true;
  });
  dialog->ShowList();
  pvguitest::PumpEvents();
  auto* box = dynamic_cast<wxListBox*>(dialog->FindWindow(L::kList));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetCount(), 2u);
  EXPECT_EQ(box->GetString(0), "/usr/bin/firefox");
  // Shown without "opt/browsers/nightly", but the row still stands for the full path, which
  // Preview passes on below.
  EXPECT_EQ(box->GetString(1), "/.../builds/2026/chromium-browser");
  // Preview and Remove follow the list's selection (the toolkit may select
  // a row as the list takes the focus).
  const bool selected = box->GetSelection() != wxNOT_FOUND;
  EXPECT_EQ(dialog->FindWindow(L::kPreview)->IsEnabled(), selected);
  EXPECT_EQ(dialog->FindWindow(L::kRemove)->IsEnabled(), selected);
  EXPECT_TRUE(dialog->FindWindow(L::kAdd)->IsEnabled());

  box->SetSelection(1);
  // SetSelection sends no event of its own, so the dialog learns of the choice only from this one.
  wxCommandEvent select(wxEVT_LISTBOX, L::kList);
  select.SetEventObject(box);
  select.SetInt(1);
  box->ProcessWindowEvent(select);
  pvguitest::PumpEvents();
  EXPECT_TRUE(dialog->FindWindow(L::kPreview)->IsEnabled());
  EXPECT_TRUE(dialog->FindWindow(L::kRemove)->IsEnabled());
  pvguitest::SaveScreenshot(*dialog, "browser_list_dialog");

  click(*dialog, L::kPreview);
  EXPECT_EQ(previewed, (std::vector<std::u16string>{u"/opt/browsers/nightly/builds/2026/chromium-browser"}));
  click(*dialog, L::kRemove);
  ASSERT_EQ(box->GetCount(), 1u);
  EXPECT_EQ(box->GetString(0), "/usr/bin/firefox");
  EXPECT_FALSE(dialog->FindWindow(L::kRemove)->IsEnabled());

  click(*dialog, L::kClose);
  EXPECT_FALSE(dialog->IsShown());
  // Shown again, the list is as the browser list is now.
  pvRemoveProgramFromList(pvBrowserList(), u"/usr/bin/firefox");
  dialog->ShowList();
  pvguitest::PumpEvents();
  EXPECT_EQ(box->GetCount(), 0u);

  dialog->Destroy();
  frame->Destroy();
  pvguitest::PumpEvents();
  closerc();
  unsetenv("PVDIR");
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(folder);
}

}  // namespace
