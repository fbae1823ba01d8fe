#pragma once

#include "base/core/pvtypes.h"
#include "model/document/pvspan.h"

class PVCaretPos;
class PVCommand;
class PVCommandArgs;
class PVDocEditor;
class PVDocType;
class PVDocument;
class PVElement;
class PVNode;
class PVQName;
class PVValidator;

// What the editing operations share when they make nodes and statements.

// The element type that the qualified name names at the node; a name the
// document type does not know (or a document without one) refuses the
// command with the silent failure.
PVInt16 pvElementTypeAt(const PVDocument& document, const PVNode* at, const PVQName& name);
// A new element of the type: one that keeps attributes when the document type
// declares some for it, else a plain element.
PVElement* pvNewElementOfType(const PVDocType* doctype, PVInt16 id);
// A new element of the type that, when it is the source's own type, keeps
// the source's attributes, its identifiers aside (the other half of a split).
PVElement* pvNewElementLike(PVDocType* doctype, const PVElement& source, PVInt16 id);
// The statement of an element command: the script name with the qualified
// name as a quoted argument, or the namespace form (the name with NS, the
// namespace and the local name quoted) when the name has a namespace. Null
// when the command has no script name.
PVWChar* pvElementStatement(PVInt32 commandId, const PVQName& name);
// The script name with the text as one quoted argument; null without a name.
PVWChar* pvQuotedStatement(PVInt32 commandId, const PVWChar* text);
// The assignment form: the script name, " = ", the value, then the
// constant's name as a trailing comment; null without a script name.
PVWChar* pvAssignmentStatement(PVInt32 commandId, const PVWChar* value, const PVWChar* constant);
// The node's text (its length is the node's length; children stand as 0
// characters); null for a node without text.
const PVWChar* pvNodeText(const PVNode* node);
// The whole content of the document's root.
PVSpan pvWholeRoot(PVDocument& document);
// Whether the span lies in the document (a span elsewhere, or none, not).
bool pvSpanLiesIn(const PVSpan* span, const PVDocument* document);
// The command's argument list, rewound; a command without one is refused quietly.
PVCommandArgs& pvRequireArgs(PVCommand& command);
// The editor's selection; a command without one is refused quietly.
const PVCaretPos& pvRequireSelection(const PVDocEditor* editor);
// Gives the element, level by level, the first element its new innermost
// level requires at offset 0; stops at a type met already: the element's
// own, one of the chain's, or one of the elements from `outside` up.
void pvAddRequiredChildren(PVValidator& validator, const PVDocType* doctype, PVNode* element, const PVNode* outside);

// The attribute inspector comes up for a new element that holds attributes
// when the author asks for it (prompt_for_attrs), unless the engine was busy
// running something when the command came.
void pvPromptForAttributes(bool engineWasBusy);
