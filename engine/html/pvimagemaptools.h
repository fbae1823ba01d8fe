#pragma once

#include "base/core/pvtypes.h"

#include <functional>

class PVDocEditor;

// The image-map tool commands: 20808 circle, 20811 hotspot view, 20812
// polygon, 20813 rectangle, 20814 select. The window side installs the
// handler that opens the map editor over the image at the caret (when none
// is open) and sets its tool; without one the commands are not carried out.
bool pvIsImageMapToolCommand(PVInt32 commandId);
char pvImageMapToolLetter(PVInt32 commandId);

using PVImageMapToolHandler = std::function<bool(PVDocEditor& editor, char tool)>;
void pvSetImageMapToolHandler(PVImageMapToolHandler handler);
// True when the handler took the tool.
bool pvRunImageMapTool(PVDocEditor& editor, PVInt32 commandId);
