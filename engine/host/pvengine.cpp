#include "engine/host/pvengine.h"

#include "engine/macros/pvappmacrofiles.h"
#include "engine/formats/pvimagesource.h"
#include "engine/settings/pvstartupsettings.h"

void PVEngine::ReadStartupSettings(int argc, char** argv) {
  PVEngineServices::ReadStartupSettings(argc, argv);
  PVStartupSettings& settings = pvSettings();
  pvReadApplicationSettings(settings, MakeSettingsContext());
  pvApplyImageSettings(settings);
  GetMacros().LoadAppMacros(pvAppMacroResources(settings.macro_file.value_or(u""),
                                                settings.custom_macro_path.value_or(u""),
                                                settings.custom_macro_ext.value_or(u".mcr")));
}
