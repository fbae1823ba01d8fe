/*
 * Takes a snapshot of the change count and selection, and compares two of them to choose between
 * the full and the cheap update.
 */
#include "engine/editor/pvupdatepath.h"

#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvcontentnode.h"

#include <algorithm>

namespace {

// A child node occupies one position holding the placeholder 0.
bool rangeHoldsChild(const PVNode* container, PVUInt32 from, PVUInt32 to) {
  // A container that is not a content node counts as holding no child.
  const auto* content = pvNodeCast<PVContentNode>(container);
  if (!content) return false;
  const PVWChar* text = content->GetText();
  to = std::min(to, content->GetLength());
  for (PVUInt32 i = from; i < to; ++i)
    if (text[i] == 0) return true;
  return false;
}

}  // namespace

bool pvNeedsFullUpdate(const PVUpdateSnapshot& before, const PVUpdateSnapshot& after, bool watchedChanged) {
  if (before.changeCount != after.changeCount || before.container != after.container || watchedChanged) return true;
  if (before.start == after.start && before.end == after.end) return true;
  const bool wasCollapsed = before.start == before.end, isCollapsed = after.start == after.end;
  if (wasCollapsed != isCollapsed) return true;
  // A caret moved from 5 to 2 gives from 2 and to 5, so positions 2, 3 and 4 are scanned; the end
  // is exclusive.
  const PVUInt32 from = std::min(before.start, after.start), to = std::max(before.end, after.end);
  return rangeHoldsChild(after.container, from, to);
}

PVUpdateSnapshot pvUpdateSnapshotOf(const PVDocEditor& editor) {
  PVUpdateSnapshot snapshot;
  snapshot.changeCount = editor.GetChangeCount();
  // Without a selection the container stays null and the offsets 0, so two such snapshots match
  // and ask for the full update.
  if (const PVCaretPos* selection = editor.GetSelection())
    snapshot = {snapshot.changeCount, selection->GetContainer(), selection->GetStart(), selection->GetEnd()};
  return snapshot;
}
