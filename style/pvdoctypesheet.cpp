#include "style/pvdoctypesheet.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"

#include <vector>

namespace {

std::u16string sheetExtension() {
  PVWChar* value = pvGetIniString(u"styles_ext", u".css");
  std::u16string text(pvU16View(value));
  pvFree(value);
  return text;
}

struct SheetCandidates {
  std::vector<std::u16string> places;
  std::vector<std::u16string> names;
};

SheetCandidates sheetCandidates(const PVDocument& document) {
  const std::u16string extension = sheetExtension();
  SheetCandidates candidates{pvStyleSheetFolders(), {}};
  std::u16string customizationName;
  if (const PVRules* rules = document.GetRules(); rules && rules->GetRulesPath()) {
    const std::u16string rulesPath = pvNormalizeSeparators(pvU16View(rules->GetRulesPath()));
    if (const std::size_t slash = rulesPath.find_last_of(u'/'); slash != std::u16string::npos)
      candidates.places.push_back(rulesPath.substr(0, slash));
    customizationName = rules->GetCustomizationName();
  }
  for (const std::u16string& stem : {customizationName, pvFileStem(pvU16View(document.GetSystemId())),
                                     pvFileStem(pvU16View(document.GetDocTypeName()))}) {
    if (!stem.empty()) candidates.names.push_back(stem + extension);
  }
  return candidates;
}

}  // namespace

std::u16string pvDocTypeStyleSheet(const PVDocument& document) {
  const SheetCandidates candidates = sheetCandidates(document);
  for (const std::u16string& name : candidates.names)
    if (std::u16string found = pvFindFileInFolders(candidates.places, name); !found.empty()) return found;
  return {};
}

std::u16string pvDocTypeStyleSheetPath(const PVDocument& document) {
  if (std::u16string found = pvDocTypeStyleSheet(document); !found.empty()) return found;
  const SheetCandidates candidates = sheetCandidates(document);
  if (candidates.places.empty() || candidates.names.empty()) return {};
  return candidates.places.front() + u"/" + candidates.names.front();
}

std::u16string pvViewStyleSheet(const std::u16string& typeSheet, std::u16string_view viewSuffix) {
  if (typeSheet.empty()) return typeSheet;
  std::u16string view = pvViewSheetName(typeSheet, viewSuffix);
  return pvIsRegularFile(view.c_str()) ? view : typeSheet;
}
