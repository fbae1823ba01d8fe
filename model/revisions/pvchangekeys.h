#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <span>

class PVNode;

// The process-wide list of change keys. Each key is kept as the name of its
// node property, "CN_" followed by the key; whenever a state bit is set on a
// node, every key's property on that node gets the same bit.

// The property names, ended by null.
const PVWChar* const* pvChangedNodeKeys();
// How many keys are listed: a state bit set on a node looks for their
// properties only when there are some (the usual case has none).
extern std::size_t gChangedNodeKeyCount;
// Adds the key once.
void AddChangedNodeKey(const PVWChar* key);
// Deletes the key's property from every node under the given roots (the
// caller passes the roots of every open document), then removes the key.
void RemoveChangedNodeKey(const PVWChar* key, std::span<PVNode* const> roots);
