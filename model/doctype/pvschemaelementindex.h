#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

class PVSchemaComplexType;

// Element-type ids by namespace URI and local name, as a start tag names
// them: the local declarations of complex types (their bases' included),
// the global declarations and the elements the markup used undeclared.
// One hash look-up finds a name's global and undeclared ids and whether
// any type declares it locally (a second one then finds the local
// declaration of the scope). The keys are views: the
// names they view must outlive the index. The first id added of each kind
// for a name (and scope) stays.
class PVSchemaElementIndex {
public:
  void Clear() {
    ids_.clear();
    locals_.clear();
  }
  void AddLocal(const PVSchemaComplexType& scope, std::u16string_view uri, std::u16string_view name, PVInt16 id);
  void AddGlobal(std::u16string_view uri, std::u16string_view name, PVInt16 id);
  void AddUndeclared(std::u16string_view uri, std::u16string_view name, PVInt16 id);
  // The local declaration of the scope (where one is given), else the
  // global one, else the undeclared element: a declaration in scope always
  // wins. -1 for none.
  PVInt16 Find(const PVSchemaComplexType* scope, std::u16string_view uri, std::u16string_view name) const;

private:
  struct Key {
    std::u16string_view uri, name;
    bool operator==(const Key& other) const;
  };
  struct LocalKey {
    const PVSchemaComplexType* scope;
    Key key;
    bool operator==(const LocalKey&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
    std::size_t operator()(const LocalKey& key) const;
  };
  struct Ids {
    PVInt16 global = -1, undeclared = -1;
    bool local = false;  // some type declares the name locally
  };

  std::unordered_map<Key, Ids, KeyHash> ids_;
  std::unordered_map<LocalKey, PVInt16, KeyHash> locals_;
};
