#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class PVDocument;

// Entities an edit declared in the document for the references it inserts.
// While the edit is undone they are hidden, on redo shown again, and when an
// undone or failed edit is dropped they are removed for good. One that the
// document still refers to elsewhere is left as it is.
class PVAddedEntities {
public:
  void Add(PVUInt16 id) { ids_.push_back(id); }
  // The id under which a reference names the entity: the document's own
  // declaration, else one that only the document type's entity sets have,
  // declared now in the document's table and added here; kNoId when neither
  // declares it or the declaration is undeclared.
  PVUInt16 DeclareForReference(PVDocument& document, const PVWChar* name);
  bool IsEmpty() const { return ids_.empty(); }
  void Hide(PVDocument& document) const;
  void Show(PVDocument& document) const;
  void Remove(PVDocument& document);

private:
  std::vector<PVUInt16> ids_;
};
