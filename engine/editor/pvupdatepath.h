#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVNode;

// What the end of a command compares with its start: the document's change
// count and where the selection was.
struct PVUpdateSnapshot {
  PVInt32 changeCount = 0;
  const PVNode* container = nullptr;
  PVUInt32 start = 0, end = 0;
  bool operator==(const PVUpdateSnapshot&) const = default;
};

// The editor's change count and selection now.
PVUpdateSnapshot pvUpdateSnapshotOf(const PVDocEditor& editor);

// Whether the end of a command takes the full path (layout, panes, forms,
// the auto-save check) rather than the cheap one (command states only).
// The cheap path serves a caret that only moved within the text of the
// same container: same change count and container, start or end moved, the
// selection collapsed before and after or non-empty before and after, and
// no child node between the smaller start and the larger end.
// watchedChanged: the container is the watched node and its watch word is set.
bool pvNeedsFullUpdate(const PVUpdateSnapshot& before, const PVUpdateSnapshot& after, bool watchedChanged);
