#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;

// Tells the author that an edit was refused because its place may not be
// edited: message 3389 with the document's title when the whole document is
// read-only, else the given message.
void pvShowEditRefused(PVDocEditor& editor, PVUInt16 otherwise);
