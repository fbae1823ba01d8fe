#pragma once

class PVCommand;
class PVDocEditor;
class PVOperation;

// The view-mode commands of the editor's factory: the browse view (20202),
// the plain-text view (20204), tags on and off (20206, 20207; 20212 turns
// into the one that changes the view) and the frames view (20210, refused
// while no window shows it). A request for the view already shown is
// carried out with nothing to do (no history entry); in source mode only
// 20202 and 20204 are answered here, the way back being the source view's.
// Null for other commands.
PVOperation* pvCreateViewModeOperation(PVDocEditor& editor, PVCommand& command);
