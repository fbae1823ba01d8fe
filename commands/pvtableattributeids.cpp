#include "commands/pvtableattributeids.h"

#include "base/pvwcs.h"
#include "model/pvdoctype.h"

PVInt16 PVTableAttributeIds::Find(PVDocType* docType, PVInt16 element, const PVWChar* name) {
  if (element < 0) return docType->AttributeIdByName(name, element, false);
  if (docType_ != docType) {
    byElement_.clear();
    docType_ = docType;
  }
  if (byElement_.size() <= std::size_t(element)) byElement_.resize(std::size_t(element) + 1);
  std::vector<Kept>& kept = byElement_[std::size_t(element)];
  const PVInt16 first = docType->FirstAttributeId(element);
  Kept* entry = FindKept(kept, name);
  if (!entry) {
    kept.push_back({std::u16string(name), name, first, docType->GetAttributeCount(element),
                    docType->AttributeIdByName(name, element, false)});
    return kept.back().id;
  }
  // An attribute added to a type goes after its others: an id found moves
  // only with the type's first id; a name not found may turn up once the
  // type has more attributes.
  if (entry->first != first || (entry->id < 0 && entry->attributes != docType->GetAttributeCount(element))) {
    entry->first = first;
    entry->attributes = docType->GetAttributeCount(element);
    entry->id = docType->AttributeIdByName(name, element, false);
  }
  return entry->id;
}

PVTableAttributeIds::Kept* PVTableAttributeIds::FindKept(std::vector<Kept>& kept, const PVWChar* name) {
  // The grids ask with the same few literals over and over: the entry last
  // asked with this very pointer is compared first, by its text as well.
  for (Kept& entry : kept)
    if (entry.askedAs == name && pvWcsEqual(entry.name.c_str(), name)) return &entry;
  for (Kept& entry : kept)
    if (pvWcsEqual(entry.name.c_str(), name)) {
      entry.askedAs = name;
      return &entry;
    }
  return nullptr;
}
