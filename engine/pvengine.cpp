#include "engine/pvengine.h"

#include "engine/pvstartupsettings.h"

void PVEngine::ReadStartupSettings(int argc, char** argv) {
  PVEngineServices::ReadStartupSettings(argc, argv);
  pvReadApplicationSettings(pvSettings(), MakeSettingsContext());
}
