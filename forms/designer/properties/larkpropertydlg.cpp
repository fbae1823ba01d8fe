/*
 * Turns an item list into the rows of a property window and carries each edit from an in-place
 * editor back to the items. FillList builds m_rows, which holds one-based item numbers, and
 * RowToItem maps a row back to a zero-based item index. An edit normally runs from BeginEdit
 * through SelectItem(true), which commits or refuses the value, to ApplyChanges, which hands it on
 * and reads the rows again. Changes made to a control by the code itself are wrapped in the
 * m_bSuppress flags, so that the handlers do not take them for user input.
 */
#include "forms/designer/properties/larkpropertydlg.h"

#include "forms/designer/properties/larkpropertyowner.h"
#include "forms/designer/properties/larkpropwindowcontrols.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <algorithm>
#include <cctype>

namespace {

// A missing resource yields an empty string, so callers need no check of their own.
std::string resourceText8(PVUInt32 id) { return pvToUtf8(pvResourceString(PVUInt16(id)).value_or(u"")); }

// The bytes are compared as unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

bool isCombo(PVUInt32 editor) { return editor == kLarkDropList || editor == kLarkEditCombo || editor == kLarkColorCombo; }

}  // namespace

// The same controls object serves the base through its narrower interface and this class through
// the wider one.
CLarkPropertyDlg::CLarkPropertyDlg(ILarkPropWindowControls& controls, ILarkPropEditors& editors,
                                   ILarkPropertyOwner* owner)
    : CLarkPropEditDlg(controls, editors), m_windowControls(controls), m_pOwner(owner) {}

int& CLarkPropertyDlg::LastPage() {
  static int page = 0;
  return page;
}

// A count of zero or less means no page strip, and FillList then lists the items of every page.
// The names stay blank until OnInitDialog loads them.
void CLarkPropertyDlg::SetPages(int count, PVUInt32 firstNameId) {
  m_bHasPageStrip = count > 0;
  m_nFirstPageName = firstNameId;
  m_pageStrip.m_names.assign(std::size_t(std::max(count, 0)), std::string());
}

bool CLarkPropertyDlg::IsDocked() const { return !m_bModal && LarkGetSettings()->m_bDockingBar != 0; }

void CLarkPropertyDlg::OnInitDialog() {
  if (m_bHasPageStrip) {
    // The names have consecutive ids: with kFirstPageName and three pages, they are 27027, 27028
    // and 27029.
    for (std::size_t i = 0; i < m_pageStrip.m_names.size(); ++i)
      m_pageStrip.m_names[i] = resourceText8(m_nFirstPageName + PVUInt32(i));
    m_pageStrip.Reset();
    // Set after Reset, so that the remembered page is the one that stands when FillList filters by
    // it.
    m_pageStrip.m_nCurrent = LastPage();
    m_windowControls.RepaintPageStrip();
  }
  FillList();
  m_windowControls.FocusList();
}

