#include "model/doctype/pvschemaelementindex.h"

#include <functional>

std::size_t PVSchemaElementIndex::KeyHash::operator()(const Key& key) const {
  const std::hash<std::u16string_view> text;
  std::size_t seed = text(key.name);
  seed ^= text(key.uri) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  seed ^= std::hash<const void*>()(key.scope) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

void PVSchemaElementIndex::Add(const PVSchemaComplexType* scope, std::u16string_view uri, std::u16string_view name,
                               PVInt16 id) {
  ids_.emplace(Key{scope, uri, name}, id);
}

PVInt16 PVSchemaElementIndex::Find(const PVSchemaComplexType* scope, std::u16string_view uri,
                                   std::u16string_view name) const {
  const auto found = ids_.find(Key{scope, uri, name});
  return found == ids_.end() ? PVInt16(-1) : found->second;
}
