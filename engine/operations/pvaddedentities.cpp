/*
 * Keeps the ids of entities declared for an edit, and hides, shows or removes them as the edit is
 * undone, redone or dropped. DeclareForReference fills the list. Hide and Remove search the
 * document for references to each id, so they have to run once the edit's own references are out
 * of the tree; otherwise the entities count as still in use and stay.
 */
#include "engine/operations/pvaddedentities.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvnodekinds.h"

namespace {

bool refersToEntity(const PVDocument& document, PVUInt16 id) {
  const PVNode* root = document.GetRoot();
  for (const PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
    if (n->GetKind() == kKindEntityRef && static_cast<const PVEntityRefNode*>(n)->GetEntityId() == id) return true;
  return false;
}

}  // namespace

void PVAddedEntities::Hide(PVDocument& document) const {
  PVEntityTable& entities = document.GetEntityTable();
  for (PVUInt16 id : ids_)
    if (!refersToEntity(document, id)) entities.HideEntity(id);
}

void PVAddedEntities::Show(PVDocument& document) const {
  PVEntityTable& entities = document.GetEntityTable();
  for (PVUInt16 id : ids_)
    if (entities.IsHiddenId(id)) entities.UnhideEntity(id);
}

void PVAddedEntities::Remove(PVDocument& document) {
  PVEntityTable& entities = document.GetEntityTable();
  // The id may be in either state, visible or hidden by an earlier Hide; one that the table knows
  // in neither state is passed over.
  for (PVUInt16 id : ids_)
    if (!refersToEntity(document, id) && (entities.IsValidId(id) || entities.IsHiddenId(id)))
      entities.RemoveEntity(id);
  // Kept entities are forgotten too, so a second Remove does nothing.
  ids_.clear();
}

PVUInt16 PVAddedEntities::DeclareForReference(PVDocument& document, const PVWChar* name) {
  PVEntityTable& entities = document.GetEntityTable();
  const PVEntityRefEntry found = entities.GetEntityRef(name);
  if (found.IsNull()) return PVEntityTable::kNoId;
  PVUInt16 id = found.id;
  if (found.kind == PVEntityTable::kSourceLinkedSet) {
    // An id that the table already has for the name is reused and not added to the list, so
    // undoing this edit does not hide it.
    id = entities.Lookup(name);
    if (id == PVEntityTable::kNoId) {
      id = entities.AddEntity(name);
      if (id == PVEntityTable::kNoId) return id;
      Add(id);
    }
    entities.SetEntityRef(id, found);
  }
  return entities.IsUndeclared(id) ? PVEntityTable::kNoId : id;
}
