#pragma once

#include <string_view>

class PVDocEditor;
class PVNode;
class PVQName;
class PVSpan;

// The searches of the Selection's position members over an editor and a
// span (the editor's selection for the Selection object, a stored span for
// a Range). Each moves the span when it finds a place and answers whether
// it did; otherwise the span is left as it was.

// The start of the content of the next element (forward) or the previous
// one in document order whose qualified name is the name (any element for
// an empty name); the container and, forward, its ancestors never match.
// False without a document type.
bool pvMoveToElement(const PVDocEditor& editor, PVSpan& span, const PVQName& name, bool forward);

// The nearest position, from the span's end (forward) or start, where an
// element of the name may be inserted; false for an empty name or without
// a document type.
bool pvFindInsertLocation(PVDocEditor& editor, PVSpan& span, std::u16string_view elementName, bool forward);

// The same for the markup, which must be allowed as a paste there.
bool pvFindPasteLocation(PVDocEditor& editor, PVSpan& span, std::u16string_view markup, bool forward);

// The span that selecting before (0), after (1) or over the content of (2)
// the node makes: for a text node's marker its run, else the node in its
// parent or its whole content.
void pvSpanAtNode(PVNode* node, int where, PVSpan& out);
