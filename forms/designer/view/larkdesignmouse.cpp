// Selecting, moving and resizing with the mouse in the design view: the
// press on the current object, picking the object under the point, the
// Shift and Ctrl rules on a multi-selection, drags of the selection's
// frame, copies made by dragging with Ctrl, the two rubber bands, scaling
// objects from one frame to another and zooming into a band drawn with Alt.
// Every move or resize is one undo step.
#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkviewtrackerhost.h"
#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <algorithm>
#include <memory>

namespace {

struct MouseKeys {
  bool shift = false;
  bool ctrl = false;
};

MouseKeys mouseKeysOf(PVUInt32 keyState) { return {(keyState & kLarkMkShift) != 0, (keyState & kLarkMkControl) != 0}; }

// Ctrl at the drop makes a copy, whether it was held at the press or pressed during the drag.
bool copyKeyHeld(PVUInt32 keyState) { return (keyState & kLarkMkControl) || LarkIsKeyHeld(kLarkVkControl); }

bool togglingBandOn() { return LarkGetSettings()->m_bTogglingBand != 0; }

bool isHandleHit(int hit) { return hit >= kLarkHitTopLeft && hit <= kLarkHitLeft; }

LarkRect mouseDrawRect(const CLarkOb& object) { return object.GetDrawRect(nullptr); }

// Where a press hits a selected object: its tracker's handles and
// rectangle, whole, even where the kind lets presses through to what lies
// behind it (the middle of a transparent frame).
int selectedHitAt(CLarkView& view, CLarkOb& object, LarkPoint logical) {
  CLarkViewTrackerHost host(view);
  const CLarkTracker tracker(host, &object);
  return tracker.HitTest(logical);
}

// Maps an edge from one frame to the other, to the nearest unit (halves away from the frame's start).
PVInt32 mapEdge(PVInt32 value, PVInt32 fromStart, double scale, PVInt32 toStart) {
  return PVInt32((value - fromStart) * scale + 0.5) + toStart;
}

// Turned box-shaped objects keep their size when their frame is scaled.
bool mayScale(const CLarkOb& object) { return !object.IsRotated() || object.IsNotRotatedAsBox(); }

// A temporary object the frame drags stand on: a copy of the owner's
// geometry over the given rectangle, without a name, a group record or links.
struct FrameDeleter {
  void operator()(CLarkOb* frame) const { frame->Discard(); }
};
using SelectionFrame = std::unique_ptr<CLarkOb, FrameDeleter>;

SelectionFrame makeSelectionFrame(const CLarkOb& owner, const LarkRect& bounds, double angle) {
  SelectionFrame frame(dynamic_cast<CLarkOb*>(QFDataBoundOb::CreateObject()));
  frame->CopyFrom(owner);
  frame->m_strName.clear();
  frame->m_pGroupInfo.reset();
  CLarkObGeometry& geometry = frame->EnsureGeometry();
  if (const CLarkObGeometry* own = owner.GetGeometry()) {
    geometry.m_nHandleSize = own->m_nHandleSize;
    geometry.m_nMinWidth = own->m_nMinWidth;
    geometry.m_nMinHeight = own->m_nMinHeight;
  }
  geometry.m_rect = bounds;
  geometry.m_dAngle = angle;
  return frame;
}

}  // namespace

bool CLarkView::CanResizeSelection() const { return CanResize() && !IsGridLocked(); }

bool CLarkView::TrackPrimary(PVUInt32 keyState, LarkPoint logical) {
  CLarkOb* current = GetCurrentObject();
  if (!current) return false;
  const MouseKeys keys = mouseKeysOf(keyState);
  const bool toggling = togglingBandOn();
  const int hit = selectedHitAt(*this, *current, logical);
  const bool single = !HasMultiSelection() && (!keys.shift || isHandleHit(hit)) && !(toggling && keys.ctrl);
  if (single ? hit != kLarkHitNothing && TrackCurrentObject(*current, hit, keyState, logical) : TrackSelection(keyState, logical))
    return true;
  if (!(toggling && keys.shift != keys.ctrl)) ClearSelection(false);
  return false;
}

