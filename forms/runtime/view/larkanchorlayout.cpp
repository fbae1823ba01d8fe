/*
 * Moves the anchored objects of a form when its size changes. Capture stores a start rectangle for
 * each object, and Apply derives each new rectangle from that start and the whole change since the
 * base size, never from the previous position, so rounding does not add up over many resizes.
 */
#include "forms/runtime/view/larkanchorlayout.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"

bool CLarkAnchorItem::CaptureRect(const ILarkLayoutControls* controls) {
  LarkRect rect;
  m_pObject->GetRect(rect);
  // With a top of 10 and a dropped height of 120 the stored bottom is 130, whatever height the
  // object reported.
  if (controls && LarkEqualNoCase(controls->WindowClassOf(*m_pObject), "ComboBox"))
    rect.bottom = rect.top + controls->DroppedHeightOf(*m_pObject);
  m_rcStart = rect;
  return true;
}

LarkRect CLarkAnchorItem::Follow(PVInt32 dx, PVInt32 dy, bool allowShrink) const {
  LarkRect rect;
  // The cast cuts towards zero: a dx of 15 with factor 0.5 moves the edge by 7, a dx of -15 by -7.
  rect.left = m_rcStart.left + PVInt32(float(dx) * m_horizontal.nearEdge);
  rect.top = m_rcStart.top + PVInt32(float(dy) * m_vertical.nearEdge);
  rect.right = m_rcStart.right + PVInt32(float(dx) * m_horizontal.farEdge);
  rect.bottom = m_rcStart.bottom + PVInt32(float(dy) * m_vertical.farEdge);
  if (allowShrink) {
    // A far edge that moves faster than the near one could cross it: left 10, right 50, factors 0
    // and 1 and a dx of -60 give right -10, which becomes 10, an empty width.
    if (rect.right < rect.left) rect.right = rect.left;
    if (rect.bottom < rect.top) rect.bottom = rect.top;
  }
  return rect;
}

void CLarkAnchorLayout::Add(CLarkOb& object, LarkResizeRule horizontal, LarkResizeRule vertical) {
  m_entries.push_back(std::make_unique<CLarkAnchorItem>(object, horizontal, vertical));
}

bool CLarkAnchorLayout::Capture() {
  for (const auto& entry : m_entries)
    if (!entry->CaptureRect(m_pControls)) return false;
  m_bCaptured = true;
  return true;
}

void CLarkAnchorLayout::Apply(PVInt32 width, PVInt32 height) {
  if (m_entries.empty()) return;
  // A base of 0 counts as not set, so the first size seen becomes the base and gives no change on
  // that axis.
  if (m_nBaseWidth == 0) m_nBaseWidth = width;
  if (m_nBaseHeight == 0) m_nBaseHeight = height;
  // When the capture fails nothing moves, and the next call tries again.
  if (!m_bCaptured && !Capture()) return;
  PVInt32 dx = width - m_nBaseWidth;
  PVInt32 dy = height - m_nBaseHeight;
  if (!m_bAllowShrink) {
    // A form smaller than its base counts as being at the base, so the objects rest at their start
    // rectangles.
    if (dx < 1) dx = 0;
    if (dy < 1) dy = 0;
  }
  for (const auto& entry : m_entries) {
    const LarkRect rect = entry->Follow(dx, dy, m_bAllowShrink);
    LarkRect current;
    entry->Object().GetRect(current);
    if (rect == current) continue;
    entry->Object().SetRect(rect);
    entry->Object().Update(true, 0);
  }
}
