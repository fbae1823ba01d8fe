#pragma once

#include "base/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

// A test with one scratch file in a private folder, for writing stored forms
// and reading them back.
class ScratchFileTest : public ::testing::Test {
protected:
  std::string Bytes() const { return folder_.Read(kName); }
  void Put(const std::string& bytes) const { folder_.Write(kName, bytes); }

  static constexpr const char* kName = "scratch.bin";
  TempFolder folder_;
  std::string name_ = folder_.Native(kName);
  std::u16string path_ = folder_.Wide(kName);
};
