#pragma once

#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

// A class registry of the test's own: a private registry file in a fresh
// folder, the process's class registry while the test runs.
class LarkClassRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qn-forms-classes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    registry_ = std::make_unique<PVRegistry>((folder_ / "registry.dat").string());
    pvSetClassRegistry(registry_.get());
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSetClassRegistry(nullptr);
    registry_.reset();
    std::filesystem::remove_all(folder_);
  }
  // A class key with a display name; its subkeys' default values follow as pairs.
  void AddClass(const std::u16string& classId, const std::u16string& name,
                std::initializer_list<std::pair<std::u16string, std::u16string>> subKeys) {
    const std::u16string key = std::u16string(kPVClassesKey) + u"\\CLSID\\" + classId;
    registry_->SetString(key, u"", name);
    for (const auto& [sub, value] : subKeys) registry_->SetString(key + u"\\" + sub, u"", value);
  }

  std::filesystem::path folder_;
  std::unique_ptr<PVRegistry> registry_;
  PVHeadlessUserInterface ui_{false};
};
