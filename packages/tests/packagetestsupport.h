#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Packages made by the zip program from a manifest and files written for
// each test, and what opening them left in the extraction folders.
class PackageTest : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) / ("packages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // A package of that file name (in a folder of its own, `folder`) holding
  // meta-inf.xml and the files, by their paths in the package.
  std::string MakePackage(const std::string& manifest, const std::map<std::string, std::string>& files = {},
                          const std::string& name = "journal.qac", const std::string& folder = "one") {
    const std::filesystem::path content = root_ / folder / "content";
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    std::ofstream(content / "meta-inf.xml", std::ios::binary) << manifest;
    for (const auto& [path, bytes] : files) {
      std::filesystem::create_directories((content / path).parent_path());
      std::ofstream(content / path, std::ios::binary) << bytes;
    }
    const std::string package = (root_ / folder / name).string();
    std::filesystem::remove(package);
    const std::string command = "cd '" + content.string() + "' && zip -q -r -X '" + package + "' .";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return package;
  }

  // The extraction folders that exist now.
  static std::vector<std::filesystem::path> ExtractionFolders() {
    std::vector<std::filesystem::path> folders;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path parent = std::filesystem::path(runtime ? runtime : "") / "quenta";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(parent, error)) folders.push_back(entry.path());
    return folders;
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path root_;
};

// A BSTR for the length of a call.
class Text {
public:
  explicit Text(std::u16string_view text) : text_(pvAllocBstr(text)) {}
  operator BSTR() const { return text_.get(); }

private:
  PVBstrPtr text_;
};

inline std::string take(BSTR text) {
  const PVBstrPtr owned(text);
  return text ? pvToUtf8(pvBstrView(text)) : std::string("(null)");
}

// "namespace/name" of every asset or property an enumerator gives, in order.
template <class Item, const IID& kIid>
std::vector<std::string> listing(IEnumUnknown* items) {
  std::vector<std::string> names;
  if (!items) return names;
  IUnknown* next = nullptr;
  while (items->Next(1, &next, nullptr) == S_OK) {
    PVComPtr<IUnknown> held(next);
    PVComPtr<Item> item;
    if (FAILED(next->QueryInterface(kIid, item.PutVoid()))) continue;
    BSTR ns = nullptr, name = nullptr;
    item->get_Namespace(&ns);
    item->get_Name(&name);
    names.push_back(take(ns) + "/" + take(name));
  }
  return names;
}

inline std::vector<std::string> assetListing(IEnumUnknown* items) { return listing<IQACAsset, IID_IQACAsset>(items); }
inline std::vector<std::string> propertyListing(IEnumUnknown* items) {
  return listing<IQACProperty, IID_IQACProperty>(items);
}

// A manifest of the package properties and asset sets given, with a
// version element first unless `version` is null.
inline std::string manifest(const char* version, const std::string& body, const std::string& before = "") {
  std::string text = before + "<QPS_ROOT>";
  if (version)
    text += std::string("<QPS_PROPS QPS_PROPS_NAME=\"QAC_PROPERTIES\"><QPS_ATTR QPS_ATTR_NAME=\"QAC_VERSION\" "
                        "QPS_ATTR_VAL=\"") + version + "\" QPS_ATTR_TYPE=\"8\"/></QPS_PROPS>";
  return text + body + "</QPS_ROOT>";
}

// An asset set with a name (unless empty), a URI (unless empty) and a namespace.
inline std::string asset(const std::string& name, const std::string& uri, const std::string& ns = "DOCBOOK") {
  std::string text = "<QPS_PROPS QPS_PROPS_NAME=\"QAC_ASSET_PROPERTIES\" QPS_PROPS_NAMESPACE=\"" + ns + "\">";
  if (!name.empty())
    text += "<QPS_ATTR QPS_ATTR_NAME=\"_QAC_USE_AS_PROP\" QPS_ATTR_VAL=\"" + name + "\" QPS_ATTR_TYPE=\"8\"/>";
  if (!uri.empty()) text += "<QPS_ATTR QPS_ATTR_NAME=\"Name\" QPS_ATTR_VAL=\"" + uri + "\" QPS_ATTR_TYPE=\"8\"/>";
  return text + "</QPS_PROPS>";
}
