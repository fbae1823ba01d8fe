#include "model/doctype/pvschemaelementindex.h"

#include <cstring>
#include <functional>

namespace {

// The texts' bytes at once: the long namespace URIs of a schema compare in
// a few wide steps, not a character at a time.
bool SameText(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

}  // namespace

// The local names first: they tell keys apart sooner than the URIs.
bool PVSchemaElementIndex::Key::operator==(const Key& other) const {
  return SameText(name, other.name) && SameText(uri, other.uri);
}

// By the local name alone: names seldom stand in several namespaces, and
// the long URIs are compared only where the names match.
std::size_t PVSchemaElementIndex::KeyHash::operator()(const Key& key) const {
  return std::hash<std::u16string_view>()(key.name);
}

std::size_t PVSchemaElementIndex::KeyHash::operator()(const LocalKey& key) const {
  const std::size_t name = (*this)(key.key);
  return name ^ (std::hash<const void*>()(key.scope) + 0x9e3779b97f4a7c15ULL + (name << 6) + (name >> 2));
}

void PVSchemaElementIndex::AddLocal(const PVSchemaComplexType& scope, std::u16string_view uri,
                                    std::u16string_view name, PVInt16 id) {
  ids_[Key{uri, name}].local = true;
  locals_.emplace(LocalKey{&scope, Key{uri, name}}, id);
}

void PVSchemaElementIndex::AddGlobal(std::u16string_view uri, std::u16string_view name, PVInt16 id) {
  Ids& ids = ids_[Key{uri, name}];
  if (ids.global < 0) ids.global = id;
}

void PVSchemaElementIndex::AddUndeclared(std::u16string_view uri, std::u16string_view name, PVInt16 id) {
  Ids& ids = ids_[Key{uri, name}];
  if (ids.undeclared < 0) ids.undeclared = id;
}

PVInt16 PVSchemaElementIndex::Find(const PVSchemaComplexType* scope, std::u16string_view uri,
                                   std::u16string_view name) const {
  const auto found = ids_.find(Key{uri, name});
  if (found == ids_.end()) return -1;
  const Ids& ids = found->second;
  if (scope && ids.local) {
    const auto local = locals_.find(LocalKey{scope, found->first});
    if (local != locals_.end()) return local->second;
  }
  return ids.global >= 0 ? ids.global : ids.undeclared;
}
