#pragma once

#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/scripting/pvmacrosets.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// The program with the real engine, the wx front end and document windows,
// boxes recorded, settings, caches and files in a private folder (dir_).
class DocWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_docgui_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
    setenv("PVDIR", dir_.c_str(), 1);
    MakeApp();
  }
  // The program over the private folder, not started yet.
  void MakeApp() {
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.tipsAtStartup = false;
    options.makeMacroSets = [] { return std::make_unique<PVRecordingMacroSets>(); };
    app_ = std::make_unique<PVApp>(front_, pvMakeEngineAdapter(), options);
    documents_ = std::make_unique<PVWxDocuments>(*app_, front_);
  }
  // Ends the program as quitting does; the settings and files stay.
  void EndApp() {
    if (front_.GetFrame()) front_.GetFrame()->Close(true);
    pvguitest::PumpEvents();
    if (app_) app_->ExitInstance();
    documents_.reset();
    app_.reset();
  }
  void TearDown() override {
    EndApp();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "PVDIR"}) unsetenv(name);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  std::string dir_;
  PVHeadlessUserInterface ui_{false};
  PVWxFrontEnd front_{&ui_};
  std::unique_ptr<PVApp> app_;
  std::unique_ptr<PVWxDocuments> documents_;
};
