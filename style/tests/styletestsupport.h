#pragma once

#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "style/pvcssruleset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

// Helpers of the style tests.
inline std::string styleData(const std::string& name) { return std::string(QN_TESTDATA) + "/style/" + name; }

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Debian's SGML catalog (DocBook) and the test catalog that maps XHTML.
inline void loadTestCatalogs() {
  static const bool loaded = [] {
    pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog", pvFromUtf8(std::string(QN_TESTDATA) + "/valid/catalog")},
                                 pvResolverSettings().oasisOverride);
    return true;
  }();
  (void)loaded;
}

// A document opened on the document-type road; failures are test failures.
inline std::unique_ptr<PVDocument> openDocument(const std::string& path) {
  loadTestCatalogs();
  auto document = std::make_unique<PVDocument>();
  PVDocTypeBuilder builder(true);
  const std::u16string name = pvFromUtf8(path);
  PVFileStream stream(name.c_str(), PVStream::kReadBinary);
  EXPECT_TRUE(builder.ParseStream(document.get(), stream, name.c_str())) << path;
  return document;
}

// A private folder for sheets written by a test, removed at its end.
class SheetFolder {
public:
  SheetFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("qn-style-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~SheetFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::u16string Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
    return pvFromUtf8((path_ / name).string());
  }

private:
  std::filesystem::path path_;
};

// Installs a quiet headless user interface for the test and takes it out again.
class RecordedUi {
public:
  RecordedUi() { pvSetUserInterface(&ui_); }
  ~RecordedUi() { pvSetUserInterface(nullptr); }
  const std::vector<PVHeadlessUserInterface::Shown>& Shown() const { return ui_.shown(); }

private:
  PVHeadlessUserInterface ui_{false};
};