// Rebuilds everything that depends on the item list: rows, order, visible pages and selection.
// Without a list it still clears the control and the current item, so no row of an earlier list
// remains.
void CLarkPropertyDlg::FillList() {
  m_rows.clear();
  if (!m_pList) {
    m_windowControls.SetRows(m_rows);
    m_windowControls.SelectRow(-1);
    SelectItem(false);
    return;
  }
  if (m_bModal) {
    ILarkComboBox& selector = m_windowControls.Selector();
    selector.Clear();
    selector.Append(m_strCaption, -1);
    selector.Select(0);
  }
  // Taken over all items, not just those on the current page, because it decides how many pages
  // the strip shows.
  int highestPage = 0;
  for (std::size_t i = 0; i < m_pList->size(); ++i) {
    CPropOb& item = *(*m_pList)[i];
    const int page = item.GetPage();
    highestPage = std::max(highestPage, page);
    if (!m_bHasPageStrip || page == m_pageStrip.m_nCurrent) {
      item.m_pDialog = nullptr;
      // Stored one-based: item 0 becomes 1. m_nEditorRow uses the same numbers, so its idle value
      // -1 matches no row.
      m_rows.push_back(int(i) + 1);
    }
  }
  const bool byName = CLarkPropListModel::SortByName();
  std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
    return LarkPropRowBefore(a, (*m_pList)[std::size_t(a - 1)]->GetLabel(), b, (*m_pList)[std::size_t(b - 1)]->GetLabel(),
                             byName);
  });
  // Pages count from 0, so a highest page of 2 shows three names, but never more than SetPages
  // provided.
  if (m_bHasPageStrip && highestPage + 1 != m_pageStrip.m_nShown) {
    m_pageStrip.m_nShown = std::min(highestPage + 1, int(m_pageStrip.m_names.size()));
    m_windowControls.RepaintPageStrip();
  }
  // The remembered page may not exist for a newly listed object. The strip is then reset and the
  // list filled again. An empty page 0 does not come here and is simply shown without rows.
  if (m_rows.empty() && m_bHasPageStrip && m_pageStrip.m_nCurrent >= 1) {
    m_pageStrip.Reset();
    m_pageStrip.m_nShown = std::min(highestPage + 1, int(m_pageStrip.m_names.size()));
    m_windowControls.RepaintPageStrip();
    FillList();
    return;
  }
  m_windowControls.SetRows(m_rows);
  m_windowControls.SelectRow(m_rows.empty() ? -1 : 0);
  // Loads the new row without committing, since the previous editor contents belong to a list that
  // may be gone.
  SelectItem(false);
}

// The focus moves first, so an editor that loses it can still commit against the old rows before
// FillList replaces them. A click that hits no page changes nothing else.
void CLarkPropertyDlg::OnPageStripClick(PVInt32 x, PVInt32 stripWidth) {
  m_windowControls.FocusList();
  if (m_pageStrip.HitTest(x, stripWidth) < 0) return;
  LastPage() = m_pageStrip.m_nCurrent;
  FillList();
}

// With 5 stored in row 0 the result is item index 4. Any row outside m_rows gives -1, which
// callers test before indexing.
int CLarkPropertyDlg::RowToItem(int row) const {
  return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)] - 1 : -1;
}

// Keeps m_strValueText in step with the item after a load or a successful commit. A refused commit
// leaves it alone, so the last accepted text is still there to be put back.
bool CLarkPropertyDlg::SelectItem(bool commit) {
  const bool done = CLarkPropEditDlg::SelectItem(commit);
  // A committed value is what the editor shows, and gets back on Escape, next time.
  if ((!commit || done) && GetCurrentItem()) m_strValueText = GetCurrentItem()->GetValueText();
  return done;
}

void CLarkPropertyDlg::AfterRowChange() {
  if (GetCurrentItem() && GetCurrentItem()->m_nControlId == kLarkEditBox) m_windowControls.SetTextLimit(0);
}

// True for an item of a multiple selection whose change flag is still 0. MarkChanged ends that
// state for the current row. Without a selection, without flags or beyond their end, the answer is
// false.
bool CLarkPropertyDlg::IsUndetermined(int itemIndex) const {
  return m_pSelection && m_pChanged && itemIndex >= 0 && std::size_t(itemIndex) < m_pChanged->size() &&
         (*m_pChanged)[std::size_t(itemIndex)] == 0;
}

// A valid index from RowToItem also proves that the row lies inside m_rows, which the last
// argument relies on.
LarkPropRowLook CLarkPropertyDlg::DescribeRow(int row, bool selected) const {
  const int index = RowToItem(row);
  if (index < 0 || !m_pList) return {};
  return LarkDescribeRow(*(*m_pList)[std::size_t(index)], IsUndetermined(index), selected,
                         m_nEditorRow == m_rows[std::size_t(row)]);
}

// Reads the items again and repaints only value cells that changed, which avoids redrawing the
// whole list after each apply.
void CLarkPropertyDlg::RefreshRows() {
  if (!m_pList) return;
  std::vector<bool> shown(m_pList->size(), false);
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    const auto index = std::size_t(m_rows[row] - 1);
    shown[index] = true;
    bool changed = (*m_pList)[index]->Refresh();
    // The items at the same index in the other lists are refreshed too. Refresh stands left of the
    // || so that it runs even when a change was already found.
    if (m_pListArray)
      for (const auto& list : *m_pListArray)
        if (list.get() != m_pList && index < list->size()) changed = (*list)[index]->Refresh() || changed;
    if (changed) m_windowControls.RepaintValueCell(int(row));
  }
  // Items without a row, such as those of other pages, are refreshed as well, so they are current
  // when their page is opened.
  for (std::size_t index = 0; index < m_pList->size(); ++index)
    if (!shown[index]) (*m_pList)[index]->Refresh();
}

