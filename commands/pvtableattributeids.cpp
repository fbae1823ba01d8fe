/*
 * Finds attribute ids by element type and name and remembers them, along with default values for
 * the length of a layout pass. Both ways of asking rest on FindKeptId, which holds one list per
 * element type for a single document type; NewPassEntry adds the default to its answer.
 */
#include "commands/pvtableattributeids.h"

#include "base/memory/pvwcs.h"
#include "model/doctype/pvdoctype.h"

namespace {

const PVWChar* defaultOf(PVDocType* docType, PVInt16 id) { return id >= 0 ? docType->GetDefaultValue(id) : nullptr; }

}  // namespace

void PVTableAttributeIds::BeginPass() {
  // Only the outermost pass empties the entries; a nested one goes on with those already found.
  if (passDepth_++ == 0) pass_.fill({});
}

PVTableAttributeIds::PassEntry PVTableAttributeIds::NewPassEntry(PVDocType* docType, PVInt16 element,
                                                                  const PVWChar* name) {
  const PVInt16 id = FindKeptId(docType, element, name);
  return {name, element, id, defaultOf(docType, id)};
}

const PVWChar* PVTableAttributeIds::ReadDefault(PVDocType* docType, PVInt16 element, const PVWChar* name) {
  return defaultOf(docType, FindKeptId(docType, element, name));
}

PVInt16 PVTableAttributeIds::FindKeptId(PVDocType* docType, PVInt16 element, const PVWChar* name) {
  // A negative type cannot index the lists, so nothing is kept for it.
  if (element < 0) return docType->AttributeIdByName(name, element, false);
  if (docType_ != docType) {
    // Ids mean something only within their document type, so the pass entries go together with the
    // lists.
    byElement_.clear();
    pass_.fill({});
    docType_ = docType;
  }
  if (byElement_.size() <= std::size_t(element)) byElement_.resize(std::size_t(element) + 1);
  std::vector<Kept>& kept = byElement_[std::size_t(element)];
  Kept* entry = FindKept(kept, name);
  if (!entry) entry = &kept.emplace_back(Kept{std::u16string(name), name, {}});
  return entry->id.Find(*docType, element, name, false);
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
