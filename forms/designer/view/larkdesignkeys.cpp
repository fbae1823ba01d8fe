// Keyboard editing in the design view: the arrow keys move or resize the
// selection by a unit or a grid step, Tab walks the selection through the
// form's objects, and with the toggling band the plain arrows go to the
// nearest object in their direction.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kVkTab = 9, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;

bool isArrow(PVUInt32 key) { return key >= kVkLeft && key <= kVkDown; }
bool togglingBand() { return LarkGetSettings()->m_bTogglingBand != 0; }

// The change an arrow makes: a move, or a change of the right or bottom edge.
void applyArrow(LarkRect& rect, PVUInt32 key, PVInt32 amount, bool resize) {
  const PVInt32 dx = key == kVkLeft ? -amount : key == kVkRight ? amount : 0;
  const PVInt32 dy = key == kVkUp ? -amount : key == kVkDown ? amount : 0;
  if (resize) {
    rect.right += dx;
    rect.bottom += dy;
  } else {
    rect.Offset(dx, dy);
  }
}

// An edge the change takes further out of the page refuses the key.
bool leavesPage(const LarkRect& r, const LarkRect& o, const LarkRect& page) {
  return (r.left < page.left && r.left < o.left) || (r.right >= page.right && r.right > o.right) ||
         (r.top < page.top && r.top < o.top) || (r.bottom >= page.bottom && r.bottom > o.bottom);
}

}  // namespace

bool CLarkView::OnDesignKeyDown(PVUInt32 key, PVUInt32 repeat) {
  if (!IsDesignMode()) return false;
  bool shift = LarkIsKeyHeld(kLarkVkShift);
  bool ctrl = LarkIsKeyHeld(kLarkVkControl);
  if (IsTabOrderModeOn() && OnTabOrderKey(key)) return true;
  if (key == kVkTab && Objects().GetCount() > 0) return SelectNextObject(shift);
  CLarkOb* current = GetCurrentObject();
  if (!current) return false;
  if (togglingBand() && isArrow(key) && !shift && !ctrl) {
    SelectNeighbour(*current, key);
    return false;
  }
  if (!CanMove() || !isArrow(key)) return false;
  if (IsGridLocked()) shift = false, ctrl = true;
  if (togglingBand() && shift && ctrl) return false;
  const PVInt32 n = PVInt32(std::max<PVUInt32>(repeat, 1));
  const PVInt32 step = key == kVkLeft || key == kVkRight ? GetGridStepX() : GetGridStepY();
  const PVInt32 unit = togglingBand() ? (IsSnapOn() ? step : 1) : (ctrl ? step : 1);
  LarkRect r = current->GetDrawRect(nullptr);
  for (const CLarkOb* object : m_multiSelection) r = r.Union(object->GetDrawRect(nullptr));
  const LarkRect o = r;
  applyArrow(r, key, n * unit, shift);
  if (leavesPage(r, o, GetPageRect(true))) return false;
  if (HasMultiSelection()) {
    if (r.Width() != o.Width() || r.Height() != o.Height()) return false;
    MoveSelection(r.left - o.left, r.top - o.top, false);
    return true;
  }
  KeepInsidePage(r, current->TakesInvertedRect(), shift, false);
  const CLarkObGeometry& geometry = current->EnsureGeometry();
  if (shift && (r.Width() < geometry.m_nMinWidth || r.Height() < geometry.m_nMinHeight)) return false;
  PushUndoStep(MakeUndoStep(kLarkUndoKeyMove), false);
  current->SetRect(r);
  current->Update(true, 0);
  UpdateGroupBounds();
  return false;
}

bool CLarkView::OnDesignKeyUp(PVUInt32 /*key*/, PVUInt32 /*repeat*/) { return false; }

void CLarkView::MoveSelection(PVInt32 dx, PVInt32 dy, bool skipCurrent) {
  if ((dx == 0 && dy == 0) || !CanMove()) return;
  PushUndoStep(MakeUndoStep(kLarkUndoMouseMove), false);
  const CLarkOb* current = GetCurrentObject();
  for (CLarkOb* object : m_multiSelection) {
    if (skipCurrent && object == current) continue;
    LarkRect rect = object->GetDrawRect(nullptr);
    rect.Offset(dx, dy);
    object->SetRect(rect);
  }
  KeepObjectsInPage(m_multiSelection);
  UpdateConnectors(m_multiSelection, 0);
  UpdateGroupBounds();
}

bool CLarkView::SelectNextObject(bool shift) {
  const auto count = PVInt32(Objects().GetCount());
  PVInt32 index = m_nCurrentObject >= 0 ? m_nCurrentObject : (shift ? -1 : count);
  PVInt32 candidate = -1;
  for (PVInt32 step = 0; step < count && candidate < 0; ++step) {
    index = shift ? (index + 1) % count : (index - 1 + count) % count;
    CLarkOb& object = *Objects()[std::size_t(index)];
    if (!object.IsMarkedSelected() && !IsObjectLocked(object)) candidate = index;
  }
  if (candidate >= 0 && candidate == m_nCurrentObject) return true;
  BeginSelectionChange(true);
  if (m_nCurrentObject >= 0) ClearSelection(false);
  if (candidate >= 0) {
    m_nCurrentObject = candidate;
    SelectObject(*Objects()[std::size_t(candidate)], true);
    OnSelectionChanged(false);
  }
  EndSelectionChange();
  return true;
}

void CLarkView::SelectNeighbour(CLarkOb& object, PVUInt32 key) {
  const LarkRect a = object.GetDrawRect(nullptr);
  PVInt32 bestDistance = 999999;
  CLarkOb* best = nullptr;
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* other = Objects()[i];
    PVInt32 distance = 0;
    if (other != &object && IsNeighbourInDirection(a, other->GetDrawRect(nullptr), key, distance) && distance < bestDistance) {
      bestDistance = distance;
      best = other;
    }
  }
  if (!best) return;
  ClearSelection(false);
  m_nCurrentObject = IndexInList(best);
  SelectObject(*best, true);
}

bool CLarkView::IsNeighbourInDirection(const LarkRect& a, const LarkRect& b, PVUInt32 key, PVInt32& distance) {
  PVInt32 gap = 0, aStart = 0, aEnd = 0, bStart = 0, bEnd = 0;
  const bool across = key == kVkLeft || key == kVkRight;  // the extents run top to bottom
  switch (key) {
    case kVkLeft: distance = a.right - b.right, gap = a.left - b.right; break;
    case kVkRight: distance = b.left - a.left, gap = b.left - a.right; break;
    case kVkUp: distance = a.bottom - b.bottom, gap = a.top - b.bottom; break;
    case kVkDown: distance = b.top - a.top, gap = b.top - a.bottom; break;
    default: return false;
  }
  if (across) aStart = a.top, aEnd = a.bottom, bStart = b.top, bEnd = b.bottom;
  else aStart = a.left, aEnd = a.right, bStart = b.left, bEnd = b.right;
  const auto within = [&](PVInt32 v) { return v >= aStart && v <= aEnd; };
  if (distance > 0 && (within(bStart) || within(bEnd))) return true;
  PVInt32 offset = 0;
  if (bEnd < aStart) offset = aStart - bEnd;
  else if (bStart > aEnd) offset = bStart - aEnd;
  else return false;
  return offset > 0 && gap / offset >= 1;
}
