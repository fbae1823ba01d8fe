#pragma once

#include "base/core/pvtypes.h"

#include <optional>

class PVDocEditor;
class PVNode;
class PVSpan;

// The small steps the drop commands' actions take on their document.

// The element type of the name in the document's type (for a type that
// ignores case, also in upper and lower case); none for a name that is no
// element type.
std::optional<PVInt16> pvFxElementType(PVDocEditor& editor, const PVWChar* name);
bool pvFxIsElementOf(const PVNode* node, PVInt16 type);
// The command dispatched to the editor with a text (null: no value) or a
// pointer; whether it ran.
bool pvFxDispatch(PVDocEditor& editor, PVInt32 commandId, const PVWChar* text = nullptr);
bool pvFxDispatchPointer(PVDocEditor& editor, PVInt32 commandId, void* pointer);
// The span takes the editor's selection.
void pvFxTakeSelection(PVDocEditor& editor, PVSpan& span);
// The selection becomes a span over the node, in its parent.
void pvFxSelectNode(PVDocEditor& editor, PVNode* node);
