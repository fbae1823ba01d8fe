#include "model/customization/pvcustomizationfolders.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvutf.h"

#include <utility>

namespace {

constexpr char16_t kSheetExtension[] = u".css";
constexpr char16_t kCustomizationExtension[] = u".ctm";

std::u16string gPerUserFolder;

std::u16string setting(const PVWChar* name) {
  PVWChar* value = pvGetIniString(name, nullptr);
  std::u16string text(pvU16View(value));
  pvFree(value);
  return text;
}

std::vector<std::u16string> folderList(const std::u16string& list) {
  std::vector<std::u16string> out;
  for (int i = 0;; ++i) {
    PVWChar* item = pvListItem(list.c_str(), i);
    if (!item) break;
    if (*item) out.push_back(pvNormalizeSeparators(pvU16View(item)));
    pvFree(item);
  }
  return out;
}

std::u16string pvdirFolder(const char16_t* name) {
  std::u16string pvdir = setting(u"PVDIR");
  return (pvdir.empty() ? u"." : pvdir) + u"/" + name;
}

std::size_t nameStart(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

}  // namespace

void pvSetPerUserFolder(std::u16string folder) { gPerUserFolder = std::move(folder); }
const std::u16string& pvPerUserFolder() { return gPerUserFolder; }

std::vector<std::u16string> pvStyleSheetFolders() {
  const std::u16string list = setting(u"styles_path");
  return folderList(list.empty() ? pvdirFolder(u"Display") : list);
}

std::vector<std::u16string> pvCustomizationFileFolders() {
  std::u16string list = setting(u"ctm_path");
  if (list.empty()) list = setting(u"rules_path");
  return folderList(list.empty() ? pvdirFolder(u"Rules") : list);
}

std::u16string pvFindFileInFolders(const std::vector<std::u16string>& folders, std::u16string_view fileName) {
  if (fileName.empty()) return {};
  for (const std::u16string& folder : folders) {
    const std::u16string candidate = folder + u"/" + std::u16string(fileName);
    if (pvIsRegularFile(candidate.c_str())) return candidate;
  }
  return {};
}

std::u16string pvShippedStyleSheet(std::u16string_view customizationName) {
  if (customizationName.empty()) return {};
  return pvFindFileInFolders(pvStyleSheetFolders(), std::u16string(customizationName) + kSheetExtension);
}

std::u16string pvShippedCustomizationFile(std::u16string_view customizationName) {
  if (customizationName.empty()) return {};
  return pvFindFileInFolders(pvCustomizationFileFolders(), std::u16string(customizationName) + kCustomizationExtension);
}

bool pvHasShippedCustomization(std::u16string_view customizationName) {
  return !pvShippedStyleSheet(customizationName).empty() || !pvShippedCustomizationFile(customizationName).empty();
}

std::u16string pvFileStem(std::u16string_view path) {
  std::u16string_view name = path.substr(nameStart(path));
  const std::size_t dot = name.find_last_of(u'.');
  if (dot != std::u16string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::u16string(name);
}

std::u16string pvViewSheetName(std::u16string_view sheet, std::u16string_view viewSuffix) {
  std::u16string name(sheet);
  const std::size_t dot = name.find_last_of(u'.');
  if (dot == std::u16string::npos || dot < nameStart(name)) return name + std::u16string(viewSuffix);
  name.insert(dot, viewSuffix);
  return name;
}
