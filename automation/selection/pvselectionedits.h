#pragma once

#include "automation/pvautomationobject.h"
#include "base/core/pvtypes.h"

#include <string_view>

class PVDocEditor;
class PVQName;
class PVSpan;

// The editing bodies of the Selection's members over an editor and a span
// (the editor's selection for the Selection object, a stored span for a
// Range). Each becomes a command of the editor, dispatched as a menu or key
// dispatches it, so that it is undoable and recorded.

// Where an element name is resolved: in the context of the span's
// container, or of the container's parent (for the members that change or
// split the container itself).
enum class PVNameLevel { kContainer, kParent };

// Whether the name has neither a qualified nor a local part.
bool pvIsEmptyName(const PVQName& name);
// "{uri}local" as a namespace URI and a local name; any other text is a
// local name without namespace.
PVQName pvUniversalName(std::u16string_view text);
// The element type the name resolves to in the context of the level's node
// (its prefixes and default namespace); -1 without an editor, such a node
// or a document type, and for a name the document type does not know.
PVInt16 pvResolveElementName(const PVDocEditor* editor, const PVSpan& span, const PVQName& name, PVNameLevel level);

// An element command: an empty name sends the command without a value when
// runWithoutName, else does nothing; any other name is sent only when it
// resolves. E_FAIL (without text) when a failure escapes, else S_OK.
HRESULT pvRunElementCommand(PVDocEditor* editor, const PVSpan& span, PVInt32 commandId, const PVQName& name,
                            PVNameLevel level, bool runWithoutName);
// 20122: a given name must resolve in the context of the parent of the
// span's enclosing list; without a name the command runs as it is.
HRESULT pvListOutdent(PVDocEditor* editor, const PVSpan& span, const PVQName* name);
