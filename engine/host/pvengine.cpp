/*
 * Puts the HTML tools' level on top of the engine services: it is offered each command before
 * them, but reads its settings after them.
 */
#include "engine/host/pvengine.h"

#include "engine/formats/pvimagesource.h"
#include "engine/html/pvhtmlcommands.h"
#include "engine/html/pvhtmllevel.h"
#include "engine/macros/pvappmacrofiles.h"
#include "engine/settings/pvappcustomization.h"
#include "engine/settings/pvstartupsettings.h"
#include "base/urls/pvremoteeditmgr.h"
#include "remote/webdav/localcopies/pvremoteeditmanager.h"

// This body runs before the base destructors, so the parent levels are still whole while the HTML
// state and the local copies go.
PVEngine::~PVEngine() {
  pvReleaseHtmlLevelState();
  // Every local copy goes, and every lock on a server is released.
  pvRemoteEditCleanup();
}

PVOperation* PVEngine::CreateOperation(PVCommand& command) {
  if (PVOperation* operation = pvCreateHtmlOperation(*this, command)) return operation;
  return PVEngineServices::CreateOperation(command);
}

void PVEngine::ReadStartupSettings(int argc, char** argv) {
  PVEngineServices::ReadStartupSettings(argc, argv);
  PVStartupSettings& settings = pvSettings();
  pvInstallRemoteEditManager();
  pvReadApplicationSettings(settings, MakeSettingsContext());
  pvReadHtmlLevelState();
  pvApplyImageSettings(settings);
  // The macro list is built from the settings, so it comes after they are read; without an
  // application customization no macros are loaded.
  if (PVAppCustomization* customization = GetAppCustomization())
    GetMacros().LoadAppMacros(pvMacroResources(pvBuildAppMacroList(*customization, settings)));
}
