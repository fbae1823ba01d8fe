#pragma once

#include "base/core/pvtypes.h"

class PVCommand;
class PVDocEditor;
class PVOperation;

// The selection sub-factory's save rows: 53 (save through document
// management, else as 115), 115 (save under a name, with the questions
// before it) and 116 (save the selection). With a target they build the
// save operation, after the questions; without one they show the file pane
// and count as handled. A refused question ends the command handled.
// Null for other commands.
PVOperation* pvCreateSaveCommandOperation(PVDocEditor& editor, PVCommand& command, bool& failed);
