#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

class PVCmdTarget;
class PVSourceReplaceOperation;
class SrcEditBuffer;
class SrcEditCore;

// Each line of the text indented by one tab, or outdented by up to
// `tabColumns` leading spaces or one leading tab.
std::u16string pvIndentedLines(std::u16string_view text, bool outdent, PVInt32 tabColumns);

// Indenting (442) or outdenting (443) the selected lines as one step: the
// whole lines the selection touches (not the last when the selection ends
// at its start) are selected and replaced, and stay selected after Do, Undo
// and Redo.
PVSourceReplaceOperation* pvNewSourceIndentOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore& window,
                                                     SrcEditBuffer& buffer, bool outdent);
