#pragma once

#include "base/core/pvtypes.h"

// The script names of commands, for macro recording: the built-in table of
// (command id, script name) pairs. A name may serve several commands; each
// command id has one name. An id the table does not hold has the empty name.
class PVCommandNameTable {
public:
  // Never null.
  static const PVWChar* GetName(PVInt32 commandId);
};
