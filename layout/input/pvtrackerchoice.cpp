/*
 * Turns the facts of one press into the action it starts. The order of the tests is the priority:
 * the first match wins, and later tests rely on the earlier ones having failed.
 */
#include "layout/input/pvtrackerchoice.h"

#include "layout/input/pvinputevent.h"

bool pvIsLabelHit(PVInt32 kind) { return (kind >= 1 && kind <= 10) || kind == 16; }

bool pvIsNodeBoxHit(const PVPressFacts& facts) {
  const PVInt32 k = facts.hitKind;
  return (k == 11 || k == 17 || k == 18) && !facts.isMarkerHit && !facts.formControl;
}

PVPressAction pvChoosePressAction(const PVPressFacts& facts, const std::function<bool()>& clickIcon) {
  if (facts.eventKind == kInputShiftPress) return PVPressAction::kExtendTracker;
  if (facts.eventKind != kInputLeftButton) return PVPressAction::kBaseTracker;
  if (!facts.hit) return PVPressAction::kNoTracker;
  // The callback may run a command, so it is asked only for a left press that hit something.
  if (!facts.onDeletionMark && clickIcon && clickIcon()) return PVPressAction::kNoTracker;
  if (facts.hitKind == kHitLeftOfLine) return PVPressAction::kLineTracker;
  if (facts.clicks > 1 && facts.hitKind == kHitEntityRef) return PVPressAction::kOpenHit;
  const bool single = facts.clicks <= 1;
  // Tested before labels and boxes, so a single press on a selected label drags the selection.
  if (single && facts.insideSelection) return PVPressAction::kDragSelection;
  if (pvIsLabelHit(facts.hitKind) || (single && pvIsNodeBoxHit(facts))) return PVPressAction::kSelectLabelNode;
  if (facts.hitKind == kHitColumnHandle) return PVPressAction::kColumnResize;
  if (facts.hitKind == kHitRowHandle) return PVPressAction::kRowResize;
  return single ? PVPressAction::kSelectionTracker : PVPressAction::kWordTracker;
}
