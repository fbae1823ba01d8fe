#include "engine/host/pvengine.h"

#include "engine/formats/pvimagesource.h"
#include "engine/html/pvhtmllevel.h"
#include "engine/macros/pvappmacrofiles.h"
#include "engine/settings/pvstartupsettings.h"

PVEngine::~PVEngine() { pvReleaseHtmlLevelState(); }

void PVEngine::ReadStartupSettings(int argc, char** argv) {
  PVEngineServices::ReadStartupSettings(argc, argv);
  PVStartupSettings& settings = pvSettings();
  pvReadApplicationSettings(settings, MakeSettingsContext());
  pvReadHtmlLevelState();
  pvApplyImageSettings(settings);
  GetMacros().LoadAppMacros(pvAppMacroResources(settings.macro_file.value_or(u""),
                                                settings.custom_macro_path.value_or(u""),
                                                settings.custom_macro_ext.value_or(u".mcr")));
}
