#pragma once

#include "base/core/pvtypes.h"

// The place of the first error the parser reported in the document (not in
// its DTD) since its messages were reset: where the text of a document that
// could not be read went wrong. The line counts from 1 (0: no error); the
// column is the character its message names: the characters of the line
// before it.
extern PVInt32 gFirstErrorLine;
extern PVInt32 gFirstErrorColumn;
