// Groups in the design view: forming, naming and renumbering them, the
// selection spreading over whole groups with the leader current, and the
// Group, Ungroup and Regroup commands.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkundostep.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kStrGroupName = 27232;

LarkRect drawRectOf(const CLarkOb& object) {
  LarkRect rect = object.GetDrawRect(nullptr);
  rect.Normalize();
  return rect;
}

// An object's own anchors keep the group from having a list of its own;
// with the check, anchors without connections are removed instead.
bool keepsOwnAnchors(CLarkOb& object, bool checkConnections) {
  CLarkAnchorRef* anchors = object.GetAnchorSetFor(true);
  if (!anchors || anchors->GetAnchors().m_entries.empty()) return false;
  // Without the check a non-empty list is enough to answer true. With it, only connected anchors
  // count, and an unconnected list is emptied on the way to false.
  if (!checkConnections || anchors->HasConnections()) return true;
  anchors->GetAnchors().m_entries.clear();
  return false;
}

}  // namespace

// The first object becomes the leader: it alone owns the CGroupInfo record, while the others carry
// just the group id. An empty list returns before an id is used up.
void CLarkView::GroupObjects(const std::vector<CLarkOb*>& objects, bool checkConnections) {
  if (objects.empty()) return;
  const PVInt32 id = ++m_nLastGroupId;
  LarkRect frame = drawRectOf(*objects.front());
  bool ownAnchors = true;
  for (CLarkOb* object : objects) {
    // Once one object keeps its anchors the test is no longer run, so the unconnected anchors of
    // later objects are not removed.
    if (ownAnchors && keepsOwnAnchors(*object, checkConnections)) ownAnchors = false;
    object->m_pGroupInfo.reset();
    object->m_nGroupID = id;
    if (object == objects.front()) {
      // The record saved by UngroupSelection is used first, so a regrouped group gets its old name
      // back. The move empties m_pUngroupedInfo, and the next group makes a record of its own.
      object->m_pGroupInfo = m_pUngroupedInfo ? std::move(m_pUngroupedInfo) : object->CreateGroupInfo();
    } else {
      frame = frame.Union(drawRectOf(*object));
    }
  }
  CGroupInfo& record = *objects.front()->m_pGroupInfo;
  record.SetView(this);
  record.m_nGroupID = id;
  record.m_rect = frame;
  record.m_bAnchors = ownAnchors;
  NameGroup(nullptr, 0);
}

// Works in two ways. A given record is always renamed; with null, the record comes from the
// selection entry at index and is named only if its name is empty. The number is the entry's group
// id, or the record's own id when index is past the selection.
void CLarkView::NameGroup(CGroupInfo* record, std::size_t index) {
  if (index >= m_multiSelection.size() || m_multiSelection[index]->m_nGroupID < 0) {
    if (!record) return;
  }
  const bool replace = record != nullptr;
  if (!record) record = m_multiSelection[index]->GetGroupInfo();
  if (!record || (!replace && !record->m_strName.empty())) return;
  const PVInt32 id = index < m_multiSelection.size() ? m_multiSelection[index]->m_nGroupID : record->m_nGroupID;
  record->m_strName = LarkString(kStrGroupName) + std::to_string(id);
}

// Gives each group in the selection a fresh id and keeps its members together. With the last id at
// 9, selected ids 3, 3, 5 become 10, 10, 11, and the result maps 10 to 3 and 11 to 5.
std::map<PVInt32, PVInt32> CLarkView::RenumberGroups() {
  std::map<PVInt32, PVInt32> newToOld, oldToNew;
  for (std::size_t i = 0; i < m_multiSelection.size(); ++i) {
    CLarkOb* object = m_multiSelection[i];
    if (object->m_nGroupID < 0) continue;
    auto [entry, fresh] = oldToNew.try_emplace(object->m_nGroupID, 0);
    if (fresh) {
      entry->second = ++m_nLastGroupId;
      newToOld[entry->second] = object->m_nGroupID;
    }
    // Set before NameGroup runs, since that reads the id back from the selection entry to build
    // the name.
    object->m_nGroupID = entry->second;
    if (object->m_pGroupInfo) {
      object->m_pGroupInfo->m_nGroupID = entry->second;
      NameGroup(object->m_pGroupInfo.get(), i);
    }
  }
  return newToOld;
}

// The first pass opens a group for each id that qualifies, with the first qualifying object in
// front; the second adds the other members, changed or not. If A, B and C share a group and only B
// changed, changedOnly gives B, A, C. The state flags of qualifying objects are cleared on the
// way.
std::map<PVInt32, std::vector<CLarkOb*>> CLarkView::CollectGroups(const std::vector<CLarkOb*>& objects,
                                                                   bool changedOnly) {
  std::map<PVInt32, std::vector<CLarkOb*>> groups;
  for (CLarkOb* object : objects) {
    if (object->m_nGroupID < 0 || (changedOnly && !object->m_bStateChanged)) continue;
    object->m_bStateChanged = false;
    groups.try_emplace(object->m_nGroupID, std::vector<CLarkOb*>{object});
  }
  for (CLarkOb* object : objects) {
    const auto group = object->m_nGroupID >= 0 ? groups.find(object->m_nGroupID) : groups.end();
    if (group != groups.end() && group->second.front() != object) group->second.push_back(object);
  }
  return groups;
}

