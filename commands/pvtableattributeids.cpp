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
  const PVInt32 attributes = docType->GetAttributeCount(element);
  Kept* entry = FindKept(kept, name);
  if (!entry) {
    kept.push_back({std::u16string(name), name, first, attributes, docType->AttributeIdByName(name, element, false)});
    return kept.back().id;
  }
  if (entry->first != first || entry->attributes != attributes) {
    entry->first = first;
    entry->attributes = attributes;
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
