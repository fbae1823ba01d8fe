#pragma once

#include "base/core/pvtypes.h"

class PVDocument;
class PVNode;
class PVSpan;

// What a document may hold outside its root element: comments, processing
// instructions, white space, in SGML marked sections other than CDATA and
// RCDATA ones, and one element, named as the document type declaration
// names the document's type. Rules checking does not relax this: without
// it the document could not be written as well-formed markup.
//
// Each check refuses with the edit failure kOutsideRootElement, before
// anything changes; a place whose container is not the document root
// passes every check.

// The place's range gives way to the content [start, end) of the source
// container (in any document). When leaving is given, its content (in the
// place's document) leaves as well, as it does in a move.
void pvRequireFitsDocumentLevel(const PVDocument& document, const PVSpan& place, const PVNode* source,
                                PVUInt32 start, PVUInt32 end, const PVSpan* leaving = nullptr);
// The place's range gives way to one node.
void pvRequireNodeFitsDocumentLevel(const PVDocument& document, const PVSpan& place, const PVNode* node);
// A character may be typed or inserted at the offset of the container.
void pvRequireCharFitsDocumentLevel(const PVNode* container, PVWChar c);
// Whether the span's range holds the root element: deleting or replacing it
// would leave the document without one.
bool pvTakesRootElement(const PVSpan& span);
// Whether a character may stand in the text of the document root.
bool pvIsDocumentLevelChar(PVWChar c);
