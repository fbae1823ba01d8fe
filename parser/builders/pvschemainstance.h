#pragma once

#include <cstddef>
#include <functional>

#include "parser/input/pvparsertypes.h"

#include <cstddef>

class PVDocType;
class PVSchemaDocType;

// A document read against an XML Schema's document type. The parser's
// tables take the document type's element types and attribute uses under
// the same numbers (every element with any content in the parser's own
// terms, so that its state machine takes whatever comes); names are found
// through the declarations in scope of the open element; and the content of
// every element is followed by the document type's matchers, whose refusals
// are reported as the parser reports content errors under a DTD (3 an
// element not allowed, 12 content ended too early, 67 text where only
// elements may stand). Attribute values and element text are checked against
// their simple types (123, 124). A name that no declaration in scope knows
// becomes an undeclared element type with any content: its parent reports
// it as not allowed (3) unless a wildcard of its namespace takes it. In force
// until the parser is set up again. With typePrefixes, a prefix that no open
// element binds is the document type's own (the markup a tree gives the
// validation run names elements with them).
void pvInstallSchemaInstance(PVSchemaDocType& docType, bool typePrefixes = false);

// The checks of an attribute value and of an element's text against the
// document type's value rules (a schema's simple types): 0 when valid, else
// the message, with "Attribute 'name': " or "Element 'name': " in front, in
// the buffer of size characters.
// A decision, when given, has the last word: it gets the document type's
// result and the message after the prefix (which it may rewrite within
// restSize characters) and answers the final result.
using PVCheckDecision = std::function<PVInt32(PVInt32 result, PVWChar* rest, std::size_t restSize)>;
PVInt32 pvCheckAttributeValueOfType(const PVDocType& docType, AttrIndex attribute, const PVWChar* name,
                                    const PVWChar* value, PVWChar* message, PVInt32 size,
                                    const PVCheckDecision& decide = {});
PVInt32 pvCheckElementTextOfType(const PVDocType& docType, ElementId element, const PVWChar* name,
                                 const PVWChar* text, PVWChar* message, PVInt32 size,
                                 const PVCheckDecision& decide = {});
// The decision, if any, for each value check of the schema instance: asked
// with the attribute (-1 for an element's text), its name and the value.
using PVCheckDecisionFor = std::function<PVCheckDecision(AttrIndex attribute, const PVWChar* name, const PVWChar* value)>;
void pvSetSchemaCheckDecision(PVCheckDecisionFor decisionFor);
