#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

class PVSchemaComplexType;

// Element-type ids by namespace URI and local name within a scope: the
// complex type whose local declarations (its bases' included) they are, or
// none for global declarations. The key holds views: the names it views
// must outlive the index. The first id added for a key stays.
class PVSchemaElementIndex {
public:
  void Clear() { ids_.clear(); }
  void Add(const PVSchemaComplexType* scope, std::u16string_view uri, std::u16string_view name, PVInt16 id);
  // The id, or -1.
  PVInt16 Find(const PVSchemaComplexType* scope, std::u16string_view uri, std::u16string_view name) const;

private:
  struct Key {
    const PVSchemaComplexType* scope;
    std::u16string_view uri, name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, PVInt16, KeyHash> ids_;
};
