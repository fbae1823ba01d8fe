#pragma once

#include "panes/tables/pvtablepages.h"

#include <wx/bitmap.h>

// Whether a control of the table pages chooses an alignment (and so shows
// the picture of its choice beside it).
bool pvIsAlignmentKind(PVTableControlKind kind);

// A small drawing of a cell whose content sits as the alignment choice
// `choice` of `kind` puts it (an index into pvTableChoiceTexts(kind)).
wxBitmap pvAlignmentPicture(PVTableControlKind kind, int choice);