bool CLarkView::TrackCurrentObject(CLarkOb& current, int hit, PVUInt32 keyState, LarkPoint logical) {
  // A drag the switches forbid takes the press and changes nothing.
  if ((hit == kLarkHitMiddle && !CanMove()) || (isHandleHit(hit) && !CanResizeSelection())) return true;
  const LarkRect old = mouseDrawRect(current);
  std::unique_ptr<CLarkUndoStep> step = MakeUndoStep(kLarkUndoMouseMove);
  CLarkViewTrackerHost host(*this);
  CLarkTracker tracker(host, &current);
  // A click (or a drag back to where it began) keeps the object and its selection; no band follows.
  if (!RunTracker(tracker, LogicalToDevicePoint(logical), false)) return true;
  LarkRect now = current.TrackedRectFor(tracker.m_rect);
  if (now == old) return true;
  if (copyKeyHeld(keyState)) {
    // The copy is the step: inserting it records the form as it was. A
    // drag that kept the top-left corner makes no copy and leaves the object as it was.
    if (now.left != old.left || now.top != old.top) InsertDraggedCopy(current, old, now);
    return true;
  }
  if (tracker.GetTrackedHit() == kLarkHitMiddle) {
    now.right = now.left + old.Width();
    now.bottom = now.top + old.Height();
  }
  current.Invalidate();
  current.SetRect(now);
  current.Update(true, 0);
  // Compared with where the object was, not with where the drag left it (a
  // free connector lays itself out again): every real change is one step.
  if (mouseDrawRect(current) != old) PushUndoStep(std::move(step), false);
  UpdateGroupBounds();
  return true;
}

void CLarkView::InsertDraggedCopy(const CLarkOb& source, const LarkRect& from, const LarkRect& to) {
  CLarkOb* copy = source.Clone();
  if (!copy) return;
  copy->ClearAnchorUse();
  copy->m_nGroupID = -1;
  copy->m_pGroupInfo.reset();
  copy->SetView(this);
  copy->SetRect(from);
  copy->SetRect(to);
  if (AddObject(copy, true, true)) OnSelectionChanged(true);
}

CLarkOb* CLarkView::PickableObjectAt(PVInt32 index, LarkPoint logical) {
  CLarkOb* object = Objects()[std::size_t(index)];
  if (IsObjectLocked(*object) || !object->IsSelectable() || object->HitTest(logical) < 0) return nullptr;
  if (!object->IsGrouped()) return object;
  // A member stands for its group, whose leader holds the record.
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* leader = Objects()[i];
    if (leader->m_nGroupID != object->m_nGroupID || !leader->m_pGroupInfo) continue;
    return leader->m_pGroupInfo->IsSelectBlocked() ? nullptr : leader;
  }
  return object;
}

bool CLarkView::SelectAt(PVUInt32 keyState, LarkPoint logical) {
  CLarkOb* picked = nullptr;
  for (std::size_t i = 0; i < Objects().GetCount() && !picked; ++i) picked = PickableObjectAt(PVInt32(i), logical);
  if (!picked) return false;
  m_nCurrentObject = IndexInList(picked);
  SelectObject(*picked, true);
  OnSelectionChanged(false);
  if (HasMultiSelection()) {
    // A group was picked: it drags as a whole, unless Shift is held.
    if (!mouseKeysOf(keyState).shift) TrackSelection(keyState, logical);
    return true;
  }
  TrackCurrentObject(*picked, selectedHitAt(*this, *picked, logical), keyState, logical);
  OnSelectionChanged(false);
  return true;
}

bool CLarkView::TrackSelection(PVUInt32 keyState, LarkPoint logical) {
  const MouseKeys keys = mouseKeysOf(keyState);
  const auto hitSelected = [this, logical] {
    std::size_t index = 0;
    while (index < m_multiSelection.size() && selectedHitAt(*this, *m_multiSelection[index], logical) != kLarkHitMiddle)
      ++index;
    return index;
  };
  std::size_t hitIndex = hitSelected();
  if (!togglingBandOn()) {
    if (keys.shift && ToggleSelectionAt(logical, hitIndex)) return true;
    if (keys.ctrl) MakePrimaryAt(hitIndex);
  } else if (keys.shift != keys.ctrl) {
    if (ToggleSelectionAt(logical, hitIndex)) return true;
  } else if (keys.shift && SetPrimaryAt(hitIndex)) {
    return true;
  }
  if (!CanMove() || m_multiSelection.empty()) return false;
  hitIndex = hitSelected();
  if (togglingBandOn() && hitIndex < m_multiSelection.size()) {
    CLarkOb* hit = m_multiSelection[hitIndex];
    if (CLarkOb* old = GetCurrentObject(); old && old != hit) SelectObject(*old, false);
    m_nCurrentObject = IndexInList(hit);
    SelectObject(*hit, true);
  }
  return TrackSelectionFrame(keyState, logical, hitIndex);
}

