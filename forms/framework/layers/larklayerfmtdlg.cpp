/*
 * Holds the layer dialog's state and passes the layers to the form's list only at OK. The
 * constructor moves them from a working copy into m_entries, and UpdateItem carries the selected
 * entry to and from the fields. Delete, selecting objects and OK save the fields first and stop
 * when that fails. Deletions note in m_moves where objects will go, EffectiveLayer replays those
 * notes for queries, and OnOK writes the results into the objects.
 */
#include "forms/framework/layers/larklayerfmtdlg.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "forms/framework/layers/larklayerdesigner.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr PVUInt32 kStrLayersCaption = 27454;  // "Layers"

// The text with %1 and %2 replaced by the two names.
std::string withNames(std::string text, const std::string& first, const std::string& second) {
  // Each mark is replaced once, at its first place; a text without the mark stays as it is.
  for (const auto& [mark, name] : {std::pair<std::string_view, const std::string&>{"%1", first}, {"%2", second}})
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), name);
  return text;
}

}  // namespace

CLayerFmtDlg::CLayerFmtDlg(CLayerFmt& edited, ILarkLayerDesigner& designer)
    : m_edited(edited), m_designer(designer), m_working(edited) {
  for (CLarkLayerItem& layer : m_working.m_items) m_entries.emplace_back(std::move(layer));
  // Drops the moved-from layers. From here on m_working serves for its id counter and starting
  // index, and the layers live in m_entries.
  m_working.m_items.clear();
  if (!m_entries.empty())
    m_nSelected = m_working.m_nCurrentIndex >= 0 && m_working.m_nCurrentIndex < int(m_entries.size())
                      ? m_working.m_nCurrentIndex
                      : 0;
  // The fields start out matching the selected entry; with no entries they are empty and off.
  UpdateItem(false);
}

// With save, the fields go into the selected entry; without it, the entry is loaded into the
// fields. Saving checks before it writes, so a refused name leaves the whole entry unchanged.
bool CLayerFmtDlg::UpdateItem(bool save) {
  CLarkLayerItem* layer = Selected();
  if (save) {
    m_nFailure = 0;
    if (!layer) return true;
    // The size is in bytes: 40 pass, 41 are refused.
    if (m_strName.size() > CLayerFmt::kMaxName) {
      m_nFailure = kMsgTooLong;
      return false;
    }
    // A name typed for the first layer is ignored here, and the next load puts the stored one
    // back.
    if (m_nSelected > 0) layer->m_strName = m_strName;
    layer->m_bVisible = m_bVisible;
    layer->m_bLocked = m_bLocked;
    return true;
  }
  m_strName = layer ? layer->m_strName : std::string();
  m_bVisible = layer && layer->m_bVisible;
  m_bLocked = layer && layer->m_bLocked;
  return true;
}

void CLayerFmtDlg::SetVisible(bool visible) {
  m_bVisible = visible;
  // The load runs only after a successful save; otherwise it would wipe the name the user still
  // has to shorten.
  if (UpdateItem(true)) UpdateItem(false);
}

void CLayerFmtDlg::SetLocked(bool locked) {
  m_bLocked = locked;
  if (UpdateItem(true)) UpdateItem(false);
}

bool CLayerFmtDlg::OnUp() {
  // At index 1 a move up would displace the first layer, so there the command only saves and
  // reloads the fields.
  if (m_nSelected > 1) return CLarkListFmtDlg::OnUp();
  return UpdateItem(true) && UpdateItem(false);
}

bool CLayerFmtDlg::OnDown() {
  // At index 0 a move down would take the first layer from its place.
  if (m_nSelected > 0) return CLarkListFmtDlg::OnDown();
  return UpdateItem(true) && UpdateItem(false);
}

PVInt32 CLayerFmtDlg::EffectiveLayer(PVInt32 id) const {
  // One forward pass follows chains, because the moves stand in order of deletion. After deleting
  // 5 (to 4) and then 4 (to 2), an object on 5 goes to 4 and on to 2.
  for (const auto& [from, to] : m_moves)
    if (id == from) id = to;
  return id;
}

bool CLayerFmtDlg::ViewHoldsLayer(PVInt32 id) const {
  const ILarkView& view = m_designer.View();
  for (std::size_t i = 0; i < view.GetObjectCount(); ++i)
    if (EffectiveLayer(view.GetObjectAt(i)->m_nLayerID) == id) return true;
  return false;
}

bool CLayerFmtDlg::OnDelete() {
  if (!UpdateItem(true)) return false;
  // The first layer stays, as it has none above to take its objects. True here means that nothing
  // failed, not that a layer went.
  if (m_nSelected <= 0 || !Selected() || !m_entries[std::size_t(m_nSelected) - 1]) return true;
  const CLarkLayerItem& deleted = *Selected();
  const CLarkLayerItem& above = *m_entries[std::size_t(m_nSelected) - 1];
  if (ViewHoldsLayer(deleted.m_nID)) {
    const std::string question = withNames(LarkString(kStrMoveObjects), deleted.m_strName, above.m_strName);
    const int answer = pvUserInterface().ShowMessageBox(LarkToUtf16(question), LarkToUtf16(LarkString(kStrLayersCaption)),
                                                        pvmb::kOkCancel | pvmb::kIconQuestion);
    if (answer != pvid::kOk) return true;
    // Noted before the base class removes the entry, because both references point into m_entries.
    m_moves.emplace_back(deleted.m_nID, above.m_nID);
  }
  return CLarkListFmtDlg::OnDelete();
}

