// The engine's macro sets as the application asks them: macros are found in
// the sets, run through the engine's run host, and their keys reach the
// keyed-macro table.
#include "engine/host/pvengine.h"
#include "engine/host/pvenginehost.h"
#include "engine/macros/pvenginemacros.h"
#include "layout/input/pvkeytable.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "engine/tests/recording_script_host.h"
#include "shell/scripting/pvenginemacrosets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The least an engine needs from its host here: every macro is enabled, and there is no product
// text.
class MacroFileHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  bool IsMacroEnabled(std::u16string_view) override { return true; }
};

class EngineMacroSetsTest : public testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_macrohost_XXXXXX";
    // mkdtemp replaces the six X's inside the string itself, so the name is copied to dir_ only
    // afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    const std::string path = dir_ + "/Quenta.mcr";
    // Only Hello has a key, so it alone can reach the key table. The file's stem, Quenta, is the
    // set name that the run log shows later.
    std::ofstream(path) << "<Macros><Macro name=\"On_Application_Open\" lang=\"JScript\">true;</Macro>"
                           "<Macro name=\"Hello\" key=\"Ctrl+Home\" lang=\"JScript\">true;</Macro></Macros>";
    engine_ = std::make_unique<PVEngine>(&engineHost_);
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(path)}});
  }
  void TearDown() override {
    // The engine holds a pointer to engineHost_ and goes first. The macro keys live outside the
    // fixture and would otherwise carry over into the next test.
    engine_.reset();
    pvResetMacroKeys();
    std::filesystem::remove_all(dir_);
  }

  std::string dir_;
  MacroFileHost engineHost_;
  std::unique_ptr<PVEngine> engine_;
  // Built before SetUp makes the engine and never handed one, so it has to reach the engine at the
  // time of each call.
  PVEngineMacroSets sets_;
};

TEST_F(EngineMacroSetsTest, MacrosAreFoundInTheSetsAndRunThroughTheRunHost) {
  EXPECT_TRUE(sets_.HasMacro(u"On_Application_Open", false));
  EXPECT_TRUE(sets_.HasMacro(u"On_Application_Open", true));
  EXPECT_FALSE(sets_.HasMacro(u"On_Nothing", true));
  EXPECT_EQ(sets_.MacroNames(false), (std::vector<std::u16string>{u"On_Application_Open", u"Hello"}));
  EXPECT_TRUE(sets_.MacroNames(true).empty());

  // The macro exists, but with no run host attached the call fails and nothing is logged.
  EXPECT_FALSE(sets_.RunMacro(u"On_Application_Open", 2)) << "no run host";
  RecordingScriptHost runs;
  engine_->GetMacros().SetScriptHost(&runs);
  EXPECT_TRUE(sets_.RunMacro(u"On_Application_Open", 2));
  EXPECT_FALSE(sets_.RunMacro(u"On_Nothing", 0));
  // An entry reads as the number passed to RunMacro, the set, then the macro. Three calls leave
  // one entry: the first had no host, and the unknown name never reached it.
  EXPECT_EQ(runs.log, (std::vector<std::string>{"2:Quenta:On_Application_Open"}));
  // The recorder is a local that dies before the engine does, so it is detached first.
  engine_->GetMacros().SetScriptHost(nullptr);
}

TEST_F(EngineMacroSetsTest, KeyedMacrosAreBoundInTheKeyTable) {
  PVMacroKeyTableSink keys;
  engine_->GetMacros().SetKeySink(&keys);
  engine_->GetMacros().RebuildMacroShortcuts(nullptr);
  // The lookup for Ctrl+Home yields the one command shared by keyed macros, not an id belonging to
  // Hello.
  EXPECT_EQ(pvLookupKey(PVKeyChain::kMacroKeysOnly, 0x24, false, false, true, false), kCmdRunKeyedMacro);
  engine_->GetMacros().SetKeySink(nullptr);
}

// A macro key that a command's shortcut holds too is told on the status line
// once, however often the bindings are rebuilt; a free key says nothing.
TEST_F(EngineMacroSetsTest, AMacroKeyACommandHoldsIsToldOnce) {
  struct StatusLog : PVHeadlessUserInterface {
    void ShowStatusText(std::u16string_view text) override { told.emplace_back(text); }
    std::vector<std::u16string> told;
  } ui;
  pvSetUserInterface(&ui);
  // The free key must come first: the messages are never cleared between passes, so the expected
  // totals are 0 and then 1.
  for (const bool taken : {false, true}) {
    // Answers with the command that holds a key, or 0 for a free one. Any nonzero id would do in
    // place of 4.
    PVMacroKeyTableSink keys([taken](bool alt, bool ctrl, bool shift, std::u16string_view key) {
      return taken && ctrl && !alt && !shift && key == u"Home" ? 4 : 0;
    });
    engine_->GetMacros().SetKeySink(&keys);
    engine_->GetMacros().RebuildMacroShortcuts(nullptr);
    engine_->GetMacros().RebuildMacroShortcuts(nullptr);
    // The macro keeps its binding even when a command holds the same key; the clash is only
    // reported.
    EXPECT_EQ(pvLookupKey(PVKeyChain::kMacroKeysOnly, 0x24, false, false, true, false), kCmdRunKeyedMacro);
    engine_->GetMacros().SetKeySink(nullptr);
    // Stops the test here if no message came, since told[0] is read after the loop.
    ASSERT_EQ(ui.told.size(), taken ? 1u : 0u);
  }
  EXPECT_NE(pvToUtf8(ui.told[0]).find("Ctrl+Home"), std::string::npos) << pvToUtf8(ui.told[0]);
  pvSetUserInterface(nullptr);
}

}  // namespace
