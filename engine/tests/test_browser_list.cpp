// The list of preview browsers: labels cut to 33 characters, the list
// filled again when the number of browsers changed, buttons that need a
// selection, and the commands its buttons send.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvbrowserlist.h"
#include "engine/html/pvprogramlist.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Plays the file dialog: both arguments are ignored and chosen is returned, so a test picks the
// answer beforehand. An empty chosen stands for a user who cancels.
class ChoosingUi : public PVHeadlessUserInterface {
public:
  ChoosingUi() : PVHeadlessUserInterface(false) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return chosen; }
  std::optional<std::u16string> chosen;
};

TEST(BrowserLabel, LongPathsKeepTheRootAndATailFromASeparator) {
  struct Case {
    std::u16string browser;
    std::u16string label;
  };
  // The three shortened labels are exactly 33 characters long. In the second, "/.../" takes 5 and
  // "b/c/d/e/f/g/chromium-browser" the other 28. The third has no separator near enough to its
  // end, so the tail starts inside a word. A relative path gets "..." without a root before it,
  // and 33 characters still count as short enough.
  const Case cases[] = {
      {u"/usr/bin/firefox", u"/usr/bin/firefox"},
      {u"/opt/browsers/a/b/c/d/e/f/g/chromium-browser", u"/.../b/c/d/e/f/g/chromium-browser"},
      {u"/opt/a-very-long-folder-name-for-a-browser-program", u"/...er-name-for-a-browser-program"},
      {u"relative/folders/that/are/long/enough/x/y/z/browser", u".../are/long/enough/x/y/z/browser"},
      {std::u16string(33, u'x'), std::u16string(33, u'x')},
  };
  for (const Case& c : cases) {
    const std::u16string label = pvShortBrowserLabel(c.browser);
    EXPECT_EQ(label, c.label);
    EXPECT_LE(label.size(), PVBrowserListDialog::kMaxLabel);
  }
}

class BrowserList : public testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("qn-browsers-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "config");
    // Both variables point into the temporary folder before pvInitConfig runs, so a lookup through
    // them stays there. The process id in the folder's name keeps test processes running at once
    // apart.
    setenv("PVDIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    closerc();
    int argc = 1;
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
    // Blanks around a name and an entry of blanks only are put in on purpose: these three entries
    // must give two browsers. The list is read again after setrc because pvBrowserList() is filled
    // from the setting by this call.
    setrc(u"html_browser", u" /usr/bin/firefox ; ;/usr/bin/chromium");
    pvReadProgramList(u"html_browser", pvBrowserList());
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    // ui is a member of the fixture, so its pointer is withdrawn before the fixture is destroyed.
    pvSetUserInterface(nullptr);
    closerc();
    unsetenv("PVDIR");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder);
  }
  // The callback captures the fixture, so the dialog must not outlive the test. It records a
  // command before acting on it, and a null string is stored as an empty one.
  PVBrowserListDialog Dialog() {
    return PVBrowserListDialog([this](PVCommand& command) {
      sent.push_back({command.GetCommandId(), command.GetString() ? command.GetString() : u"",
                      command.GetPointer() != nullptr});
      // The program answers the dialog's own request by asking for a browser.
      if (command.GetPointer()) pvAddBrowserFromFile();
      return true;
    });
  }

  struct Sent {
    PVInt32 id;
    std::u16string browser;
    // True when the command carried a pointer, which marks the request to add a browser; a preview
    // carries the browser's name instead.
    bool fromDialog;
  };
  std::filesystem::path folder;
  ChoosingUi ui;
  std::vector<Sent> sent;
};

TEST_F(BrowserList, ListsTheConfiguredBrowsersAndPreviewsInTheSelectedOne) {
  PVBrowserListDialog dialog = Dialog();
  ASSERT_TRUE(dialog.Refill());
  EXPECT_EQ(dialog.GetBrowsers(), (std::vector<std::u16string>{u"/usr/bin/firefox", u"/usr/bin/chromium"}));
  EXPECT_FALSE(dialog.Refill()) << "the same number of browsers: the list stays";

  // Preview and remove need a selection; without one preview only beeps.
  EXPECT_FALSE(dialog.IsEnabled(PVBrowserListDialog::kPreview));
  EXPECT_FALSE(dialog.IsEnabled(PVBrowserListDialog::kRemove));
  EXPECT_TRUE(dialog.IsEnabled(PVBrowserListDialog::kAdd));
  EXPECT_FALSE(dialog.Press(PVBrowserListDialog::kPreview));
  EXPECT_TRUE(sent.empty());

  dialog.Select(1);
  EXPECT_TRUE(dialog.IsEnabled(PVBrowserListDialog::kPreview));
  // Press gives false although the command was sent, so its result does not tell whether a preview
  // started. Of the presses checked here, only kClose gives true.
  EXPECT_FALSE(dialog.Press(PVBrowserListDialog::kPreview));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 20000);
  EXPECT_EQ(sent[0].browser, u"/usr/bin/chromium");
  EXPECT_TRUE(dialog.Press(PVBrowserListDialog::kClose));
  // With two browsers, index 7 is out of range: it clears the selection and does not leave index 1
  // selected.
  dialog.Select(7);
  EXPECT_EQ(dialog.GetSelection(), -1);
}

TEST_F(BrowserList, AddingAndRemovingChangeTheSettingAndFillTheListAgain) {
  PVBrowserListDialog dialog = Dialog();
  dialog.Refill();
  // The blank inside the name must survive, since only a semicolon separates entries.
  ui.chosen = u"/usr/local/bin/my browser";
  // One press runs the whole round: the dialog sends its request, the callback calls
  // pvAddBrowserFromFile, and that takes ui.chosen. The new browser then shows in the dialog
  // without a call to Refill from here.
  dialog.Press(PVBrowserListDialog::kAdd);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].fromDialog);
  EXPECT_EQ(dialog.GetBrowsers().back(), u"/usr/local/bin/my browser");
  EXPECT_EQ(pvConfiguredBrowsers().size(), 3u);

  // A name that would split the list, or no choice, adds nothing.
  for (const std::optional<std::u16string>& refused : {std::optional<std::u16string>(u"/bin/a;/bin/b"),
                                                         std::optional<std::u16string>()}) {
    ui.chosen = refused;
    EXPECT_FALSE(pvAddBrowserFromFile());
  }
  EXPECT_EQ(pvConfiguredBrowsers().size(), 3u);

  // Removing index 0 moves chromium into its place, yet the selection becomes -1, so a second
  // press cannot remove the browser that moved up.
  dialog.Select(0);
  dialog.Press(PVBrowserListDialog::kRemove);
  EXPECT_EQ(dialog.GetBrowsers(), (std::vector<std::u16string>{u"/usr/bin/chromium", u"/usr/local/bin/my browser"}));
  EXPECT_EQ(dialog.GetSelection(), -1);
  EXPECT_FALSE(pvRemoveBrowser(5));
}

}  // namespace
