#include "shell/pvpreferencespane.h"

#include "engine/host/pvenginebase.h"
#include "shell/pvapp.h"
#include "shell/pvshelldialogs.h"
#include "shell/pvviewmodes.h"

PVPane* PVPreferencesPane::Show(bool) {
  PVOptionRegistry* options = gEngine && options_ ? options_() : nullptr;
  if (!options) return this;
  gEngine->DisableModelessWindows();
  pvShellDialogs().RunPreferences(*options, !IsWendamarProduct(), IsPlainTextViewAllowed());
  gEngine->EnableModelessWindows();
  return this;
}
