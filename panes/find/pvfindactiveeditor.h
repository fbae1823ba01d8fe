#pragma once

#include "panes/find/pvfindreplacepane.h"

// The find and replace pane's view of the program's active editor.
PVFindEditorState pvActiveEditorFindState(bool withElements);
// Sends a button's command to the active editor: the element page's with
// the element's name, the others with their page. False when nothing was sent.
bool pvDispatchFindCommand(PVFindReplacePane& pane, const PVFindReplacePane::Command& command);
