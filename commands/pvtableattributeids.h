#pragma once

#include "base/pvtypes.h"
#include "model/pvkeptattributeid.h"

#include <string>
#include <vector>

class PVDocType;

// The document type's ids of the table attributes the grids read (-1 for
// none), kept once asked: a grid reads a few attributes of every cell each
// time it lays its table out, and every table of a document asks the same
// names of the same element types. Kept ids are listed by element type, for
// one document type (another one empties the list), each as long as
// PVKeptAttributeId holds it. Grids of one layout share one list.
class PVTableAttributeIds {
public:
  PVInt16 Find(PVDocType* docType, PVInt16 element, const PVWChar* name);

private:
  struct Kept {
    std::u16string name;
    // The pointer the name was last asked with.
    const PVWChar* askedAs;
    PVKeptAttributeId id;
  };
  static Kept* FindKept(std::vector<Kept>& kept, const PVWChar* name);
  const PVDocType* docType_ = nullptr;
  std::vector<std::vector<Kept>> byElement_;
};
