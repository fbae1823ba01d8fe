#pragma once

#include "base/core/pvtypes.h"

class PVParamEntityTable;

// How the marked-section pane shows a status word: the IGNORE and TEMP
// checks, the content choice (0 none, 1 CDATA, 2 RCDATA), the description
// message and the word read back from the controls.
struct PVMarkedSectionControls {
  bool ignore = false;
  bool temp = false;
  int content = 0;
};

PVMarkedSectionControls pvMarkedSectionControlsOf(PVUInt16 status);
// From INCLUDE with the checks and the choice applied, masked to five bits.
PVUInt16 pvMarkedSectionStatusOf(const PVMarkedSectionControls& controls);
PVUInt16 pvMarkedSectionDescription(PVUInt16 status);

// The characters of the list's name column: the longest status entity's
// name + 2 when the table has one, else the rules' name length + 2; at
// most 18.
int pvMarkedSectionNameColumn(const PVParamEntityTable* table, int nameLength);