bool CLarkView::TrackSelectionFrame(PVUInt32 keyState, LarkPoint logical, std::size_t hitIndex) {
  const bool group = GetCommonGroupId(m_multiSelection) >= 0;
  CLarkOb* owner = GetCurrentObject();
  if (group) {
    const auto leader = std::find_if(m_multiSelection.begin(), m_multiSelection.end(),
                                     [](const CLarkOb* object) { return object->m_pGroupInfo != nullptr; });
    if (leader != m_multiSelection.end()) owner = *leader;
  }
  if (!owner) return false;
  double angle = owner->IsRotated() ? owner->GetGeometry()->m_dAngle : 0.0;
  for (std::size_t i = 0; i < m_multiSelection.size() && angle == 0.0; ++i)
    if (m_multiSelection[i]->IsRotated()) angle = m_multiSelection[i]->GetGeometry()->m_dAngle;
  const LarkRect oldFrame = GetSelectionBounds(owner, true);
  SelectionFrame frame = makeSelectionFrame(*owner, oldFrame, angle);
  CLarkViewTrackerHost host(*this);
  CLarkTracker tracker(host, frame.get());
  const bool move = hitIndex < m_multiSelection.size();
  // A move drags the whole frame wherever the press hit it; a resize takes the frame's handles.
  tracker.m_nStyle = move ? CLarkObGeometry::kHatchedBorder : CLarkObGeometry::kPrimaryStyle;
  CGroupInfo* record = group ? owner->GetGroupInfo() : nullptr;
  if (!move && (copyKeyHeld(keyState) || !record || !record->CanResize() || !CanResizeSelection() ||
                tracker.HitTest(logical) < 0))
    return false;
  if (!RunTracker(tracker, LogicalToDevicePoint(logical), false)) return true;
  const LarkRect newFrame = tracker.m_rect;
  const LarkPoint offset{newFrame.left - oldFrame.left, newFrame.top - oldFrame.top};
  if (copyKeyHeld(keyState)) {
    if (offset.x != 0 || offset.y != 0) PasteMovedCopies(offset);
  } else if (move) {
    MoveSelection(offset.x, offset.y, false);
  } else {
    PushUndoStep(MakeUndoStep(kLarkUndoMouseMove), false);
    record->m_rect = newFrame;
    ScaleObjects(m_multiSelection, oldFrame, newFrame, true);
    UpdateGroupBounds();
  }
  return true;
}

void CLarkView::PasteMovedCopies(LarkPoint offset) {
  std::vector<CLarkOb*> copies;
  for (const CLarkOb* object : m_multiSelection) {
    if (CLarkOb* copy = object->Clone()) {
      copy->ClearAnchorUse();
      copies.push_back(copy);
    }
  }
  // Moved by the drag itself, never placed as a paste would be.
  InsertPastedObjects(std::move(copies), offset, std::nullopt);
}

