#include "shell/scripting/pvmacrosets.h"

#include <algorithm>

namespace {

bool listed(const std::vector<std::u16string>& names, std::u16string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool PVRecordingMacroSets::HasMacro(std::u16string_view name, bool document) const {
  return listed(applicationMacros, name) || (document && listed(documentMacros, name));
}

bool PVRecordingMacroSets::RunMacro(std::u16string_view name, int scope) {
  const bool inDocument = scope == 0 || scope == 3;
  const bool inApplication = scope != 3;
  const bool ran = (inDocument && listed(documentMacros, name)) || (inApplication && listed(applicationMacros, name));
  runs.push_back({std::u16string(name), scope, ran});
  return ran;
}
