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
  const PVInt32 attributes = docType->GetAttributeCount(element);
  for (Kept& entry : kept) {
    if (!pvWcsEqual(entry.name.c_str(), name)) continue;
    if (entry.attributes != attributes) {
      entry.attributes = attributes;
      entry.id = docType->AttributeIdByName(name, element, false);
    }
    return entry.id;
  }
  const PVInt16 id = docType->AttributeIdByName(name, element, false);
  kept.push_back({std::u16string(name), attributes, id});
  return id;
}
