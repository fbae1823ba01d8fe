// The design view's selection: the current object, the multi-selection
// (the current object at its index 0), the objects' selection markers, and
// the batches that report a user action's changes once.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"

#include <algorithm>

namespace {

// The view's index is -1 for no object and otherwise a place in the list, so a snapshot with -2
// differs from one taken of a real selection.
constexpr PVInt32 kForcedSnapshotIndex = -2;

// Packs the index into the high 16 bits and the count into the low 16: index 3 with 2 objects
// gives 0x00030002.
PVInt32 snapshotOf(PVInt32 current, std::size_t count) {
  return PVInt32((PVUInt32(current) << 16) | (PVUInt32(count) & 0xFFFF));
}

PVInt32 withForcedIndex(PVInt32 snapshot) { return snapshotOf(kForcedSnapshotIndex, PVUInt32(snapshot) & 0xFFFF); }

}  // namespace

// Null as soon as the multi-selection holds anything, even when there is a current object.
CLarkOb* CLarkView::GetSingleSelection() const { return m_multiSelection.empty() ? GetCurrentObject() : nullptr; }

// Gives -1 for an empty list, for an ungrouped first object and for mixed groups: ids 4, 4, 7 give
// -1, while 4, 4 give 4.
PVInt32 CLarkView::GetCommonGroupId(const std::vector<CLarkOb*>& objects) {
  if (objects.empty() || objects.front()->m_nGroupID < 0) return -1;
  const PVInt32 group = objects.front()->m_nGroupID;
  const bool common = std::all_of(objects.begin(), objects.end(), [group](const CLarkOb* o) { return o->m_nGroupID == group; });
  return common ? group : -1;
}

PVInt32 CLarkView::IndexInList(const CLarkOb* object) const {
  for (std::size_t i = 0; i < Objects().GetCount(); ++i)
    if (Objects()[i] == object) return PVInt32(i);
  return -1;
}

void CLarkView::SelectObject(CLarkOb& object, bool primary) { object.OnSelect(primary); }

// keepCurrent counts only when there is a multi-selection: the current object then stays selected
// alone, and the method returns without reporting a change. With just a current object, that
// object is dropped whatever the flag says.
void CLarkView::ClearSelection(bool keepCurrent) {
  if (!m_multiSelection.empty()) {
    for (CLarkOb* object : m_multiSelection) object->OnDeselect(true);
    m_multiSelection.clear();
    if (keepCurrent) {
      // The loop above took the marker off the current object too, so it is marked again as
      // primary.
      if (CLarkOb* current = GetCurrentObject()) SelectObject(*current, true);
      return;
    }
    m_nCurrentObject = -1;
    OnSelectionChanged(false);
  } else if (CLarkOb* current = GetCurrentObject()) {
    current->OnDeselect(true);
    m_nCurrentObject = -1;
    OnSelectionChanged(false);
  }
  if (IsDesignMode() && m_pDesignFrame) m_pDesignFrame->RefreshSelectionDisplay();
}

// An index outside the list leaves everything as it was. The multi-selection is not touched and no
// change is reported; both are left to the caller.
void CLarkView::SetCurrentIndex(PVInt32 index) {
  if (index < 0 || std::size_t(index) >= Objects().GetCount()) return;
  m_nCurrentObject = index;
  SelectObject(*Objects()[std::size_t(index)], true);
}

// Brings the objects' markers into line with the current index and the multi-selection after these
// were set directly, as undo does. Stale markers go first, then the primary object is marked, then
// the others.
void CLarkView::RefreshSelection() {
  const CLarkOb* current = GetCurrentObject();
  for (std::size_t i = Objects().GetCount(); i-- > 0;) {
    CLarkOb* object = Objects()[i];
    const bool selected =
        object == current || std::find(m_multiSelection.begin(), m_multiSelection.end(), object) != m_multiSelection.end();
    if (!selected && object->IsMarkedSelected()) object->OnDeselect(true);
  }
  if (!current) {
    OnSelectionChanged(false);
    ClearSelection(false);
    return;
  }
  CLarkOb* primary = GetCurrentObject();
  SelectObject(*primary, true);
  for (CLarkOb* object : m_multiSelection)
    if (object != primary) SelectObject(*object, false);
  primary->Update(false, 0);
  OnSelectionChanged(true);
}