// The item is found by address, not by label. One that has no row on the current page causes no
// repaint.
void CLarkPropertyDlg::InvalidateRow(const CPropOb& item) {
  for (std::size_t row = 0; row < m_rows.size(); ++row)
    if ((*m_pList)[std::size_t(m_rows[row] - 1)].get() == &item) return m_windowControls.RepaintValueCell(int(row));
}

void CLarkPropertyDlg::SetObjectSelector(const std::vector<CLarkOb*>& objects, CLarkBaseOb* frame, PVInt32 index,
                                         bool autoMulti) {
  ILarkComboBox& selector = m_windowControls.Selector();
  // Filling and selecting can raise a change notification. OnSelectorChanged ignores it while this
  // flag is set and so posts no selection message to the view.
  m_bSuppressSelector = true;
  selector.Clear();
  // kMultiSelection serves both as the special index and as the id of the text shown for it.
  if (index == kMultiSelection) {
    selector.Append(resourceText8(kMultiSelection), -1);
    selector.Select(0);
    m_windowControls.EnableSelector(false);
  } else {
    // The data value keeps the object's index because null objects are skipped. Objects {A, null,
    // B} give entries 0 and 1 with data 0 and 2.
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i]) selector.Append(objects[i]->m_strName, PVInt32(i));
    // The frame comes last with data -1, so the last entry is the one to select for index -1.
    if (frame) {
      selector.Append(frame->m_strName.empty() ? m_strFormCaption : frame->m_strName, -1);
      if (index == -1) selector.Select(selector.GetCount() - 1);
    }
    if (index >= 0 && std::size_t(index) < objects.size() && objects[std::size_t(index)]) {
      const std::string& name = objects[std::size_t(index)]->m_strName;
      for (int entry = 0; entry < selector.GetCount(); ++entry)
        if (startsWithIgnoringCase(selector.GetString(entry), name)) {
          selector.Select(entry);
          break;
        }
    }
    m_windowControls.EnableSelector(true);
  }
  m_bSuppressSelector = false;
  // While OnMultiCheckClicked runs, the guard keeps a nested call from switching the check back on
  // and posting another message.
  if (!m_bCheckGuard && index == kMultiSelection && autoMulti) {
    m_bMultiCheck = true;
    if (m_pOwner) m_pOwner->PostViewMessage(ILarkPropertyOwner::kMsgSelect, 0, -1);
  }
  // The check stays enabled while it is on, even for a single object, so the user can turn it off
  // again.
  m_windowControls.SetMultiCheck(m_bMultiCheck, index == kMultiSelection || m_bMultiCheck);
}

// Passes on the entry's data, an object index or -1, rather than its position in the selector. The
// 1 sets this message apart from the multi-check's, which sends 0 and -1.
void CLarkPropertyDlg::OnSelectorChanged(int entry) {
  if (m_bSuppressSelector || !m_pOwner) return;
  m_pOwner->PostViewMessage(ILarkPropertyOwner::kMsgSelect, 1, m_windowControls.Selector().GetData(entry));
}

void CLarkPropertyDlg::OnMultiCheckClicked(bool checked) {
  m_bMultiCheck = checked;
  m_bCheckGuard = true;
  if (checked) {
    if (m_pOwner) m_pOwner->PostViewMessage(ILarkPropertyOwner::kMsgSelect, 0, -1);
  } else {
    // SelectionChanged runs with m_bKeepOpen set, which makes OnOK refocus the list instead of
    // ending the window. Afterwards the flag is cleared only if it was clear before.
    const bool keep = m_bKeepOpen;
    m_bKeepOpen = true;
    if (m_pOwner) m_pOwner->SelectionChanged();
    if (!keep) m_bKeepOpen = false;
  }
  m_bCheckGuard = false;
}

