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

// The author's own sheets in the per-user folder come first when asked for.
SheetCandidates sheetCandidates(const PVDocument& document, bool withUserFolder) {
  const std::u16string extension = sheetExtension();
  SheetCandidates candidates;
  if (withUserFolder && !pvPerUserFolder().empty()) candidates.places.push_back(pvNormalizeSeparators(pvPerUserFolder()));
  for (std::u16string& folder : pvStyleSheetFolders()) candidates.places.push_back(std::move(folder));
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
  const SheetCandidates candidates = sheetCandidates(document, true);
  for (const std::u16string& name : candidates.names)
    if (std::u16string found = pvFindFileInFolders(candidates.places, name); !found.empty()) return found;
  return {};
}

std::u16string pvDocTypeStyleSheetPath(const PVDocument& document) {
  if (std::u16string found = pvDocTypeStyleSheet(document); !found.empty()) return found;
  const SheetCandidates candidates = sheetCandidates(document, false);
  if (candidates.places.empty() || candidates.names.empty()) return {};
  return candidates.places.front() + u"/" + candidates.names.front();
}

std::u16string pvViewStyleSheet(const PVDocument& document, const std::u16string& typeSheet,
                                std::u16string_view viewSuffix) {
  if (typeSheet.empty()) return typeSheet;
  std::vector<std::u16string> places = sheetCandidates(document, true).places;
  const std::u16string sheet = pvNormalizeSeparators(typeSheet);
  const std::size_t slash = sheet.find_last_of(u'/');
  if (slash != std::u16string::npos) places.push_back(sheet.substr(0, slash));
  const std::u16string view =
      pvFindFileInFolders(places, pvViewSheetName(slash == std::u16string::npos ? sheet : sheet.substr(slash + 1), viewSuffix));
  return view.empty() ? typeSheet : view;
}
