#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string_view>

class PVDocument;
class PVEntityRefNode;
class PVEntityTable;
class PVNode;

// Reads markup text into the root of a new document that carries the rules
// of the document the text is meant for: start tags with their attributes,
// comments, instructions, references and text, as a pasted fragment. The
// context is the element the text will stand in (its namespaces), the
// entities those of the source document, so that its references resolve,
// and the path that document's file, beside which its entities' relative
// system ids are found.
// The text comes from outside: a DTD or entity file it names itself is
// never read (only the source document's own external entities are).
// False when the text is not markup the parser can read; the document may
// then hold part of the text.
bool pvReadMarkupFragment(PVDocument& into, std::u16string_view text, PVNode* context, PVEntityTable* entities,
                          const PVWChar* path);

// The replacement text of the reference's entity as a document of its own,
// with the source document's rules; null when it cannot be read.
std::unique_ptr<PVDocument> pvReadEntityText(PVDocument& document, PVEntityRefNode& node, const PVWChar* base);