void CLarkPropertyDlg::OnRowSelected(bool navigationOnly) {
  SelectItem(false);
  if (!navigationOnly) BeginEdit(true);
}

// Opens the editor that the current item's m_nControlId asks for. Read-only items and rows
// scrolled above the top are left alone.
void CLarkPropertyDlg::BeginEdit(bool dropDown) {
  CPropOb* item = GetCurrentItem();
  const int row = GetCurrentRow();
  if (!item || item->m_bReadOnly || row < m_windowControls.GetTopRow()) return;
  const LarkRect list = m_windowControls.GetListRect();
  const PVInt32 height = m_windowControls.GetRowHeight(), margin = m_listModel.GetMargin();
  // The cell is computed in the list's parent coordinates. With list top 10, row 5, top row 2,
  // height 16 and margin 1, the top is 10 + 3 * 16 + 2 = 60 and the bottom is 60 + 16 - 2 + 1 =
  // 75.
  LarkRect cell;
  cell.left = list.left + m_listModel.GetSplitter();
  cell.right = list.left + m_windowControls.GetListClientWidth() + 2;
  cell.top = list.top + (row - m_windowControls.GetTopRow()) * height + margin + 1;
  cell.bottom = cell.top + height - 2 * margin + 1;
  // Opening an editor on an undetermined row already counts as an edit, before any value is typed.
  if (IsUndetermined(RowToItem(row))) {
    m_windowControls.RepaintValueCell(row);
    MarkChanged();
  }
  switch (item->m_nControlId) {
    case kLarkColorCombo:
    case kLarkDropList:
    case kLarkEditCombo:
      m_nActiveEditor = item->m_nControlId;
      // An editable combo opens closed even when dropDown is set.
      m_windowControls.ShowEditor(m_nActiveEditor, cell, dropDown && item->m_nControlId != kLarkEditCombo);
      break;
    case kLarkEditBox:
      m_nActiveEditor = kLarkEditBox;
      // Setting the text would otherwise reach OnEditorChanged and commit a value the user never
      // typed.
      m_bSuppressChange = true;
      m_windowControls.SetEditorText(kLarkEditBox, m_strValueText);
      m_windowControls.ShowEditor(kLarkEditBox, {cell.left + 4, cell.top + 1, cell.right, cell.bottom - 1}, false);
      m_bSuppressChange = false;
      break;
    // The dialog does its work inside EditCurrent, so no in-place editor becomes active here.
    // Items that defer their apply are not applied at this point.
    case kLarkEditButton:
      SetButtonCell(cell);
      EditCurrent();
      if (!item->DefersApply()) {
        m_windowControls.RepaintValueCell(row);
        ApplyChanges();
      }
      break;
    default:
      break;
  }
  if (m_nActiveEditor != 0) m_nEditorRow = m_rows[std::size_t(row)];
}

// The editor state is cleared before ApplyChanges and FocusList, so a focus loss they cause ends
// at the first test of OnEditorLostFocus. m_bBackFromEditor then stops the release of the Tab key
// from opening the editor again.
void CLarkPropertyDlg::CloseEditor() {
  m_windowControls.HideEditor(m_nActiveEditor);
  m_nActiveEditor = 0;
  m_nEditorRow = -1;
  if (GetCurrentRow() >= 0) {
    ApplyChanges();
    m_windowControls.FocusList();
    m_bBackFromEditor = true;
  }
}

void CLarkPropertyDlg::OnEditorLostFocus() {
  if (m_nActiveEditor == 0) return;
  if (!SelectItem(true)) {
    // A refused edit box gets its last accepted text and the focus back and stays open. Other
    // editors go on to CloseEditor even after a refusal.
    if (m_nActiveEditor == kLarkEditBox) {
      m_bSuppressChange = true;
      m_windowControls.SetEditorText(kLarkEditBox, m_strValueText);
      m_windowControls.FocusEditor(kLarkEditBox);
      m_bSuppressChange = false;
      return;
    }
    m_windowControls.FocusEditor(m_nActiveEditor);
  }
  CloseEditor();
}

