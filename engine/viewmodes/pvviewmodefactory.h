#pragma once

class PVCommand;
class PVDocEditor;
class PVOperation;

// The view-mode commands of the editor's factory: the plain-text view
// (20204), tags on and off (20206, 20207; 20212 turns into the one that
// changes the view). A request for the view already shown is carried out
// with nothing to do (no history entry); in source mode only 20204 is
// answered here, the way back being the source view's. Null for other
// commands.
PVOperation* pvCreateViewModeOperation(PVDocEditor& editor, PVCommand& command);