bool CLayerFmtDlg::OnSelectObjects() {
  if (!UpdateItem(true)) return false;
  // Freezes only a window that still follows the selection, so a freeze set elsewhere outlasts
  // this command.
  const bool freeze = m_designer.HasPropertyWindow() && !m_designer.IsPropertyWindowFrozen();
  if (freeze) m_designer.FreezePropertyWindow(true);
  m_designer.BeginSelectionChange();
  m_designer.ClearSelection();
  if (const CLarkLayerItem* layer = Selected(); layer && m_bVisible && !m_bLocked) {
    const ILarkView& view = m_designer.View();
    bool primary = true;
    // Runs from the last object to the first, so the matching object with the highest index
    // becomes the primary one.
    for (std::size_t i = view.GetObjectCount(); i-- > 0;) {
      CLarkOb* object = view.GetObjectAt(i);
      if (EffectiveLayer(object->m_nLayerID) != layer->m_nID) continue;
      m_designer.AddToSelection(*object, primary);
      primary = false;
    }
  }
  m_designer.EndSelectionChange();
  if (freeze) m_designer.FreezePropertyWindow(false);
  return true;
}

void CLayerFmtDlg::SetMarkSizes(LarkSize visibleMark, LarkSize lockedMark) {
  m_visibleMark = visibleMark;
  m_lockedMark = lockedMark;
}

CLayerFmtDlg::EntryLayout CLayerFmtDlg::LayoutEntry(int index, const LarkRect& rect) const {
  EntryLayout layout;
  if (index < 0 || index >= int(m_entries.size()) || !m_entries[std::size_t(index)]) return layout;
  const CLarkLayerItem& layer = *m_entries[std::size_t(index)];
  const PVInt32 height = rect.bottom - rect.top;
  layout.showVisibleMark = layer.m_bVisible != 0;
  layout.visibleMark = {rect.left + 4, rect.top + (height - m_visibleMark.cy) / 2};
  layout.showLockedMark = layer.m_bLocked != 0;
  // The gaps of 4, 8 and 12 must agree with OnListDoubleClick. With marks 16 by 16 in a rectangle
  // 20 high at 0, 0, the marks go to (4, 2) and (24, 2) and the name to x 44.
  layout.lockedMark = {rect.left + m_visibleMark.cx + 8, rect.top + (height - m_lockedMark.cy) / 2};
  layout.name = {rect.left + m_visibleMark.cx + m_lockedMark.cx + 12, rect.top};
  return layout;
}

CLayerFmtDlg::ListClick CLayerFmtDlg::OnListDoubleClick(int x) {
  // With marks 16 wide, x below 24 hits the visible mark, 24 to 43 the locked mark, and the rest
  // the name.
  if (x < m_visibleMark.cx + 8) {
    SetVisible(!m_bVisible);
    return ListClick::kVisible;
  }
  if (x < m_visibleMark.cx + m_lockedMark.cx + 12) {
    SetLocked(!m_bLocked);
    return ListClick::kLocked;
  }
  return ListClick::kName;
}

void CLayerFmtDlg::ApplyToAll(PVInt32 CLarkLayerItem::*field, bool value) {
  for (auto& entry : m_entries)
    if (entry) (*entry).*field = value;
}

void CLayerFmtDlg::ApplyVisibleToAll() {
  SetVisible(!m_bVisible);
  // The toggled switch of the selected layer decides for the others: if it was shown, all entries
  // become hidden, whatever they were before.
  ApplyToAll(&CLarkLayerItem::m_bVisible, m_bVisible);
  m_designer.View().InvalidateWindow(true);
  m_designer.ClearSelection();
}

void CLayerFmtDlg::ApplyLockedToAll() {
  SetLocked(!m_bLocked);
  ApplyToAll(&CLarkLayerItem::m_bLocked, m_bLocked);
  m_designer.ClearSelection();
}

bool CLayerFmtDlg::OnOK() {
  if (!UpdateItem(true)) return false;
  m_edited.TakeFromListBox(m_entries);
  m_edited.m_nNextID = m_working.m_nNextID;
  m_edited.m_nCurrentIndex = m_nSelected < 0 ? 0 : m_nSelected;
  // TakeFromListBox has emptied m_entries, so the old selection would point past its end.
  m_nSelected = -1;

  ILarkView& view = m_designer.View();
  m_designer.ClearSelection();
  for (std::size_t i = view.GetObjectCount(); i-- > 0;) {
    CLarkOb* object = view.GetObjectAt(i);
    object->m_nLayerID = EffectiveLayer(object->m_nLayerID);
    object->Update(false, 0);
  }
  // Cleared only after the loop, since EffectiveLayer reads the moves for each object.
  m_moves.clear();
  // Needs the new layers and current index in place, as the answer depends on both.
  if (!m_edited.CanEditCurrentLayer()) m_designer.ChooseSelectTool();
  return true;
}
