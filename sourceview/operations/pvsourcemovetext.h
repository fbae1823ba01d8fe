#pragma once

#include "base/core/pvtypes.h"

class PVCmdTarget;
class PVSourceReplaceOperation;
class SrcEditBuffer;
class SrcEditCore;

// The selection dragged to (line, offset) in the same text as one step: the
// stretch from the selection to the drop place is replaced by itself with
// the selected text moved to the other end, which stays selected. A place
// inside the selection moves nothing (null).
PVSourceReplaceOperation* pvNewSourceMoveOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore& window,
                                                   SrcEditBuffer& buffer, PVInt32 line, PVInt32 offset);