bool CLarkView::ToggleSelectionAt(LarkPoint logical, std::size_t hitIndex) {
  CLarkOb* current = GetCurrentObject();
  if (m_multiSelection.empty() && current && selectedHitAt(*this, *current, logical) == kLarkHitMiddle) {
    ClearSelection(false);
    return true;
  }
  if (hitIndex < m_multiSelection.size()) {
    CLarkOb* hit = m_multiSelection[hitIndex];
    hit->OnDeselect(true);
    m_multiSelection.erase(m_multiSelection.begin() + std::ptrdiff_t(hitIndex));
    if (hit == current) {
      m_nCurrentObject = togglingBandOn() ? FindSelectedObject(0, true)
                                          : (m_multiSelection.empty() ? -1 : IndexInList(m_multiSelection.front()));
      if (CLarkOb* next = GetCurrentObject()) SelectObject(*next, true);
    }
    if (m_multiSelection.size() == 1) ClearSelection(true);
    OnSelectionChanged(false);
    return true;
  }
  CLarkOb* added = nullptr;
  for (std::size_t i = 0; i < Objects().GetCount() && !added; ++i) {
    CLarkOb* object = Objects()[i];
    if (!IsObjectLocked(*object) && object->HitTest(logical) == kLarkHitMiddle && !object->IsMarkedSelected())
      added = object;
  }
  if (!added) return false;
  if (m_multiSelection.empty() && current) m_multiSelection.push_back(current);
  m_multiSelection.push_back(added);
  if (togglingBandOn() || !current) {
    if (current) SelectObject(*current, false);
    m_nCurrentObject = IndexInList(added);
    SelectObject(*added, true);
  } else {
    SelectObject(*added, false);
  }
  OnSelectionChanged(false);
  return true;
}

void CLarkView::MakePrimaryAt(std::size_t hitIndex) {
  if (hitIndex >= m_multiSelection.size()) return;
  CLarkOb* hit = m_multiSelection[hitIndex];
  CLarkOb* current = GetCurrentObject();
  if (hit == current) return;
  const auto place = std::find(m_multiSelection.begin(), m_multiSelection.end(), current);
  if (place != m_multiSelection.end()) std::iter_swap(place, m_multiSelection.begin() + std::ptrdiff_t(hitIndex));
  std::iter_swap(m_multiSelection.begin(), std::find(m_multiSelection.begin(), m_multiSelection.end(), hit));
  m_nCurrentObject = IndexInList(hit);
  SelectObject(*hit, true);
  if (current) SelectObject(*current, false);
  OnSelectionChanged(false);
}

bool CLarkView::SetPrimaryAt(std::size_t hitIndex) {
  if (m_multiSelection.empty()) return false;
  if (hitIndex >= m_multiSelection.size()) {
    ClearSelection(false);
    return false;
  }
  CLarkOb* hit = m_multiSelection[hitIndex];
  CLarkOb* current = GetCurrentObject();
  if (hit != current) {
    m_nCurrentObject = IndexInList(hit);
    SelectObject(*hit, true);
    if (current) SelectObject(*current, false);
  }
  return true;
}

PVInt32 CLarkView::FindSelectedObject(std::size_t first, bool fromBack) const {
  const auto count = PVInt32(Objects().GetCount());
  const auto from = m_multiSelection.begin() + std::ptrdiff_t(std::min(first, m_multiSelection.size()));
  for (PVInt32 step = 0; step < count; ++step) {
    const PVInt32 index = fromBack ? count - 1 - step : step;
    if (std::find(from, m_multiSelection.end(), Objects()[std::size_t(index)]) != m_multiSelection.end()) return index;
  }
  return -1;
}

std::optional<LarkRect> CLarkView::TrackBand(LarkPoint device) {
  CLarkViewTrackerHost host(*this);
  CLarkTracker band(host, nullptr);
  if (!RunTracker(band, device, true)) return std::nullopt;
  LarkRect rect = band.m_rect;
  rect.Normalize();
  return DeviceToLogical(rect);
}

bool CLarkView::RubberBandSelect(PVUInt32 /*keyState*/, LarkPoint device) {
  const std::optional<LarkRect> band = TrackBand(device);
  if (!band) return false;
  bool any = false;
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    LarkRect rect = mouseDrawRect(*object);
    if (IsObjectLocked(*object) || !band->Contains({rect.left, rect.top}) || !band->Contains({rect.right, rect.bottom}))
      continue;
    if (object->IsGrouped())
      if (const CGroupInfo* record = object->GetGroupInfo(); record && record->IsSelectBlocked()) continue;
    m_multiSelection.push_back(object);
    if (m_nCurrentObject < 0) m_nCurrentObject = PVInt32(i);
    SelectObject(*object, m_nCurrentObject == PVInt32(i));
    any = true;
  }
  if (any) OnSelectionChanged(false);
  if (m_multiSelection.size() == 1) ClearSelection(true);
  return true;
}

