#include "style/pvdoctypesheet.h"

#include "base/pvfilesys.h"
#include "base/pvheap.h"
#include "base/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "model/pvdocument.h"
#include "model/pvrules.h"
#include "platform/text/pvutf.h"

#include <vector>

namespace {

std::u16string setting(const PVWChar* name, const PVWChar* fallback) {
  PVWChar* value = pvGetIniString(name, fallback);
  std::u16string text(pvU16View(value));
  pvFree(value);
  return text;
}

// The file name of a path or URL with its extension replaced.
std::u16string sheetFileName(std::u16string_view path, const std::u16string& extension) {
  const std::u16string normal = pvNormalizeSeparators(path);
  std::u16string name = normal.substr(normal.find_last_of(u'/') == std::u16string::npos ? 0 : normal.find_last_of(u'/') + 1);
  const std::size_t dot = name.find_last_of(u'.');
  if (dot != std::u16string::npos && dot > 0) name.erase(dot);
  return name.empty() ? name : name + extension;
}

std::vector<std::u16string> folders(const std::u16string& list) {
  std::vector<std::u16string> out;
  for (int i = 0;; ++i) {
    PVWChar* item = pvListItem(list.c_str(), i);
    if (!item) break;
    out.push_back(pvNormalizeSeparators(pvU16View(item)));
    pvFree(item);
  }
  return out;
}

}  // namespace

namespace {

struct SheetCandidates {
  std::vector<std::u16string> places;
  std::vector<std::u16string> names;
};

SheetCandidates sheetCandidates(const PVDocument& document) {
  const std::u16string extension = setting(u"styles_ext", u".css");
  std::u16string stylesPath = setting(u"styles_path", nullptr);
  if (stylesPath.empty()) stylesPath = setting(u"PVDIR", u".") + u"/Display";
  SheetCandidates candidates{folders(stylesPath), {}};
  if (const PVRules* rules = document.GetRules(); rules && rules->GetRulesPath()) {
    const std::u16string rulesPath = pvNormalizeSeparators(pvU16View(rules->GetRulesPath()));
    if (const std::size_t slash = rulesPath.find_last_of(u'/'); slash != std::u16string::npos)
      candidates.places.push_back(rulesPath.substr(0, slash));
  }
  for (const PVWChar* source : {document.GetSystemId(), document.GetDocTypeName()}) {
    const std::u16string name = sheetFileName(pvU16View(source), extension);
    if (!name.empty()) candidates.names.push_back(name);
  }
  return candidates;
}

}  // namespace

std::u16string pvDocTypeStyleSheet(const PVDocument& document) {
  const SheetCandidates candidates = sheetCandidates(document);
  for (const std::u16string& name : candidates.names)
    for (const std::u16string& folder : candidates.places) {
      const std::u16string candidate = folder + u"/" + name;
      if (pvIsRegularFile(candidate.c_str())) return candidate;
    }
  return {};
}

std::u16string pvDocTypeStyleSheetPath(const PVDocument& document) {
  if (std::u16string found = pvDocTypeStyleSheet(document); !found.empty()) return found;
  const SheetCandidates candidates = sheetCandidates(document);
  if (candidates.places.empty() || candidates.names.empty()) return {};
  return candidates.places.front() + u"/" + candidates.names.front();
}
