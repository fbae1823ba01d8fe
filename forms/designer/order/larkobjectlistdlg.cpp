/*
 * Keeps a flat list of the view's visible objects and passes what the user does to it on to the
 * view at once. Fill builds the list from the view's array; a move or a delete changes the view
 * first, calls Fill again and then sets the selection anew, because the old positions no longer
 * hold. A typed name is the exception: it waits in m_strName until SaveName, which runs before a
 * selection, a command, a drag or OK acts. Open must come first, since it makes the first list.
 * The window itself is reached through one installed runner function.
 */
#include "forms/designer/order/larkobjectlistdlg.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larktext.h"

#include <algorithm>
#include <utility>

namespace {

// Built on the first call, so a runner can be installed even while other statics are still being
// initialised.
LarkObjectListDialogRunner& objectListRunner() {
  static LarkObjectListDialogRunner runner;
  return runner;
}

}  // namespace

void LarkSetObjectListDialogRunner(LarkObjectListDialogRunner runner) { objectListRunner() = std::move(runner); }

bool LarkRunObjectListDialog(LarkObjectListDlg& dialog) {
  const LarkObjectListDialogRunner& runner = objectListRunner();
  if (!runner) {
    dialog.OnCancel();
    return false;
  }
  return runner(dialog);
}

LarkObjectListDlg::LarkObjectListDlg(CLarkView& view) : m_view(view) {}

// A current object that is hidden has no entry: the selection is then -1 and no order marks are
// asked for.
void LarkObjectListDlg::Open() {
  Fill();
  if (!m_view.GetCurrentObject() && !m_entries.empty()) SelectInView(m_entries.front());
  m_nSelection = IndexOf(m_view.GetCurrentObject());
  if (m_nSelection >= 0) {
    const Entry& entry = m_entries[std::size_t(m_nSelection)];
    m_strName = entry.object->m_strName;
    m_view.ShowOrderMarks(entry.control ? ViewIndex(entry.object) : -1);
  }
}

// A last control index of -1 gives a control run of length 0. Tab numbers count hidden controls
// too: with controls at 0, 1 and 2 the list shows index 2 as 1, index 1 as 2 and index 0 as 3; if
// index 1 is hidden, 1 and 3 remain.
void LarkObjectListDlg::Fill() {
  m_nControls = std::size_t(m_view.GetLastControlIndex() + 1);
  m_entries.clear();
  const CLarkObArray& objects = m_view.Objects();
  const auto addRun = [&](std::size_t begin, std::size_t end, bool control) {
    // The test comes before the decrement, so the unsigned index stops at begin without wrapping
    // below 0, and an empty run ends at once.
    for (std::size_t i = end; i-- > begin;) {
      CLarkOb* object = objects[i];
      if (!object->IsVisible()) continue;
      m_entries.push_back({object, control, control ? PVInt32(m_nControls - i) : 0});
    }
  };
  addRun(0, m_nControls, true);
  addRun(m_nControls, objects.GetCount(), false);
}

int LarkObjectListDlg::IndexOf(const CLarkOb* object) const {
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (object && m_entries[i].object == object) return int(i);
  return -1;
}

// Searches the view's own array, since a list position differs from it: the runs are reversed and
// hidden objects left out.
PVInt32 LarkObjectListDlg::ViewIndex(const CLarkOb* object) const {
  for (std::size_t i = 0; i < m_view.Objects().GetCount(); ++i)
    if (m_view.Objects()[i] == object) return PVInt32(i);
  return -1;
}

std::string LarkObjectListDlg::Describe(const Entry& entry) const {
  return m_view.GetKindDisplayName(entry.object->GetFormClass());
}

void LarkObjectListDlg::SelectInView(const Entry& entry) {
  const PVInt32 index = ViewIndex(entry.object);
  m_view.BeginSelectionChange(true);
  m_view.ClearSelection(false);
  m_view.SetCurrentIndex(index);
  m_view.OnSelectionChanged(false);
  m_view.EndSelectionChange();
  m_view.ShowOrderMarks(entry.control ? index : -1);
}

// The name is saved while m_nSelection still points to the entry it was typed for. An index out of
// range then leaves the selection as it was.
void LarkObjectListDlg::OnSelect(int index) {
  SaveName();
  if (index < 0 || std::size_t(index) >= m_entries.size()) return;
  m_nSelection = index;
  SelectInView(m_entries[std::size_t(index)]);
  m_strName = m_entries[std::size_t(index)].object->m_strName;
}

