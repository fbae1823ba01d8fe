#pragma once

#include "base/core/pvtypes.h"

#include <initializer_list>
#include <memory>

class PVDocEditor;
class PVDocument;
class PVNode;

// The editor commands by which the DOM objects change the open document.
inline constexpr PVInt32 kDOMMoveSpanCommand = 465;     // source span, target span
inline constexpr PVInt32 kDOMReplaceSpanCommand = 464;  // target span, source document

// Dispatches the command with the objects as its arguments; whether it ran.
bool pvSendDOMCommand(PVDocEditor& editor, PVInt32 id, std::initializer_list<void*> objects);

// Whether the node is the root of a free-standing tree of the automation layer.
bool pvIsScratchRoot(const PVNode* node);

// A new free-standing tree for the automation layer: an empty document of
// the open document's rules (or none) whose root has the scratch flag.
std::unique_ptr<PVDocument> pvNewScratchDocument(const PVDocument& like);
