#pragma once

// An engine started over configuration files in a private folder: PVDIR and
// the per-user folder lie there, the exit of the process is turned into an
// exception, and the boxes are recorded without a window.

#include "base/pvrc/pvrc.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvprocessexit.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct ProcessExit {
  int code;
};

inline void throwProcessExit(int code) { throw ProcessExit{code}; }

class FakeEngineHost : public PVEngineHost {
public:
  std::u16string GetProductText(int number) const override {
    switch (number) {
      case kCaption: return u"Quenta";
      case kSettingsName: return u"Quenta4";
      case kProductName: return u"quenta";
      case kIniFileName: return u"Quenta4.ini";
      case kDdeAppName: return u"QuentaDDE";
      default: return u"";
    }
  }
  void BeginWaitCursor() override { ++waitCursorsShown; }
  void EndWaitCursor() override { ++waitCursorsEnded; }

  int waitCursorsShown = 0, waitCursorsEnded = 0;
};

class EngineStartupTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_engine_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    std::filesystem::create_directories(dir_ + "/config");
    setenv("PVDIR", dir_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (dir_ + "/docs").c_str(), 1);
    for (const char* name : {"PVCONFIG", "PVTRACE"}) unsetenv(name);
    closerc();
    pvSettings() = PVStartupSettings();
    pvSetQuietMode(false);
    pvSetDisplayAlerts(true);
    pvSetUserInterface(&ui_);
    previousExit_ = pvSetExitFunction(throwProcessExit);
  }
  void TearDown() override {
    pvSetExitFunction(previousExit_);
    pvSetUserInterface(nullptr);
    pvSetQuietMode(false);
    closerc();
    for (const char* name : {"PVDIR", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) unsetenv(name);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Writes the configuration file that the settings name finds in PVDIR.
  void WriteConfig(const std::string& text, const std::string& file = "Quenta4.ini") {
    std::ofstream(dir_ + "/" + file) << text;
  }

  // Makes the engine and runs its start-up with the words after the program
  // name; the exit code when start-up ended the process.
  template <class Engine>
  std::optional<int> Start(std::unique_ptr<Engine>& engine, std::vector<std::string> words = {}) {
    words.insert(words.begin(), "quenta4");
    args_ = words;
    argv_.clear();
    for (std::string& word : args_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    const int argc = static_cast<int>(args_.size());
    engine = std::make_unique<Engine>(&host_, argc, argv_.data());
    try {
      engine->Init(argc, argv_.data());
    } catch (const ProcessExit& exit) {
      return exit.code;
    }
    return std::nullopt;
  }

  std::string dir_;
  FakeEngineHost host_;
  PVHeadlessUserInterface ui_{false};
  std::vector<std::string> args_;
  std::vector<char*> argv_;

private:
  PVExitFunction previousExit_ = nullptr;
};