bool CLarkView::RubberBandToggle(PVUInt32 /*keyState*/, LarkPoint device) {
  const std::optional<LarkRect> band = TrackBand(device);
  if (!band) return false;
  const PVInt32 previous = m_nCurrentObject;
  if (m_multiSelection.empty())
    if (CLarkOb* current = GetCurrentObject()) m_multiSelection.push_back(current);
  std::size_t kept = m_multiSelection.size();
  bool appended = false;
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    const LarkRect r = mouseDrawRect(*object);
    const bool cornerInside = band->Contains({r.left, r.top}) || band->Contains({r.right, r.top}) ||
                              band->Contains({r.left, r.bottom}) || band->Contains({r.right, r.bottom});
    if (IsObjectLocked(*object) || !cornerInside) continue;
    const auto end = m_multiSelection.begin() + std::ptrdiff_t(kept);
    if (const auto entry = std::find(m_multiSelection.begin(), end, object); entry != end) {
      object->OnDeselect(true);
      m_multiSelection.erase(entry);
      --kept;
      if (m_nCurrentObject == PVInt32(i)) m_nCurrentObject = -1;
    } else {
      m_multiSelection.push_back(object);
      SelectObject(*object, false);
      appended = true;
    }
  }
  if (!m_multiSelection.empty() && (m_nCurrentObject < 0 || appended)) {
    if (previous >= 0 && m_nCurrentObject >= 0) SelectObject(*Objects()[std::size_t(previous)], false);
    m_nCurrentObject = m_nCurrentObject < 0 ? FindSelectedObject(0, false) : FindSelectedObject(kept, true);
    if (CLarkOb* current = GetCurrentObject()) SelectObject(*current, true);
  }
  if (m_multiSelection.empty()) m_nCurrentObject = -1;
  if (appended) OnSelectionChanged(false);
  if (m_multiSelection.size() == 1) ClearSelection(true);
  return true;
}

void CLarkView::ScaleObjects(const std::vector<CLarkOb*>& objects, const LarkRect& from, const LarkRect& to,
                             bool group) {
  if (from == to) return;
  const double sx = from.Width() != 0 ? double(to.Width()) / from.Width() : 1.0;
  const double sy = from.Height() != 0 ? double(to.Height()) / from.Height() : 1.0;
  CLarkOb* holder = nullptr;
  for (CLarkOb* object : objects) {
    LarkRect rect = mouseDrawRect(*object);
    if (mayScale(*object)) {
      rect = {mapEdge(rect.left, from.left, sx, to.left), mapEdge(rect.top, from.top, sy, to.top),
              mapEdge(rect.right, from.left, sx, to.left), mapEdge(rect.bottom, from.top, sy, to.top)};
      const int shape = LarkTrackedLineDirection(*object);
      if (shape == kLarkLineVertical) rect.left = rect.right = (rect.left + rect.right + 1) / 2;
      if (shape == kLarkLineHorizontal) rect.top = rect.bottom = (rect.top + rect.bottom + 1) / 2;
    } else {
      rect.Offset(mapEdge(rect.left, from.left, sx, to.left) - rect.left, mapEdge(rect.top, from.top, sy, to.top) - rect.top);
    }
    // The record stays where the caller put it while its holder moves.
    LarkGroupInfoPtr record = group ? std::move(object->m_pGroupInfo) : nullptr;
    object->SetRect(rect);
    if (record) {
      object->m_pGroupInfo = std::move(record);
      holder = object;
    }
  }
  if (!group) return;
  for (CLarkOb* object : objects)
    if (object != holder) object->Update(true, 0);
  if (holder) holder->Update(true, 0);
}

bool CLarkView::ZoomByAltDrag(LarkPoint device) {
  if (!LarkIsKeyHeld(kLarkVkMenu) || LarkIsKeyHeld(kLarkVkShift) || !IsScaled()) return false;
  CLarkViewTrackerHost host(*this);
  CLarkTracker band(host, nullptr);
  // The band is in the scrolled form's device units already.
  if (RunTracker(band, device, true)) ZoomToRect(band.m_rect);
  return true;
}
