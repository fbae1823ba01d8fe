#pragma once

class PVCommand;
class PVDocEditor;

// Dispatches a pane's command to the editor; a failure is reported here,
// as the panes have no caller to hand it to.
void pvDispatchPaneCommand(PVDocEditor& editor, PVCommand& command);
