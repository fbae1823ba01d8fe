/*
 * Sizes and places one ruler by its orientation and answers its menu. The unit commands change
 * nothing here: the caller gets the units and must apply them, while the custom scale command
 * flips the ruler's flag at once.
 */
#include "forms/designer/rulers/larkrulerbar.h"

LarkSize CLarkRulerBar::DefaultSize() const {
  return IsHorizontal() ? LarkSize{0, kHorizontalHeight} : LarkSize{kVerticalWidth, 0};
}

void CLarkRulerBar::SetScale(double percent) {
  m_ruler.SetScale(percent);
  // Setting 100 also switches off a custom scale that was turned on from the menu.
  m_ruler.SetCustomScale(percent != 100.0);
}

LarkRect CLarkRulerBar::PlaceRuler(LarkSize bar) const {
  if (IsHorizontal()) return {0, bar.cy - kHorizontalHeight, bar.cx, bar.cy};
  return {bar.cx - kVerticalWidth, 0, bar.cx, bar.cy};
}

bool CLarkRulerBar::IsMenuChecked(PVUInt32 id) const {
  switch (id) {
    case kCmdInches: return m_ruler.GetUnits() == CLarkRuler::kUnitsInches;
    // Units other than inches count as centimetres, so exactly one of the two is checked.
    case kCmdCentimetres: return m_ruler.GetUnits() != CLarkRuler::kUnitsInches;
    case kCmdCustomScale: return m_ruler.IsCustomScale();
    default: return false;
  }
}

std::optional<PVInt32> CLarkRulerBar::OnMenuCommand(PVUInt32 id) {
  switch (id) {
    case kCmdInches: return CLarkRuler::kUnitsInches;
    case kCmdCentimetres: return CLarkRuler::kUnitsCentimetres;
    case kCmdCustomScale: m_ruler.SetCustomScale(!m_ruler.IsCustomScale()); return std::nullopt;
    default: return std::nullopt;
  }
}
