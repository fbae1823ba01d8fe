#pragma once

#include "base/memory/pvtextmap.h"
#include "base/core/pvtypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One declaration of a document type's entity set: what the DTD (or an
// entity set file it reads, such as ISO Latin 1) declared for a name.
struct PVEntitySetEntry {
  std::u16string name;
  PVUInt16 kind = 0;        // the entity table's kinds (7 internal text ...)
  std::u16string text;      // internal: replacement text; external: system identifier
  std::u16string publicId;  // external kinds
  std::u16string notation;  // external data kinds
};

// A named entity set of a document type's rules. Names are found as the
// DTD spelled them; the first declaration of a name holds.
class PVEntityDefSet {
public:
  explicit PVEntityDefSet(std::u16string name) : name_(std::move(name)) {}

  const std::u16string& GetName() const { return name_; }
  // Appends a declaration; a later one of a name already held is ignored.
  void Add(PVEntitySetEntry entry);
  // The position of a name, -1 when the set does not declare it.
  PVInt32 Find(std::u16string_view name) const;
  const PVEntitySetEntry& At(PVInt32 position) const { return entries_[std::size_t(position)]; }
  std::size_t Count() const { return entries_.size(); }

private:
  std::u16string name_;
  std::vector<PVEntitySetEntry> entries_;
  PVTextMap<PVInt32> index_;
};

// The entity sets of one document type, in the order the DTD met them.
// Shared by the rules and every document of that type.
using PVEntitySetList = std::vector<PVEntityDefSet>;
using PVSharedEntitySets = std::shared_ptr<const PVEntitySetList>;
