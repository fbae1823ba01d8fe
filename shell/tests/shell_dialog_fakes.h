#pragma once

// Dialog faces for tests: each dialog is handed to a callback that plays the
// author's part and says whether the dialog ended with OK.

#include "base/pvrc/pvrc.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"
#include "shell/app/pvshelldialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace shelldialogs {

class ScriptedDialogs : public PVShellDialogs {
public:
  std::function<bool(PVRulesPromptDlg&)> onPrompt;
  std::function<bool(PVRulesFileDlg&)> onRulesFile;
  std::function<bool(PVFileDialog&)> onFileDialog;
  std::function<bool(PVNewDocChooserDlg&)> onChooser;

  bool RunRulesPrompt(PVRulesPromptDlg& dialog) override { return onPrompt && onPrompt(dialog); }
  bool RunRulesFile(PVRulesFileDlg& dialog) override { return onRulesFile && onRulesFile(dialog); }
  bool RunFileDialog(PVFileDialog& dialog) override { return onFileDialog && onFileDialog(dialog); }
  bool RunTemplateChooser(PVNewDocChooserDlg& dialog) override { return onChooser && onChooser(dialog); }
};

// Records the boxes shown and answers each with `answer`.
class RecordingUI : public PVHeadlessUserInterface {
public:
  RecordingUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer;
  }
  int answer = pvid::kYes;
};

// A private folder, the configuration library started over it (so that
// settings can be written and read back), and the scripted faces installed.
class DialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_dialogs_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    int argc = 1;
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    closerc();
    ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    pvSetShellDialogs(&dialogs);
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    pvSetShellDialogs(nullptr);
    pvSetUserInterface(nullptr);
    closerc();
    unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  std::string dir;
  ScriptedDialogs dialogs;
  RecordingUI ui;
};

}  // namespace shelldialogs
