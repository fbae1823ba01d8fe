/*
 * Keeps the engine's modeless windows disabled while the modal preferences sheet runs and enables
 * them again once it returns; without option records neither happens.
 */
#include "shell/preferences/pvpreferencespane.h"

#include "engine/host/pvenginebase.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvshelldialogs.h"
#include "shell/views/pvviewmodes.h"

PVPane* PVPreferencesPane::Show(bool) {
  PVOptionRegistry* options = gEngine && options_ ? options_() : nullptr;
  if (!options) return this;
  gEngine->DisableModelessWindows();
  pvShellDialogs().RunPreferences(*options, !IsWendamarProduct(), IsPlainTextViewAllowed());
  gEngine->EnableModelessWindows();
  return this;
}
