#pragma once

#include "base/core/pvtypes.h"
#include "model/document/pventitytable.h"

#include <cstddef>
#include <string>
#include <vector>

// The entities a document can refer to, its own and those of the linked
// entity sets, in name order and each name once: a name the document
// declares hides the sets' declarations of it, and an earlier set hides a
// later one.
class PVEntityRefList {
public:
  struct Slot {
    std::u16string name;
    PVUInt16 kind;  // the entity table's declaration kinds (4: external data)
    PVEntityRefEntry ref;
  };

  explicit PVEntityRefList(const PVEntityTable& table);

  std::size_t Count() const { return slots_.size(); }
  const Slot& At(std::size_t i) const { return slots_[i]; }
  // The first slot of that declaration kind in name order, or null.
  const Slot* FirstOfKind(PVUInt16 kind) const;

private:
  std::vector<Slot> slots_;
};
