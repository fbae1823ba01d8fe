/*
 * Keeps two structures in step: a string list that owns the facet names, and a hash table whose
 * keys point into that list's texts. Setting a list therefore enters the name first and the entry
 * second, while removal goes the other way round. The setters build a list and hand it to
 * SetFacetList, and the readers go to the hash table alone.
 */
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include "DatatypeValidatorLib/util/pvdvplatform.h"

// The true flag makes the table own its lists, so replaced and removed ones are deleted. Asking
// for the memory manager here also starts Xerces before the table is built.
PVDvFacetTable::PVDvFacetTable() : entries_(1, true, pvDvMemoryManager()) {}

void PVDvFacetTable::SetFacetList(const PVWChar* name, PVDvStringList* list) {
  // The key is the names list's own text, which lives as long as the table.
  const PVWChar* key = names_.AddOrFind(PVDvString(name)).CStr();
  entries_.put(const_cast<PVWChar*>(key), list);
}

void PVDvFacetTable::SetFacet(const PVWChar* name, const PVWChar* value) {
  auto* list = new PVDvStringList;
  list->AddUnique(PVDvString(value));
  SetFacetList(name, list);
}

void PVDvFacetTable::CopyFacetList(const PVWChar* name, const PVDvStringList& list) {
  SetFacetList(name, new PVDvStringList(list));
}

void PVDvFacetTable::SetFacetValues(const PVWChar* name, std::initializer_list<const PVWChar*> values) {
  if (values.size() > 0) {
    auto* list = new PVDvStringList;
    for (const PVWChar* value : values) list->AddUnique(PVDvString(value));
    SetFacetList(name, list);
    return;
  }
  if (!HasFacet(name)) {
    SetFacetList(name, nullptr);
    return;
  }
  // The entry goes before the name, because its key is the text that names_ holds.
  if (names_.Contains(name)) entries_.removeKey(name);
  names_.Remove(PVDvString(name));
}

PVDvStringList PVDvFacetTable::GetFacetList(const PVWChar* name) const {
  const PVDvStringList* list = entries_.get(name);
  return list ? *list : PVDvStringList();
}

bool PVDvFacetTable::HasEntries() const { return !entries_.isEmpty(); }
