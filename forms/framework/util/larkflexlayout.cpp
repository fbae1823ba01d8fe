/*
 * Places dialog controls by adding a share of the dialog's growth to the rectangles captured at
 * the start. Resize captures on first use, computes the placements through Layout and hands them
 * to the host in one call.
 */
#include "forms/framework/util/larkflexlayout.h"

#include <algorithm>

const CNSFlexHorz NSFlexHorzFixed(0.0f, 0.0f);
const CNSFlexHorz NSFlexHorzMove(1.0f, 1.0f);
const CNSFlexHorz NSFlexHorzStretch(0.0f, 1.0f);
const CNSFlexVert NSFlexVertFixed(0.0f, 0.0f);
const CNSFlexVert NSFlexVertMove(1.0f, 1.0f);
const CNSFlexVert NSFlexVertStretch(0.0f, 1.0f);

namespace {

// With a growth of 5 and a factor of 0.5 the edge moves by 2.
PVInt32 follow(PVInt32 edge, PVInt32 growth, float factor) { return edge + PVInt32(float(growth) * factor); }

}  // namespace

bool CNSFlexItem::Capture(const ILarkFlexHost& host, LarkSize initial) {
  LarkRect rect;
  if (!host.GetControlRect(m_nControlId, rect)) return false;
  SetRect(rect);
  m_pHorz->OnCapture(initial.cx);
  m_pVert->OnCapture(initial.cy);
  return true;
}

LarkRect CNSFlexItem::Place(PVInt32 dx, PVInt32 dy) const {
  return {follow(m_rect.left, dx, m_pHorz->GetNear()), follow(m_rect.top, dy, m_pVert->GetNear()),
          follow(m_rect.right, dx, m_pHorz->GetFar()), follow(m_rect.bottom, dy, m_pVert->GetFar())};
}

void CNSFlexLayout::AddItem(int controlId, const CNSFlexHorz& horz, const CNSFlexVert& vert) {
  m_items.emplace_back(controlId, horz, vert);
}

bool CNSFlexLayout::Capture() {
  for (CNSFlexItem& item : m_items)
    if (!item.Capture(m_host, m_initial)) return false;
  m_bCaptured = true;
  return true;
}

std::vector<std::pair<int, LarkRect>> CNSFlexLayout::Layout(PVInt32 cx, PVInt32 cy) const {
  std::vector<std::pair<int, LarkRect>> placements;
  if (!m_bCaptured) return placements;
  // A dialog 300 wide at the start and now 280 gives 0, not -20.
  const PVInt32 dx = std::max<PVInt32>(cx - m_initial.cx, 0);
  const PVInt32 dy = std::max<PVInt32>(cy - m_initial.cy, 0);
  // Placements start from the captured rectangles, not the current ones, so truncation does not
  // add up over repeated resizes.
  for (const CNSFlexItem& item : m_items) placements.emplace_back(item.GetControlId(), item.Place(dx, dy));
  return placements;
}

void CNSFlexLayout::Resize(PVInt32 cx, PVInt32 cy) {
  if (m_items.empty()) return;
  if (!m_bCaptured && !Capture()) return;
  m_host.MoveControls(Layout(cx, cy));
}
