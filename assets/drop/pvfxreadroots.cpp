#include "assets/drop/pvfxreadroots.h"

#include "assets/access/pvfxfiles.h"
#include "assets/drop/pvfxsettings.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/settings/pvnamevaluelist.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

void addVariable(std::vector<std::u16string>& roots, const PVFxVariables& variables, const std::u16string& name) {
  if (const PVWChar* value = variables.Lookup(name.c_str()); value && *value) roots.emplace_back(value);
}

std::u16string programDataFolder() {
  const std::unique_ptr<PVWChar, PVFreeDeleter> folder(pvPrependPvdir(u"."));
  return folder ? std::u16string(folder.get()) : std::u16string();
}

}  // namespace

bool pvFxMayRead(std::u16string_view path, const PVFxVariables& variables) {
  std::vector<std::u16string> roots{pvFxDocumentFolder(), pvFxAssetsFolder()};
  roots.push_back(programDataFolder());
  for (const char16_t* name : {u"WDDIR", u"FXCMDDIR", u"DOCDIR"}) addVariable(roots, variables, name);
  for (int i = 0; i < PVFxSettings::kSetCount; ++i) {
    std::u16string name = u"FXSET";
    for (char c : std::to_string(i)) name += char16_t(c);
    addVariable(roots, variables, name + u"DIR");
  }
  const std::u16string local = pvFxLocalFile(path);
  return !local.empty() && pvIsInAssetRoot(local, roots);
}

std::u16string pvFxFileKey(std::u16string_view path) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::path(pvToUtf8(path)), error);
  return error ? std::u16string(path) : pvFromUtf8(resolved.string());
}
