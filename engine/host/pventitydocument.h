#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>

class PVDocEditor;
class PVDocument;
class PVEntityRefNode;
class PVNode;

// An entity to be found as a file: its name, identifiers, the base they are
// read against, and whether it is an external text entity.
struct PVEntityDefinition {
  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
  std::u16string baseUrl;
  bool externalText = false;
};

// The file an entity definition names, through the document's catalog; the
// parser side installs it. None when nothing is found.
using PVEntityFileResolver = std::optional<std::u16string> (*)(PVDocument& document, const PVEntityDefinition& entity,
                                                               bool flag);
void pvSetEntityFileResolver(PVEntityFileResolver resolver);

// The definition's base: the document's path when the entity is declared in
// the document, else the path of the editor's rules file; as a URL.
void pvSetEntityBase(bool inDocument, const PVDocEditor* editor, PVEntityDefinition* entity);

// The file of the referenced entity, or none.
std::optional<std::u16string> pvResolveEntityFile(PVDocEditor& editor, const PVEntityRefNode& reference);

// Opens the external text entity a reference names as a document of its own,
// with the editor's document type, so that saving it writes its entity file;
// or explains why it cannot. True when the host opened it.
bool pvOpenEntityReference(PVDocEditor& editor, PVNode* node);
