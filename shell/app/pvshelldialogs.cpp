/*
 * Hands out the installed dialog faces, or the static headless ones while none are installed.
 */
#include "shell/app/pvshelldialogs.h"

namespace {

PVShellDialogs gHeadless;
PVShellDialogs* gInstalled = nullptr;

}  // namespace

PVShellDialogs& pvShellDialogs() { return gInstalled ? *gInstalled : gHeadless; }

void pvSetShellDialogs(PVShellDialogs* dialogs) { gInstalled = dialogs; }
