#include "engine/macros/pvappmacrofiles.h"

#include "base/urls/pvpath.h"
#include "engine/settings/pvappcustomization.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvcase.h"

std::vector<PVMacroResource> pvMacroResources(const PVResourceList& macroList) {
  std::vector<PVMacroResource> resources;
  for (std::int32_t i = 0; i < macroList.GetCount(); ++i) {
    const PVResourceEntry* entry = macroList.GetAt(i);
    resources.push_back({entry->GetValue(), pvEqualNoCase(entry->GetName(), pvkind::kUserMacros)});
  }
  return resources;
}

const PVResourceList& pvBuildAppMacroList(PVAppCustomization& customization, const PVStartupSettings& settings) {
  const std::u16string macroFile = pvNormalizeSeparators(settings.macro_file.value_or(u""));
  // The user's file is listed even when it is not there yet: it reads as
  // empty, and the first macro recorded into it makes it.
  const std::u16string userFile = pvPerUserCopy(macroFile);
  return customization.BuildMacroList(macroFile, userFile, pvNormalizeSeparators(settings.custom_macro_path.value_or(u"")),
                                      settings.custom_macro_ext.value_or(u".mcr"));
}
