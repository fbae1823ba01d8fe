/*
 * Extends the base reading of startup settings with the application's own, then applies them to
 * images and macros.
 */
#include "engine/pvengine.h"

#include "engine/pvappmacrofiles.h"
#include "engine/pvimagesource.h"
#include "engine/pvstartupsettings.h"

void PVEngine::ReadStartupSettings(int argc, char** argv) {
  PVEngineServices::ReadStartupSettings(argc, argv);
  PVStartupSettings& settings = pvSettings();
  // Must come before the two steps below, which read the same settings object. An unset macro
  // extension becomes ".mcr".
  pvReadApplicationSettings(settings, MakeSettingsContext());
  pvApplyImageSettings(settings);
  GetMacros().LoadAppMacros(pvAppMacroResources(settings.macro_file.value_or(u""),
                                                settings.custom_macro_path.value_or(u""),
                                                settings.custom_macro_ext.value_or(u".mcr")));
}
