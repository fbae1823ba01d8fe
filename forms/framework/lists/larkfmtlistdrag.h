#pragma once

#include "forms/framework/larkgeometry.h"

#include <optional>
#include <vector>

// Reordering the entries of a format list by dragging, without the window:
// a drag adds an empty drop place after the last entry; while it runs an
// insert marker stands above the entry under the cursor and the cursor says
// whether a drop there moves anything; a drop answers the move to make.
class CLarkFmtListDrag {
public:
  enum class Cursor { kMove, kStop };
  struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
  };

  virtual ~CLarkFmtListDrag() = default;

  // Dragging is off unless a concrete list allows it.
  void SetAllowed(bool allowed) { m_bAllowed = allowed; }
  bool IsAllowed() const { return m_bAllowed; }
  bool IsDragging() const { return m_bDragging; }
  // The entries the list shows: the records, and the drop place while dragging.
  int ShownCount(int records) const { return records + (m_bDropPlace ? 1 : 0); }
  int MarkerIndex() const { return m_nMarker; }

  // False (and nothing starts) when dragging is not allowed.
  bool Begin(int source);
  // The entry under the cursor (-1: none); the selection is the dragged entry.
  Cursor Hover(int target, int selection);
  void Cancel();
  // The entry under the cursor at the drop; the move, when one is to be made.
  std::optional<Move> Drop(int source, int target, int selection);

  // The marker above an entry whose top edge is at y, in a list this wide:
  // a band 4 pixels high inset 4 from both sides and a tick 4 by 8 at each side.
  static std::vector<LarkRect> MarkerRects(PVInt32 top, PVInt32 width);

protected:
  virtual bool CanMoveItem(int /*from*/, int /*to*/) const { return true; }

private:
  static int TargetAfterRemoval(int selection, int target) { return selection < target ? target - 1 : target; }
  void End();

  bool m_bAllowed = false;
  bool m_bDragging = false;
  bool m_bDropPlace = false;
  int m_nMarker = -1;
};
