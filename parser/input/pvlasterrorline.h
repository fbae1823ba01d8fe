#pragma once

#include "base/core/pvtypes.h"

// The line of the last error the parser reported in the document (not in its
// DTD), 0 when none since its messages were reset: where the text of a
// document that could not be read went wrong.
extern PVInt32 gLastErrorLine;
