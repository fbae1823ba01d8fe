#pragma once

#include "DatatypeValidatorLib/util/pvdvstringlist.h"

#include <xercesc/util/RefHashTableOf.hpp>

#include <initializer_list>

// Facets by name, each with its list of value texts (or none). Consumers walk
// Names(), the names in the order they were first set.
class PVDvFacetTable {
public:
  PVDvFacetTable();
  PVDvFacetTable(const PVDvFacetTable&) = delete;
  PVDvFacetTable& operator=(const PVDvFacetTable&) = delete;

  // Takes the list; a list stored before under the name is deleted.
  void SetFacetList(const PVWChar* name, PVDvStringList* list);
  void SetFacet(const PVWChar* name, const PVWChar* value);
  void CopyFacetList(const PVWChar* name, const PVDvStringList& list);
  // With values: a new list of them, duplicates dropped. Without: the name
  // is removed when held, else entered with no list.
  void SetFacetValues(const PVWChar* name, std::initializer_list<const PVWChar*> values);
  // A copy of the name's list; an empty list when absent or without one.
  PVDvStringList GetFacetList(const PVWChar* name) const;
  bool HasFacet(const PVWChar* name) const { return entries_.containsKey(name); }
  bool HasEntries() const;
  const PVDvStringList& Names() const { return names_; }

private:
  // Holds the keys of the entries, so it goes after them.
  PVDvStringList names_;
  xercesc::RefHashTableOf<PVDvStringList, xercesc::StringHasher> entries_;
};
