#include "model/document/pventityreflist.h"

#include "model/doctype/pventitysets.h"

#include <algorithm>

PVEntityRefList::PVEntityRefList(const PVEntityTable& table) {
  for (PVUInt16 id = table.FirstId(); id != PVNameTable::kNoId; id = table.NextId(id)) {
    const PVWChar* name = table.NameOf(id);
    // Names the table keeps for itself ("#DEFAULT") are no entities to refer to.
    if (table.IsUndeclared(id) || !name || !*name || *name == u'#') continue;
    slots_.push_back({name, table.GetKind(id), {PVEntityTable::kSourceTable, 0xFFFF, id}});
  }
  if (const PVEntitySetList* sets = table.GetLinkedSets()) {
    for (std::size_t set = 0; set < sets->size() && set < 0xFFFF; ++set) {
      const PVEntityDefSet& declared = (*sets)[set];
      for (std::size_t at = 0; at < declared.Count() && at < 0xFFFF; ++at) {
        const PVEntitySetEntry& entry = declared.At(PVInt32(at));
        if (entry.kind == PVEntityTable::kNoDeclaration || entry.name.empty() || entry.name[0] == u'#') continue;
        slots_.push_back({entry.name, entry.kind, {PVEntityTable::kSourceLinkedSet, PVUInt16(set), PVUInt16(at)}});
      }
    }
  }
  // The stable sort keeps the document's own first, then the sets in order:
  // of each name the first one stays.
  std::stable_sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.name < b.name; });
  slots_.erase(std::unique(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.name == b.name; }),
               slots_.end());
}

const PVEntityRefList::Slot* PVEntityRefList::FirstOfKind(PVUInt16 kind) const {
  for (const Slot& slot : slots_)
    if (slot.kind == kind) return &slot;
  return nullptr;
}
