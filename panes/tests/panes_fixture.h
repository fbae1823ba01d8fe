#pragma once

#include "../../engine/tests/editor_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace panestest {

// A private copy of testdata/panes for the whole run, removed at exit: the
// rules compiled from its DTD are written beside it, never into the source tree.
class FixtureCopy {
public:
  FixtureCopy() {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_panes_XXXXXX";
    if (mkdtemp(templ.data())) folder_ = templ;
    std::filesystem::copy(edtest::testData("panes"), folder_);
  }
  ~FixtureCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Folder() const { return folder_; }

private:
  std::string folder_;
};

inline std::string fixturePath(const std::string& name) {
  static const FixtureCopy copy;
  return copy.Folder() + "/" + name;
}

inline void open(PVDocEditor& editor, const std::string& name) { edtest::open(editor, fixturePath(name)); }

}  // namespace panestest