// Items without m_bApplyAtOnce wait for the editor to lose the focus. A refused value is not
// applied.
void CLarkPropertyDlg::OnEditorChanged() {
  CPropOb* item = GetCurrentItem();
  if (m_bSuppressChange || !item || !item->m_bApplyAtOnce) return;
  if (!SelectItem(true)) return;
  ApplyChanges();
  // A colour row draws its value cell even while its editor is open, so the new colour needs a
  // repaint.
  if (m_nActiveEditor == kLarkColorCombo) m_windowControls.RepaintValueCell(GetCurrentRow());
}

void CLarkPropertyDlg::OnListDoubleClick() {
  if (!isCombo(m_nActiveEditor)) return;
  if (ILarkComboBox* combo = m_windowControls.GetCombo(m_nActiveEditor)) {
    // Steps to the next entry and wraps: with three entries, 2 is followed by (2 + 1) % 3 = 0. The
    // minimum of 1 prevents a division by zero for an empty combo.
    const int count = std::max(combo->GetCount(), 1);
    combo->Select((combo->GetSelection() + 1) % count);
  }
  m_windowControls.FocusList();
}

void CLarkPropertyDlg::OnTabReleased() {
  if (!m_bBackFromEditor) BeginEdit(true);
  m_bBackFromEditor = false;
}

// Rebuilds the selector with one text replaced, keeping order and data values. A nameless form
// shows its caption, as in SetObjectSelector.
void CLarkPropertyDlg::RenameSelectorEntry() {
  ILarkComboBox& selector = m_windowControls.Selector();
  const int entry = selector.GetSelection();
  if (entry < 0 || !GetCurrentItem()) return;
  std::string name = GetCurrentItem()->GetValueText();
  if (GetCurrentLabelId() == kLabelFormName && name.empty()) name = m_strFormCaption;
  m_bSuppressSelector = true;
  std::vector<std::pair<std::string, PVInt32>> entries;
  for (int i = 0; i < selector.GetCount(); ++i) entries.emplace_back(selector.GetString(i), selector.GetData(i));
  entries[std::size_t(entry)].first = name;
  selector.Clear();
  for (const auto& [text, data] : entries) selector.Append(text, data);
  selector.Select(entry);
  m_bSuppressSelector = false;
}

// A modal window goes straight to the base. A modeless one applies only while its view has a
// window.
void CLarkPropertyDlg::ApplyChanges() {
  if (m_bModal) return CLarkPropEditDlg::ApplyChanges();
  if (!m_pOwner || !m_pOwner->HasWindow()) return;
  // Sent, not posted: a posted message would arrive after the values below had been applied, too
  // late for an undo step.
  m_pOwner->SendViewMessage(ILarkPropertyOwner::kMsgTakeUndoStep, 0, 0);
  bool renamed = false;
  CPropOb* item = GetCurrentItem();
  if (item && (GetCurrentLabelId() == kLabelObjectName || GetCurrentLabelId() == kLabelFormName)) {
    // The member's own value tells whether the name really changes; the edited value stays.
    const std::string edited = item->GetValueText();
    // Refresh must run before the base applies the edit, because afterwards the member and the
    // edited value no longer differ.
    renamed = item->Refresh();
    item->SetValueText(edited);
  }
  CLarkPropEditDlg::ApplyChanges();
  if (renamed) RenameSelectorEntry();
  RefreshRows();
}

// With an editor open, this only puts the old text back in an edit box and moves the focus to the
// list; the window stays. Otherwise a docked window stays too, a modal one cancels through the
// base, and a floating one writes its items before it ends.
void CLarkPropertyDlg::CancelChanges() {
  if (m_nActiveEditor != 0) {
    if (GetCurrentItem() && GetCurrentItem()->m_nControlId == kLarkEditBox) {
      m_bSuppressChange = true;
      m_windowControls.SetEditorText(kLarkEditBox, m_strValueText);
      m_bSuppressChange = false;
    }
    m_windowControls.FocusList();
    return;
  }
  if (IsDocked()) return;
  m_windowControls.FocusList();
  if (m_bModal)
    CLarkPropEditDlg::CancelChanges();
  else
    WriteAll();
  if (m_pOwner) m_pOwner->PostViewMessage(ILarkPropertyOwner::kMsgDone, 0, 0);
  m_windowControls.EndDialog(kEndCancel);
}

