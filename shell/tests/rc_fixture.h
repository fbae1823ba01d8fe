/*
 * Starts the configuration library afresh for each test and resets the process-wide settings
 * before and after it.
 */
#pragma once

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"

#include "base/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The configuration library started over a private folder, the settings at
// their defaults; Rc reads back what was set.
class RcTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvSettings() = PVStartupSettings();
    setenv("PVDIR", folder_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
    // Closes what an earlier test may have left open before initrc starts again.
    closerc();
    int argc = 1;
    char program[] = "test";
    char* argv[] = {program, nullptr};
    initrc(argc, argv, pvFromUtf8(folder_.Path()).c_str());
  }
  void TearDown() override {
    closerc();
    pvSettings() = PVStartupSettings();
    unsetenv("PVDIR");
    unsetenv("XDG_CONFIG_HOME");
  }
  static std::u16string Rc(const PVWChar* name) {
    PVWChar* value = getrc(name, nullptr);
    std::u16string text = value ? value : u"(unset)";
    // The buffer is the caller's to free, so the text is copied first.
    pvFree(value);
    return text;
  }

  TempFolder folder_;
};
