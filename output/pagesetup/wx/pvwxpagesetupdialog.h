#pragma once

#include "output/pagesetup/pvpagesettings.h"

class wxWindow;

// "Page Setup" on the record, modally: 1 after OK (the record holds the
// edits), 2 after Cancel (the record untouched).
int pvRunWxPageSetupDialog(wxWindow* owner, PageSettings& settings);

// Makes this dialog the one the Setup objects show, when the process runs
// the toolkit and no other is set (a test's).
void pvInstallWxPageSetupWindows();