// The front member of each collected group, the first one found changed, decides whether the whole
// group is selected, and the others are brought into line with it.
void CLarkView::SyncGroupSelection() {
  std::vector<CLarkOb*> list;
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) list.push_back(Objects()[i]);
  for (auto& [id, members] : CollectGroups(list, true)) {
    CLarkOb* first = members.front();
    const bool selected = first->IsMarkedSelected();
    for (std::size_t i = 1; i < members.size(); ++i) {
      CLarkOb* member = members[i];
      if (member->IsMarkedSelected() != selected) {
        if (selected) SpreadSelectionTo(*first, *member);
        else DropFromSelection(*member);
      }
      // Cleared after the adjustment, so a member that merely followed does not decide for its
      // group at the next pass.
      member->m_bStateChanged = false;
    }
  }
  PromoteGroupLeader();
}

void CLarkView::SpreadSelectionTo(CLarkOb& first, CLarkOb& member) {
  // A single selection may be held by the current index alone, with this list empty. The first
  // member has to enter before the second, or the list would lack it.
  if (m_multiSelection.empty()) m_multiSelection.push_back(&first);
  SelectObject(member, false);
  m_multiSelection.push_back(&member);
}

void CLarkView::DropFromSelection(CLarkOb& member) {
  member.OnDeselect(true);
  const auto entry = std::find(m_multiSelection.begin(), m_multiSelection.end(), &member);
  // A member outside the list is taken to have been the single selection, so nothing is current
  // afterwards.
  if (entry == m_multiSelection.end()) {
    m_nCurrentObject = -1;
    return;
  }
  const bool wasFirst = entry == m_multiSelection.begin();
  m_multiSelection.erase(entry);
  if (wasFirst && !m_multiSelection.empty()) {
    CLarkOb* next = m_multiSelection.front();
    m_nCurrentObject = IndexInList(next);
    SelectObject(*next, true);
    next->m_bStateChanged = false;
  }
  // One remaining object goes back to being a single selection, held by m_nCurrentObject without a
  // list.
  if (m_multiSelection.size() == 1) m_multiSelection.clear();
}

// Acts only when the current object is a grouped member without the record. The leader then trades
// list places with it and becomes current, and the rest of the list keeps its order.
void CLarkView::PromoteGroupLeader() {
  CLarkOb* current = GetCurrentObject();
  if (m_multiSelection.empty() || !current || !current->IsMarkedSelected() || !current->IsGrouped() ||
      current->m_pGroupInfo)
    return;
  const auto leader = std::find_if(m_multiSelection.begin(), m_multiSelection.end(), [&](const CLarkOb* object) {
    return object->m_nGroupID == current->m_nGroupID && object->m_pGroupInfo;
  });
  const auto place = std::find(m_multiSelection.begin(), m_multiSelection.end(), current);
  if (leader == m_multiSelection.end() || place == m_multiSelection.end()) return;
  CLarkOb* newCurrent = *leader;
  std::iter_swap(leader, place);
  m_nCurrentObject = IndexInList(newCurrent);
  SelectObject(*newCurrent, true);
  SelectObject(*current, false);
}

bool CLarkView::IsLockedGroupSelected() const {
  if (!IsDesignMode() || m_multiSelection.empty()) return false;
  // Only leaders have a record, so a locked group is noticed through its leader being in the
  // selection.
  return std::any_of(m_multiSelection.begin(), m_multiSelection.end(),
                     [](const CLarkOb* object) { return object->m_pGroupInfo && object->m_pGroupInfo->IsLocked(); });
}

bool CLarkView::CanGroupSelection() const {
  // A negative common id means the selection is not one group, so objects from several groups can
  // be formed into a new one.
  return !m_multiSelection.empty() && !IsLockedGroupSelected() && GetCommonGroupId(m_multiSelection) < 0;
}

bool CLarkView::CanUngroupSelection() const {
  return !m_multiSelection.empty() && !IsLockedGroupSelected() && GetCommonGroupId(m_multiSelection) >= 0;
}

void CLarkView::GroupSelection() {
  m_ungrouped.clear();
  // The step is made before GroupObjects replaces ids and records.
  PushUndoStep(MakeUndoStep(kLarkUndoGroup), false);
  GroupObjects(m_multiSelection, false);
  RefreshSelection();
}

void CLarkView::UngroupSelection() {
  PushUndoStep(MakeUndoStep(kLarkUndoGroup), false);
  m_bRotationMode = false;
  // Old leftovers go first, because the loop below refills m_ungrouped and m_pUngroupedInfo for
  // RegroupSelection.
  ForgetUngrouped();
  for (CLarkOb* object : m_multiSelection) {
    if (object->m_pGroupInfo) {
      // Connectors are detached from the group's anchors while the leader still holds the record.
      if (CLarkAnchorRef* anchors = object->m_pGroupInfo->GetAnchorHolder()) anchors->DetachConnectors();
      object->Invalidate();
      m_pUngroupedInfo = std::move(object->m_pGroupInfo);
    }
    object->m_nGroupID = -1;
    m_ungrouped.push_back(object);
  }
  RefreshSelection();
}

void CLarkView::RegroupSelection() {
  std::unique_ptr<CLarkUndoStep> step = MakeUndoStep(kLarkUndoGroup);
  ClearSelection(false);
  // Taken out of the member first, since GroupSelection clears m_ungrouped. If it is empty, the
  // selection has already been cleared and no undo step is pushed.
  std::vector<CLarkOb*> objects = std::exchange(m_ungrouped, {});
  if (objects.empty()) return;
  for (CLarkOb* object : objects) m_multiSelection.push_back(object);
  m_nCurrentObject = IndexInList(objects.front());
  RefreshSelection();
  // GroupSelection pushes a step of its own; with undo off during the call, the step made at the
  // top is the one recorded for the whole command.
  const bool undo = SetUndoEnabled(false);
  GroupSelection();
  SetUndoEnabled(undo);
  PushUndoStep(std::move(step), false);
}