void LarkObjectListDlg::OnNameChanged(std::string text) {
  if (text.size() > kMaxNameLength) text.resize(kMaxNameLength);
  m_strName = std::move(text);
  m_bNameChanged = true;
}

// When the text yields no identifier, or the name the object already has, the object and the
// modified flag stay untouched. In each case the edit goes back to showing the object's real name.
void LarkObjectListDlg::SaveName() {
  if (!m_bNameChanged || m_nSelection < 0) return;
  m_bNameChanged = false;
  CLarkOb& object = *m_entries[std::size_t(m_nSelection)].object;
  const std::string identifier = LarkMakeScriptIdentifier(m_strName);
  if (!identifier.empty() && identifier != object.m_strName) {
    object.m_strName = identifier;
    m_view.SetModified(true);
  }
  m_strName = object.m_strName;
}

// Counts the controls in the list rather than using m_nControls, which includes hidden ones. With
// 3 controls and 2 other entries, entry 2 may go to 0 or 1, and entry 3 only to 4. A selection of
// -1 fails here, which also disables Up and Down.
bool LarkObjectListDlg::CanMoveTo(int from, int to) const {
  const auto size = int(m_entries.size());
  if (from < 0 || to < 0 || from >= size || to >= size || from == to) return false;
  int controls = 0;
  for (const Entry& entry : m_entries) controls += entry.control ? 1 : 0;
  return m_entries[std::size_t(from)].control ? to < controls : to >= controls;
}

bool LarkObjectListDlg::IsCommandEnabled(int id) const {
  switch (id) {
    case kCmdUp: return CanMoveTo(m_nSelection, m_nSelection - 1);
    case kCmdDown: return CanMoveTo(m_nSelection, m_nSelection + 1);
    case kCmdDelete: return m_nSelection >= 0 && !m_view.HasMultiSelection();
    default: return false;  // the properties open from the property window's own dialog
  }
}

bool LarkObjectListDlg::RunCommand(int id) {
  if (!IsCommandEnabled(id)) return false;
  SaveName();
  if (id == kCmdUp) return MoveEntry(m_nSelection, m_nSelection - 1);
  if (id == kCmdDown) return MoveEntry(m_nSelection, m_nSelection + 1);
  // Only Delete gets this far: the moves have returned, and IsCommandEnabled has refused other
  // ids.
  CLarkOb* doomed = m_entries[std::size_t(m_nSelection)].object;
  const PVInt32 index = ViewIndex(doomed);
  m_view.ShowOrderMarks(-1);
  m_view.ClearSelection(false);
  if (!m_view.DeleteObjectAt(index)) return false;
  m_view.OnSelectionChanged(false);
  Fill();
  // The entry that moves into the freed place is selected, or the new last one: deleting place 4
  // of 5 entries gives min(4, 3) = 3. Deleting the only entry gives -1, which OnSelect turns down,
  // so the selection stays empty.
  const int next = std::min(m_nSelection, int(m_entries.size()) - 1);
  m_nSelection = -1;
  m_strName.clear();
  OnSelect(next);
  return true;
}

bool LarkObjectListDlg::OnMoveTo(int from, int to) {
  SaveName();
  return CanMoveTo(from, to) && MoveEntry(from, to);
}

// Both callers have checked the places with CanMoveTo. The moved object is found again by its
// pointer, because Fill replaces the entries.
bool LarkObjectListDlg::MoveEntry(int from, int to) {
  CLarkOb* moved = m_entries[std::size_t(from)].object;
  const PVInt32 index = ViewIndex(moved);
  // The list runs from the back of the view's list: a step down the list is one toward the front.
  m_view.MoveObjectInList(index, index - (to - from));
  Fill();
  m_nSelection = IndexOf(moved);
  if (m_nSelection >= 0) SelectInView(m_entries[std::size_t(m_nSelection)]);
  return true;
}

void LarkObjectListDlg::OnOK() {
  SaveName();
  m_view.ShowOrderMarks(-1);
  m_view.RestackObjectWindows();
}

// A typed name not yet saved is dropped here, as SaveName is not called.
void LarkObjectListDlg::OnCancel() { m_view.ShowOrderMarks(-1); }
