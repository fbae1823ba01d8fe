#pragma once

#include "base/core/pvtypes.h"

#include <initializer_list>

class PVDocEditor;
class PVNode;

// The editor commands by which the DOM objects change the open document.
inline constexpr PVInt32 kDOMMoveSpanCommand = 465;     // source span, target span
inline constexpr PVInt32 kDOMReplaceSpanCommand = 464;  // target span, source document

// Dispatches the command with the objects as its arguments; whether it ran.
bool pvSendDOMCommand(PVDocEditor& editor, PVInt32 id, std::initializer_list<void*> objects);

// Whether the node is the root of a free-standing tree of the automation layer.
bool pvIsScratchRoot(const PVNode* node);
