#pragma once

#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/scripting/pvmacrosets.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxfrontend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The program's start-up with the real engine and the wx front end, boxes
// recorded rather than shown, settings in a private folder.
class MainFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_gui_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("PVDIR", dir_.c_str(), 1);
    options_.registryPath = dir_ + "/registry.dat";
    options_.tipsAtStartup = false;
    options_.makeMacroSets = [this] {
      auto host = std::make_unique<PVRecordingMacroSets>();
      host->applicationMacros = appMacros_;
      script_ = host.get();
      return std::unique_ptr<PVMacroSets>(std::move(host));
    };
    MakeApp();
  }
  // A new application with the options as they are now.
  void MakeApp() { app_ = std::make_unique<PVApp>(front_, pvMakeEngineAdapter(), options_); }
  void TearDown() override {
    if (front_.GetFrame()) front_.GetFrame()->Close(true);
    pvguitest::PumpEvents();
    app_.reset();
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("PVDIR");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string dir_;
  PVApp::Options options_;
  std::vector<std::u16string> appMacros_;  // the application macros the script host defines
  PVHeadlessUserInterface ui_{false};
  PVWxFrontEnd front_{&ui_};
  std::unique_ptr<PVApp> app_;
  PVRecordingMacroSets* script_ = nullptr;
};
