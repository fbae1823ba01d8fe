/*
 * Turns a drag over a list into a from/to move. Begin opens the drop place, Hover sets the marker,
 * and Drop or Cancel resets both through End.
 */
#include "forms/framework/lists/larkfmtlistdrag.h"

bool CLarkFmtListDrag::Begin(int source) {
  if (!m_bAllowed || source < 0) return false;
  m_bDragging = m_bDropPlace = true;
  m_nMarker = -1;
  return true;
}

CLarkFmtListDrag::Cursor CLarkFmtListDrag::Hover(int target, int selection) {
  m_nMarker = target;
  if (target < 0) return Cursor::kStop;
  return CanMoveItem(selection, TargetAfterRemoval(selection, target)) ? Cursor::kMove : Cursor::kStop;
}

void CLarkFmtListDrag::End() {
  m_bDragging = m_bDropPlace = false;
  m_nMarker = -1;
}

void CLarkFmtListDrag::Cancel() { End(); }

std::optional<CLarkFmtListDrag::Move> CLarkFmtListDrag::Drop(int source, int target, int selection) {
  End();
  // Dropping an entry on itself or on the next one leaves the order as it is. Source 1 and target
  // 4 give to 3, since taking entry 1 out shifts the later ones.
  if (source < 0 || target < 0 || source == target || target == source + 1) return std::nullopt;
  const int to = TargetAfterRemoval(source, target);
  if (!CanMoveItem(selection, to)) return std::nullopt;
  return Move{source, to};
}

std::vector<LarkRect> CLarkFmtListDrag::MarkerRects(PVInt32 top, PVInt32 width) {
  return {{4, top - 2, width - 4, top + 2}, {0, top - 4, 4, top + 4}, {width - 4, top - 4, width, top + 4}};
}
