/*
 * Keeps a line's width and pen style compatible: once the two rows are linked, a change of one
 * resets the other.
 */
#include "forms/framework/props/larklineprops.h"

namespace {

// Writes the value directly, without calling the partner's OnChanged.
void setLinked(CPropOb& item, PVInt32& value, PVInt32 newValue) {
  value = newValue;
  if (item.m_pDialog) item.m_pDialog->RedrawItem(item);
}

}  // namespace

void CLinePropWidth::OnChanged() {
  if (m_value > 1 && m_pStyle && m_pStyle->m_value != kLarkPenSolid) setLinked(*m_pStyle, m_pStyle->m_value, kLarkPenSolid);
}

void CLinePropStyle::OnChanged() {
  if (m_value != kLarkPenSolid && m_pWidth && m_pWidth->m_value != 1) setLinked(*m_pWidth, m_pWidth->m_value, 1);
}

void LarkLinkLineItems(CLinePropWidth& width, CLinePropStyle& style) {
  width.m_pStyle = &style;
  style.m_pWidth = &width;
}
