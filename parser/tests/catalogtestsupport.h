#pragma once

#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "parser/catalogs/pvcatalog.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

// Helpers of the catalog and resolver tests.
inline std::u16string catalogData(const std::string& relative) {
  return pvFromUtf8(std::string(QN_TESTDATA) + "/catalogs/" + relative);
}

// A heap string's text (freed); none for null.
inline std::optional<std::u16string> takeText(PVWChar* text) {
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  if (!text) return std::nullopt;
  return std::u16string(text);
}

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh private folder, removed at the end of the test. In a namespace of
// its own: base/tests/temp_folder.h has another TempFolder, and tests of the
// same program may include either.
namespace catalogtest {
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qn-catalog-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::u16string u16(const std::string& relative) const { return pvFromUtf8((path_ / relative).string()); }

private:
  std::filesystem::path path_;
};
}  // namespace catalogtest
using catalogtest::TempFolder;

// Points the per-user cache at a test's folder and the default catalog at
// the system's for the life of the object.
class SgmlRoadSetting {
public:
  explicit SgmlRoadSetting(const TempFolder& folder) {
    if (const char* old = std::getenv("XDG_CACHE_HOME")) saved_ = old, hadCache_ = true;
    ::setenv("XDG_CACHE_HOME", (folder.path() / "cache").string().c_str(), 1);
    pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, false);
  }
  ~SgmlRoadSetting() {
    pvDefaultCatalog().Clear();
    if (hadCache_)
      ::setenv("XDG_CACHE_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }

private:
  std::string saved_;
  bool hadCache_ = false;
};
