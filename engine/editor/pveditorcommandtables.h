#pragma once

#include "base/core/pvtypes.h"

// Which family of the document editor's factory a command id belongs to.
enum class PVCommandFamily {
  kOwn,          // the main table of the factory itself
  kSelection,    // caret and selection moves, entities, named positions, views
  kTable,        // table commands
  kText,         // find, replace and typed text
  kWritingTool,  // the writing tools
  kLater,        // an operation class that this program does not have yet
};

PVCommandFamily pvCommandFamily(PVInt32 commandId);
// Editing commands, refused where the structure may not change or the
// selection is read-only.
bool pvIsEditingCommand(PVInt32 commandId);
// Moves and selections, for which the selection always counts as editable.
bool pvKeepsSelectionEditable(PVInt32 commandId);
// Commands of the selection sub-factory whose operation class this program
// does not have yet.
bool pvIsLaterSelectionCommand(PVInt32 commandId);
