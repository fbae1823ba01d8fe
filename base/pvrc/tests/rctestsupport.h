#pragma once

#include "base/pvrc/pvrc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A configuration library set up afresh for each test over files in a
// temporary folder. The logs go to a folder of the test process (the library
// opens them once per process).
class RcTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file (bytes as given) into the test folder; returns its path.
  std::string WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& path) const;
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Initialises the library as the program with the options given.
  void Init(std::vector<std::string> options, const char16_t* program = u"editor");
  // Initialises it over the one configuration file with these lines.
  void InitWith(const std::string& fileText, const std::vector<std::string>& more = {});

  std::optional<std::u16string> Get(const char16_t* name, const char16_t* dflt = nullptr, unsigned flags = 0);

  // What the trace log gained since the test began.
  std::string TraceSinceStart() const;

  std::string dir_;
  std::string userDir_;
  std::vector<std::string> leftOver_;  // the arguments initrc left

private:
  std::size_t traceStart_ = 0;
};

std::string rcTraceLogPath();
std::string rcVariableLogPath();
// UTF-16LE bytes with the mark FF FE, as the library saves.
std::string rcUtf16LE(const std::u16string& text);