void CLarkPropertyDlg::OnFontApply(const LarkLogFont& shown) {
  // The cast gives null both for no current item and for one of another type, so one test covers
  // both.
  auto* font = dynamic_cast<CPropMember<CLarkFont>*>(GetCurrentItem());
  if (!font || font->m_nKind != kLarkPropFont) return;
  font->m_value.m_logFont = shown;
  if (SelectItem(true)) ApplyChanges();
}

void CLarkPropertyDlg::OnOK() {
  if (m_bKeepOpen || IsDocked()) {
    m_windowControls.FocusList();
    return;
  }
  WriteAll();
  if (m_pOwner) m_pOwner->PostViewMessage(ILarkPropertyOwner::kMsgDone, 0, 0);
  m_windowControls.EndDialog(kEndOK);
}

// Clearing the flag lets OnOK end the window; a docked one still stays open.
void CLarkPropertyDlg::OnClose() {
  m_bKeepOpen = false;
  OnOK();
}

bool CLarkPropertyDlg::IsCommandEnabled(PVUInt32 id) const {
  switch (id) {
    case kCmdMultiCheck:
      return GetCurrentItem() && !GetCurrentItem()->m_bReadOnly && IsUndetermined(RowToItem(GetCurrentRow()));
    case kCmdStoreDefaults:
      return m_pObject != nullptr;
    case kCmdDeleteDefaults:
      return m_pObject && m_pObject->SerializeDefaults(CLarkOb::kDefaultsExist);
    case kCmdDelete:
      return m_pObject || m_pSelection;
    default:
      return true;
  }
}

void CLarkPropertyDlg::OnCommand(PVUInt32 id) {
  switch (id) {
    case kCmdDelete:
      if (m_bModal) {
        RevertApplied();
        // The command id becomes the dialog result, which tells a deletion apart from kEndOK (1)
        // and kEndCancel (2).
        m_windowControls.EndDialog(int(kCmdDelete));
      } else if (m_pOwner) {
        m_pOwner->PostViewCommand(ILarkPropertyOwner::kCmdDeleteSelection);
      }
      break;
    case kCmdStoreDefaults:
      // The pending value is committed first; if it is refused, nothing is applied or rebuilt.
      if (SelectItem(true)) ApplyAndRebuild();
      break;
    case kCmdDeleteDefaults:
      if (m_pObject) m_pObject->SerializeDefaults(CLarkOb::kDefaultsDelete);
      break;
    case kCmdSortByName:
      // The order is shared by all property windows, but only this one is filled again now.
      CLarkPropListModel::SortByName() = !CLarkPropListModel::SortByName();
      FillList();
      break;
    case kCmdMultiCheck:
      OnMultiCheckClicked(m_bMultiCheck);
      break;
    default:
      break;
  }
}

void CLarkPropertyDlg::HideDocked() {
  m_bHidden = true;
  Empty();
}

// Hides the editor directly because CloseEditor would call ApplyChanges and write to objects that
// are about to be replaced.
void CLarkPropertyDlg::DropPendingEdits() {
  if (m_nActiveEditor != 0) {
    m_windowControls.HideEditor(m_nActiveEditor);
    m_nActiveEditor = 0;
    m_nEditorRow = -1;
  }
  Empty();
}

void CLarkPropertyDlg::Empty() {
  // The modal window's lists are its caller's.
  if (m_bModal)
    Reset(nullptr);
  else
    FreeLists();
  // The lists are let go first, so FillList takes its branch for no list and clears the rows.
  FillList();
  m_windowControls.Selector().Clear();
  m_windowControls.EnableSelector(false);
  m_windowControls.SetMultiCheck(m_bMultiCheck, false);
}

void CLarkPropertyDlg::OnMoved(PVInt32 clientLeft, LarkPoint windowPosition) {
  // A move that reports a left edge of 0 or less is ignored, so the last stored position is kept.
  if (clientLeft > 0) LarkGetSettings()->m_ptPropertyWindow = windowPosition;
}
