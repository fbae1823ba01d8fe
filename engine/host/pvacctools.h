#pragma once

// The link to an outside accessibility tool program. This system has no such
// tool (its desktop offers its own assistive technologies), so the link
// reports the tool absent: nothing is started, on_screen_keyboard stays off,
// and asking for the tool while activate_acctools is on says once why.

// The tool's window; always null here. Reports the absence when activate_acctools is on.
void* pvStartAccTools(void* pinWindow);
// Command 30046.
void pvShowAccTools();
// The tool said it is ready (or, here, is not there): the keyboard goes off.
void pvAccToolsReady();
// True when the tool's window exists; never here.
bool pvAccToolsNotify(int value, bool flag);
void pvDestroyAccToolsPin();
