#include "engine/qftforms/pvformfile.h"

#include "base/urls/pvpath.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/nodes/pvreplacement.h"
#include "model/rules/pvrules.h"

#include <fstream>

namespace {

// The folder part of the path (without its last separator); the whole path
// when it has no separator.
std::u16string_view folderOf(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"/\\");
  return last == std::u16string_view::npos ? path : path.substr(0, last);
}

std::u16string joined(std::u16string_view folder, std::u16string_view name) {
  if (folder.empty()) return std::u16string(name);
  std::u16string path(folder);
  path += u'/';
  path += name;
  return path;
}

std::u16string activeCustomizationFile() {
  PVRules* rules = gActiveEditor ? gActiveEditor->GetRules() : nullptr;
  const PVWChar* ctm = rules ? rules->GetCtmPath() : nullptr;
  return ctm ? std::u16string(ctm) : std::u16string();
}

bool opensForReading(const std::u16string& path) {
  if (path.empty() || !pvIsPathSeparator(path.front())) return false;
  return std::ifstream(pvNativePath(path), std::ios::binary).is_open();
}

}  // namespace

std::vector<std::u16string> pvFormFileCandidates(std::u16string_view formFileName,
                                                 std::u16string_view customizationFile,
                                                 std::u16string_view formsFolder) {
  const std::u16string name = pvNormalizeSeparators(formFileName);
  return {pvNormalizeSeparators(joined(folderOf(customizationFile), name)),
          pvNormalizeSeparators(joined(formsFolder, name)), name};
}

std::u16string pvFindFormFile(const PVReplacement& declaration) {
  if (declaration.GetReplacementKind() != PVReplacement::kForm) return {};
  const auto& form = static_cast<const PVQftReplacement&>(declaration).GetData();
  if (form.formFile.empty()) return {};
  const std::u16string formsFolder = pvSettings().qft_path.value_or(u"");
  for (const std::u16string& candidate :
       pvFormFileCandidates(form.formFile, activeCustomizationFile(), formsFolder))
    if (opensForReading(candidate)) return candidate;
  return {};
}
