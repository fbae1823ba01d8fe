/*
 * Keeps the process-wide property names beside a null-ended pointer array for readers. Adding and
 * removing change the names first and then call Rebuild, which brings the array and the global
 * count back in step.
 */
#include "model/revisions/pvchangekeys.h"

#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The key names ("CN_" + key) and, in step, the null-ended pointer list.
struct KeyList {
  // Each string has its own allocation, so its characters stay put when the vector moves its
  // elements.
  std::vector<std::unique_ptr<std::u16string>> names;
  std::vector<const PVWChar*> pointers{nullptr};

  void Rebuild() {
    pointers.clear();
    for (const auto& name : names) pointers.push_back(name->c_str());
    pointers.push_back(nullptr);
    gChangedNodeKeyCount = names.size();
  }
};

KeyList& keys() {
  static KeyList list;
  return list;
}

std::u16string propertyName(const PVWChar* key) { return std::u16string(kChangeKeyPrefix) + (key ? key : u""); }

}  // namespace

std::size_t gChangedNodeKeyCount = 0;

// The returned array holds only until the next change of the list, which refills it.
const PVWChar* const* pvChangedNodeKeys() { return keys().pointers.data(); }

void AddChangedNodeKey(const PVWChar* key) {
  const std::u16string name = propertyName(key);
  for (const auto& existing : keys().names)
    if (*existing == name) return;
  keys().names.push_back(std::make_unique<std::u16string>(name));
  keys().Rebuild();
}

void RemoveChangedNodeKey(const PVWChar* key, std::span<PVNode* const> roots) {
  const std::u16string name = propertyName(key);
  // The nodes are cleared even when the key is not listed.
  for (PVNode* root : roots)
    if (root) root->ClearSubtreeChangeKey(name.c_str());
  auto& names = keys().names;
  for (auto it = names.begin(); it != names.end(); ++it)
    if (**it == name) {
      names.erase(it);
      break;
    }
  keys().Rebuild();
}
