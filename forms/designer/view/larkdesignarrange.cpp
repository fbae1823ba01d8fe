// Arranging the design view's selection: aligning and sizing against the
// current object, centring in the form, spacing evenly, and moving in the
// object list's order. Each arrangement is one undo step.
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>

namespace {

LarkRect rectOf(const CLarkOb& object) {
  LarkRect rect;
  object.GetRect(rect);
  return rect;
}

PVInt32 scaled(PVInt32 value, PVInt32 fromStart, PVInt32 fromSize, PVInt32 toStart, PVInt32 toSize) {
  if (fromSize == 0) return toStart;
  return toStart + PVInt32(std::int64_t(value - fromStart) * toSize / fromSize);
}

// Half a grid step out from the edge, on the grid.
PVInt32 snapOutward(PVInt32 edge, PVInt32 step, int direction) {
  return step > 0 ? LarkSnapToGrid(edge + direction * step / 2, step) : edge;
}

}  // namespace

bool CLarkView::ComputeAlignedRect(int mode, const LarkRect& reference, const LarkRect& rect, LarkRect& out,
                                   LarkPoint& delta, const LarkPoint* offset) {
  out = rect;
  delta = {};
  const LarkRect& r = reference;
  const LarkRect& o = rect;
  switch (mode) {
    case 0: delta.y = r.bottom - o.bottom; break;
    case 1: delta.x = r.left - o.left; break;
    case 2: delta.x = r.right - o.right; break;
    case 3: delta.y = r.top - o.top; break;
    case 4: delta.y = (r.bottom - r.top) / 2 + r.top - (o.bottom - o.top) / 2 - o.top; break;
    case 5: delta.x = (r.right - r.left) / 2 + r.left - (o.right - o.left) / 2 - o.left; break;
    case 6:
      out.right = o.left + (r.right - r.left);
      out.bottom = o.top + (r.bottom - r.top);
      return true;
    case 7: out.bottom = o.top + (r.bottom - r.top); return true;
    case 8: out.right = o.left + (r.right - r.left); return true;
    default:
      if (offset) delta = *offset;
      break;
  }
  out.Offset(delta.x, delta.y);
  return false;
}

void CLarkView::ScaleObjects(const std::vector<CLarkOb*>& objects, const LarkRect& from, const LarkRect& to) {
  for (CLarkOb* object : objects) {
    const LarkRect rect = rectOf(*object);
    object->SetRect({scaled(rect.left, from.left, from.Width(), to.left, to.Width()),
                     scaled(rect.top, from.top, from.Height(), to.top, to.Height()),
                     scaled(rect.right, from.left, from.Width(), to.left, to.Width()),
                     scaled(rect.bottom, from.top, from.Height(), to.top, to.Height())});
  }
}

void CLarkView::AlignSelection(int mode, const LarkPoint* offset) {
  CLarkOb* reference = GetCurrentObject();
  if (!reference) return;
  PushUndoStep(MakeUndoStep(kLarkUndoAlign), false);
  const PVInt32 referenceGroup = reference->m_nGroupID;
  std::vector<CLarkOb*> visited = m_multiSelection.size() >= 2 ? m_multiSelection : std::vector<CLarkOb*>{reference};
  const LarkRect r = referenceGroup >= 0 ? PictureRect(CollectGroups(visited, false)[referenceGroup]) : rectOf(*reference);
  LarkRect moved;
  LarkPoint delta;
  for (CLarkOb* object : visited) {
    if (object->IsGrouped() || (object == reference && !offset)) continue;
    ComputeAlignedRect(mode, r, rectOf(*object), moved, delta, offset);
    object->SetRect(moved);
  }
  for (auto& [group, members] : CollectGroups(m_multiSelection, false)) {
    if (group == referenceGroup && !offset) continue;
    const LarkRect frame = PictureRect(members);
    if (ComputeAlignedRect(mode, r, frame, moved, delta, offset)) {
      ScaleObjects(members, frame, moved);
    } else {
      for (CLarkOb* member : members) {
        LarkRect rect = rectOf(*member);
        rect.Offset(delta.x, delta.y);
        member->SetRect(rect);
      }
    }
  }
  UpdateConnectors(m_multiSelection, 0);
  reference->Update(true, 0);
  UpdateGroupBounds();
}

LarkRect CLarkView::GetSelectionBounds(const CLarkOb* first, bool snap) const {
  LarkRect bounds = first ? rectOf(*first) : LarkRect{};
  for (const CLarkOb* object : m_multiSelection) bounds = bounds.Union(rectOf(*object));
  if (snap && IsGridLocked()) {
    const PVInt32 sx = GetGridStepX(), sy = GetGridStepY();
    bounds = {snapOutward(bounds.left, sx, -1), snapOutward(bounds.top, sy, -1), snapOutward(bounds.right, sx, 1),
              snapOutward(bounds.bottom, sy, 1)};
  }
  return bounds;
}

void CLarkView::CenterSelectionInForm(int mode) {
  const LarkRect b = GetSelectionBounds(GetCurrentObject(), true);
  const LarkSize size = IsScaled() ? GetFormSize() : GetClientSize();
  const LarkRect a{0, 0, size.cx, size.cy};
  const LarkPoint offset = mode == 4 ? LarkPoint{(a.right + b.left - a.left - b.right) / 2 - b.left, 0}
                                     : LarkPoint{0, (a.bottom + b.top - a.top - b.bottom) / 2 - b.top};
  AlignSelection(-1, &offset);
}

