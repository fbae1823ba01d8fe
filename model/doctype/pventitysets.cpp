#include "model/doctype/pventitysets.h"

void PVEntityDefSet::Add(PVEntitySetEntry entry) {
  const auto [at, added] = index_.try_emplace(entry.name, PVInt32(entries_.size()));
  if (added) entries_.push_back(std::move(entry));
}

PVInt32 PVEntityDefSet::Find(std::u16string_view name) const {
  const auto at = index_.find(name);
  return at == index_.end() ? -1 : at->second;
}
