/*
 * Gives each test a class registry of its own. SetUp makes the folder, opens the registry in it
 * and installs that registry before it registers the server, since the registration has to land
 * there. TearDown goes the other way, so a derived fixture that overrides either must call it here
 * too.
 */
#pragma once

#include "automation/pvautomationregistration.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// A private class registry in a temporary folder, with the editor's server
// and type library registered as a start-up registers them.
class PVAutomationTestRegistry : public ::testing::Test {
protected:
  static constexpr char16_t kModule[] = u"/opt/quenta/bin/quenta4";

  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("qn-automation-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    registry_ = std::make_unique<PVRegistry>((folder_ / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
    ASSERT_EQ(pvRegisterAutomationServer(kModule, u"Quenta"), S_OK);
  }
  void TearDown() override {
    // The global pointer goes before the registry it points to, and the folder last, as the
    // registry's file lies in it.
    pvSetClassRegistry(nullptr);
    registry_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<PVRegistry> registry_;
};