// Inside a batch the change is only counted and RefreshProperties waits for EndSelectionChange;
// outside one it runs at once. Returns whether a batch is open.
bool CLarkView::OnSelectionChanged(bool force) {
  if (m_pPropertyWindow) m_pPropertyWindow->Refresh();
  // The forced index makes the comparison at the end of the batch fail, so the properties refresh
  // even if the selection ends as it began.
  if (force) m_nSelectionSnapshot = withForcedIndex(m_nSelectionSnapshot);
  // The guard keeps a selection change made during the group sync from starting the sync again.
  if (!m_bGroupSyncGuard) {
    m_bGroupSyncGuard = true;
    SyncGroupSelection();
    m_bGroupSyncGuard = false;
  }
  if (m_bSelectionBatch) ++m_nSelectionChanges;
  else RefreshProperties();
  return m_bSelectionBatch;
}

// Batches do not nest: a second call restarts the count and the snapshot, and the first
// EndSelectionChange closes the batch.
void CLarkView::BeginSelectionChange(bool force) {
  m_bSelectionBatch = true;
  m_nSelectionChanges = 0;
  m_nSelectionSnapshot = snapshotOf(m_nCurrentObject, m_multiSelection.size());
  if (force) m_nSelectionSnapshot = withForcedIndex(m_nSelectionSnapshot);
}

bool CLarkView::EndSelectionChange() {
  if (m_pPropertyWindow && m_nSelectionChanges > 0) m_pPropertyWindow->Refresh();
  m_bSelectionBatch = false;
  // Needs both a reported change and a different snapshot. Going from index 3 to 5 and back to 3
  // with the same count refreshes nothing.
  const bool changed = m_nSelectionChanges > 0 && m_nSelectionSnapshot != snapshotOf(m_nCurrentObject, m_multiSelection.size());
  m_nSelectionChanges = 0;
  if (changed) RefreshProperties();
  return changed;
}

// Each selected object that carries group information gets the union of the selected members'
// rectangles: (0,0,10,10) and (20,5,30,15) give (0,0,30,15). Members outside the selection do not
// count.
void CLarkView::UpdateGroupBounds() {
  std::vector<CLarkOb*> selected = m_multiSelection;
  if (selected.empty())
    if (CLarkOb* current = GetCurrentObject()) selected.push_back(current);
  for (CLarkOb* holder : selected) {
    if (!holder->m_pGroupInfo) continue;
    LarkRect bounds;
    for (const CLarkOb* member : selected) {
      LarkRect rect;
      if (member->m_nGroupID == holder->m_nGroupID && member->GetRect(rect)) bounds = bounds.Union(rect);
    }
    holder->m_pGroupInfo->m_rect = bounds;
  }
  if (m_pPropertyWindow) m_pPropertyWindow->Refresh();
}

void CLarkView::AddToSelection(CLarkOb& object, bool primary) {
  const PVInt32 position = IndexInList(&object);
  if (position < 0) return;
  if (primary) {
    m_nCurrentObject = position;
    // Keeps the current object at index 0 of the multi-selection. The erase does nothing if the
    // object was not in it yet. With no multi-selection, changing the index is enough.
    if (!m_multiSelection.empty() && m_multiSelection.front() != &object) {
      std::erase(m_multiSelection, &object);
      m_multiSelection.insert(m_multiSelection.begin(), &object);
    }
  } else {
    // The first secondary object turns a single selection into a multiple one, so the current
    // object has to go in ahead of it to hold index 0.
    if (m_multiSelection.empty())
      if (CLarkOb* current = GetCurrentObject(); current && current != &object) m_multiSelection.push_back(current);
    if (std::find(m_multiSelection.begin(), m_multiSelection.end(), &object) == m_multiSelection.end())
      m_multiSelection.push_back(&object);
    if (m_nCurrentObject < 0) m_nCurrentObject = position;
  }
  SelectObject(object, primary);
  OnSelectionChanged(false);
}

bool CLarkView::IsPropertyWindowFrozen() const { return m_pPropertyWindow && m_pPropertyWindow->AreUpdatesLocked(); }

void CLarkView::FreezePropertyWindow(bool frozen) {
  if (m_pPropertyWindow) m_pPropertyWindow->LockUpdates(frozen);
}
