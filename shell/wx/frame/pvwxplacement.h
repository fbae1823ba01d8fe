#pragma once

#include "shell/workspace/pvworkspace.h"

class wxTopLevelWindow;

// Where a top-level window stands, and putting it there. A hidden window
// takes only its rectangle.
PVWindowPlacement pvWindowPlacementOf(const wxTopLevelWindow& window);
void pvPlaceWindow(wxTopLevelWindow& window, const PVWindowPlacement& placement);