void CLarkView::SpaceSelectionEvenly(bool across) {
  if (SelectionHasGroupedObject()) return;
  const auto start = [across](const LarkRect& r) { return across ? r.left : r.top; };
  const auto extent = [across](const LarkRect& r) { return across ? r.Width() : r.Height(); };
  LarkRect span;
  PVInt32 total = 0;
  std::vector<CLarkOb*> sorted;
  for (CLarkOb* object : m_multiSelection) {
    const LarkRect rect = rectOf(*object);
    span = span.Union(rect);
    total += extent(rect);
    const auto place = std::find_if(sorted.begin(), sorted.end(),
                                    [&](const CLarkOb* other) { return start(rectOf(*other)) > start(rect); });
    sorted.insert(place, object);
  }
  if (sorted.size() < 2) return;
  PushUndoStep(MakeUndoStep(kLarkUndoSpace), false);
  const PVInt32 gap = (extent(span) - total) / PVInt32(sorted.size() - 1);
  PVInt32 previousEnd = across ? rectOf(*sorted.front()).right : rectOf(*sorted.front()).bottom;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    LarkRect rect = rectOf(*sorted[i]);
    const PVInt32 shift = previousEnd + gap - start(rect);
    if (across) rect.Offset(shift, 0);
    else rect.Offset(0, shift);
    sorted[i]->SetRect(rect);
    previousEnd = across ? rect.right : rect.bottom;
  }
  if (CLarkOb* current = GetCurrentObject()) current->Update(true, 0);
  UpdateConnectors(sorted, 0);
  UpdateGroupBounds();
}

bool CLarkView::SelectionHasGroupedObject() const {
  return std::any_of(m_multiSelection.begin(), m_multiSelection.end(),
                     [](const CLarkOb* object) { return object->IsGrouped(); });
}

std::vector<CLarkOb*> CLarkView::OrderedSelection() const {
  if (!m_multiSelection.empty()) return m_multiSelection;
  if (CLarkOb* current = GetCurrentObject()) return {current};
  return {};
}

void CLarkView::MoveSelectionToEnd(PVUInt32 id) {
  PushUndoStep(MakeUndoStep(kLarkUndoOrder), false);
  CLarkOb* current = GetCurrentObject();
  const std::vector<CLarkOb*> selection = OrderedSelection();
  std::vector<CLarkOb*> list = Objects().Release();
  std::vector<CLarkOb*> moved;  // front to back, as they stood
  std::erase_if(list, [&](CLarkOb* object) {
    if (std::find(selection.begin(), selection.end(), object) == selection.end()) return false;
    object->Invalidate();
    moved.push_back(object);
    return true;
  });
  const auto lastControl = std::find_if(list.rbegin(), list.rend(), [](CLarkOb* o) { return o->IsWindowedControl(); });
  std::size_t blockEnd = std::size_t(list.rend() - lastControl);
  std::size_t front = 0;
  for (CLarkOb* object : moved) {
    const bool control = object->IsWindowedControl();
    if (id == LarkDesignCommand::kBringToFront) {
      list.insert(list.begin() + std::ptrdiff_t(control ? front++ : blockEnd), object);
      ++blockEnd;
    } else if (control) {
      list.insert(list.begin() + std::ptrdiff_t(blockEnd++), object);
    } else {
      list.push_back(object);
    }
  }
  for (CLarkOb* object : list) Objects().Add(object);
  EndOrderChange(current, moved);
}

void CLarkView::MoveSelectionOneStep(PVUInt32 id) {
  PushUndoStep(MakeUndoStep(kLarkUndoOrder), false);
  CLarkOb* current = GetCurrentObject();
  const std::vector<CLarkOb*> selection = OrderedSelection();
  std::vector<CLarkOb*> list = Objects().Release();
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (std::find(selection.begin(), selection.end(), list[i]) != selection.end()) indices.push_back(i);
  const bool forward = id == LarkDesignCommand::kBringForward;
  if (!forward) std::reverse(indices.begin(), indices.end());
  std::ptrdiff_t last = forward ? -1 : std::ptrdiff_t(list.size());
  for (std::size_t index : indices) {
    const auto i = std::ptrdiff_t(index);
    std::ptrdiff_t now = i;
    if (forward && i != last + 1 && i > 0 &&
        (list[index]->IsWindowedControl() || !list[index - 1]->IsWindowedControl())) {
      std::swap(list[index], list[index - 1]);
      now = i - 1;
    } else if (!forward && i != last - 1 && index + 1 < list.size() &&
               (!list[index]->IsWindowedControl() || list[index + 1]->IsWindowedControl())) {
      std::swap(list[index], list[index + 1]);
      now = i + 1;
    }
    if (now != i) list[std::size_t(now)]->Invalidate();
    last = now;
  }
  for (CLarkOb* object : list) Objects().Add(object);
  EndOrderChange(current, selection);
}

void CLarkView::EndOrderChange(CLarkOb* current, const std::vector<CLarkOb*>& collected) {
  if (m_multiSelection.size() == 1) m_multiSelection.clear();
  m_nCurrentObject = IndexInList(current);
  OnSelectionChanged(false);
  if (std::any_of(collected.begin(), collected.end(), [](const CLarkOb* o) { return o->HasChildWindow(); }))
    RestackObjectWindows();
}

void CLarkView::RestackObjectWindows() {
  if (!m_pDesignWindow) return;
  for (std::size_t i = Objects().GetCount(); i-- > 0;) {
    CLarkOb* object = Objects()[i];
    if (!object->HasChildWindow() || !object->IsVisible()) continue;
    const auto* child = static_cast<const ILarkChildWindow*>(object->m_pWnd);
    m_pDesignWindow->PutChildWindowOnTop(const_cast<void*>(child->GetNativeWindow()));
  }
}
