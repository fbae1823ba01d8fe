/*
 * Moves the value of the selected property row between its item and the in-place editor. Loading a
 * row copies the item into holder members (m_nInteger, m_dNumber, m_strText, m_nColor) and then
 * fills the editor; committing runs the other way, with validation before anything reaches the
 * item. SelectItem drives both directions, and the push-button dialogs and the colour popup end in
 * the same commit. With a multiple selection a commit also copies the value to the matching item
 * of the other lists.
 */
#include "forms/designer/properties/larkpropeditdlg.h"

#include "forms/designer/properties/larkpropcontrols.h"
#include "forms/designer/properties/larkpropnumbers.h"
#include "forms/framework/larkob.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

using IntegerItem = CPropNumber<PVInt32>;
using DoubleItem = CPropNumber<double>;
using TextItem = CPropMember<std::string>;

std::u16string message(PVUInt32 id, std::initializer_list<std::u16string> inserts = {}) {
  const std::u16string_view text = pvResourceString(PVUInt16(id)).value_or(u"");
  std::vector<PVFormatArg> args;
  for (const std::u16string& insert : inserts) args.emplace_back(insert);
  std::u16string out;
  pvFormatInserts(out, text, args);
  return out;
}

std::u16string decimal(long long value) { return pvFromUtf8(std::to_string(value)); }

// These kinds share the m_strText holder. LoadHolders and StoreHolders test the kind as well as
// the type, so a string item of another kind neither fills the holder nor is overwritten by it.
bool isTextKind(PVInt32 kind) { return kind == kLarkPropText || kind == kLarkPropFile || kind == kLarkPropEditCombo; }

// The item data of the combo's selected entry, entry 0's when none is selected.
std::optional<PVInt32> selectedData(const ILarkComboBox* combo) {
  // An empty combo gives no value, and StoreHolders then leaves the item as it is.
  if (!combo || combo->GetCount() == 0) return std::nullopt;
  return combo->GetData(std::max(combo->GetSelection(), 0));
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

PVUInt32 CLarkPropEditDlg::GetCurrentLabelId() const { return m_pCurrentItem ? m_pCurrentItem->m_nPropId : 0; }

PVInt32 CLarkPropEditDlg::GetCurrentDispId() const { return m_pCurrentItem ? m_pCurrentItem->GetDispID() : -1; }

// The message box comes first and the focus second, so the user returns to the editor holding the
// refused text.
void CLarkPropEditDlg::Refuse(const std::u16string& text, bool warning) {
  pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | (warning ? pvmb::kIconWarning : 0));
  if (m_pCurrentItem) m_controls.FocusEditor(m_pCurrentItem->m_nControlId);
}

// Saving changes m_nInteger only after the text has passed; a refusal keeps the old holder and
// reports false to SelectItem.
bool CLarkPropEditDlg::ExchangeInteger(bool save) {
  auto* item = dynamic_cast<IntegerItem*>(m_pCurrentItem);
  if (!save) {
    m_controls.SetEditorText(m_pCurrentItem->m_nControlId, std::to_string(m_nInteger));
    return true;
  }
  const std::optional<long long> value = LarkParsePropInteger(m_controls.GetEditorText(m_pCurrentItem->m_nControlId));
  // The comma expression shows the message and then returns false.
  if (!value) return Refuse(message(kMsgEnterInteger), false), false;
  // Tested before the cast in the next condition. Otherwise 4294967297 would be cut to 1 and pass
  // a range of 0 to 10.
  const bool fits = *value >= INT32_MIN && *value <= INT32_MAX;
  if (item && m_pCurrentItem->m_bValidate && (!fits || !item->IsInRange(PVInt32(*value)))) {
    Refuse(message(kMsgIntegerRange, {decimal(item->m_min), decimal(item->m_max)}), true);
    return false;
  }
  // Reached with a number too large for 32 bits when the item does not validate or is no integer
  // item. There are no limits to quote then, so the plain message is used.
  if (!fits) return Refuse(message(kMsgEnterInteger), false), false;
  m_nInteger = *value;
  return true;
}

bool CLarkPropEditDlg::ExchangeDouble(bool save) {
  auto* item = dynamic_cast<DoubleItem*>(m_pCurrentItem);
  if (!save) {
    m_controls.SetEditorText(m_pCurrentItem->m_nControlId, LarkFormatPropDouble(m_dNumber));
    return true;
  }
  const std::optional<double> value = LarkParsePropDouble(m_controls.GetEditorText(m_pCurrentItem->m_nControlId));
  if (!value) return Refuse(message(kMsgEnterNumber), false), false;
  // The limits bind only items that ask for validation; for others a parsed number is enough.
  if (item && m_pCurrentItem->m_bValidate && !item->IsInRange(*value)) {
    Refuse(message(kMsgNumberRange, {pvFromUtf8(LarkFormatPropDouble(item->m_min)),
                                     pvFromUtf8(LarkFormatPropDouble(item->m_max))}),
           true);
    return false;
  }
  m_dNumber = *value;
  return true;
}

bool CLarkPropEditDlg::ExchangeText(bool save) {
  const auto* limited = dynamic_cast<const CPropStr*>(m_pCurrentItem);
  // Zero stands for no limit, both for items of another type and for a CPropStr whose maximum is
  // 0.
  const std::size_t maxLength = limited ? limited->m_nMaxLength : 0;
  const PVUInt32 editor = m_pCurrentItem->m_nControlId;
  if (!save) {
    m_controls.SetEditorText(editor, m_strText);
    if (m_pCurrentItem->m_bValidate && maxLength > 0) m_controls.SetTextLimit(maxLength);
    return true;
  }
  std::string text = m_controls.GetEditorText(editor);
  if (m_pCurrentItem->m_bValidate) {
    // The length is counted in chars of the std::string, so a character encoded in several bytes
    // counts several times.
    if (maxLength > 0 && text.size() > maxLength) {
      Refuse(message(kMsgTextLength, {decimal(static_cast<long long>(maxLength))}), true);
      return false;
    }
    // The item's own check runs after the length check. On refusal only the focus is set here,
    // with no message from this method.
    if (!m_pCurrentItem->Validate(text)) {
      m_controls.FocusEditor(editor);
      return false;
    }
  }
  m_strText = std::move(text);
  return true;
}

// Returns true when there is nothing to exchange. Choice, colour and file rows land in the default
// branch: their values travel through LoadHolders and StoreHolders or a dialog, not through editor
// text.
bool CLarkPropEditDlg::DoDataExchange(bool save) {
  if (!m_pCurrentItem) return true;
  switch (m_pCurrentItem->m_nKind) {
    case kLarkPropInt:
    case kLarkPropLong:
      return ExchangeInteger(save);
    case kLarkPropDouble:
      return ExchangeDouble(save);
    case kLarkPropText:
      return ExchangeText(save);
    case kLarkPropEditCombo:
      if (save) {
        m_strText = m_controls.GetEditorText(kLarkEditCombo);
      } else if (ILarkComboBox* combo = m_controls.GetCombo(m_pCurrentItem->m_nControlId)) {
        // Loading an edit combo lets the item fill the list itself instead of going through
        // m_strText.
        if (const auto* item = dynamic_cast<const CPropEditCombo*>(m_pCurrentItem)) item->FillCombo(*combo);
      }
      return true;
    default:
      return true;
  }
}

// The casts are independent tests, not alternatives, so a colour item held as an integer fills
// m_nInteger as well as m_nColor. Needs a current item.
void CLarkPropEditDlg::LoadHolders() {
  CPropOb& item = *m_pCurrentItem;
  if (auto* integer = dynamic_cast<IntegerItem*>(&item)) m_nInteger = integer->m_value;
  if (auto* number = dynamic_cast<DoubleItem*>(&item)) m_dNumber = number->m_value;
  if (auto* text = dynamic_cast<TextItem*>(&item); text && isTextKind(item.m_nKind)) m_strText = text->m_value;
  if (item.m_nKind == kLarkPropColor) {
    auto* colour = dynamic_cast<IntegerItem*>(&item);
    m_nColor = colour ? colour->m_value : 0;
    if (ILarkComboBox* combo = item.m_nControlId == kLarkColorCombo ? m_controls.GetCombo(kLarkColorCombo) : nullptr) {
      // The loop does not stop at a match, so if two entries carry the same colour the later one
      // ends up selected.
      for (int entry = 0; entry < combo->GetCount(); ++entry)
        if (combo->GetData(entry) == m_nColor) combo->Select(entry);
    }
  }
  if (item.m_nKind == kLarkPropChoice) {
    const auto* choice = dynamic_cast<const CPropCombo*>(&item);
    if (ILarkComboBox* combo = m_controls.GetCombo(item.m_nControlId); choice && combo) choice->FillCombo(*combo);
  }
}

// Runs only after DoDataExchange(true) has accepted the editor's content, so the holders are valid
// for the item's kind. The kind is tested before the type because choice and colour items are also
// stored as integers but take their value from elsewhere.
void CLarkPropEditDlg::StoreHolders() {
  CPropOb& item = *m_pCurrentItem;
  switch (item.m_nKind) {
    case kLarkPropInt:
    case kLarkPropLong:
      // The narrowing keeps the number, since ExchangeInteger refuses anything outside 32 bits.
      if (auto* integer = dynamic_cast<IntegerItem*>(&item)) integer->m_value = PVInt32(m_nInteger);
      break;
    case kLarkPropDouble:
      if (auto* number = dynamic_cast<DoubleItem*>(&item)) number->m_value = m_dNumber;
      break;
    case kLarkPropChoice:
      if (auto* choice = dynamic_cast<IntegerItem*>(&item))
        if (const auto data = selectedData(m_controls.GetCombo(item.m_nControlId))) choice->m_value = *data;
      break;
    case kLarkPropColor:
      if (auto* colour = dynamic_cast<IntegerItem*>(&item)) {
        // With the colour combo the selected entry decides; with any other control it is m_nColor,
        // which OnColorNotify has set.
        const auto data = item.m_nControlId == kLarkColorCombo ? selectedData(m_controls.GetCombo(kLarkColorCombo))
                                                               : std::optional<PVInt32>(m_nColor);
        if (data) colour->m_value = *data;
      }
      break;
    default:
      if (auto* text = dynamic_cast<TextItem*>(&item); text && isTextKind(item.m_nKind)) text->m_value = m_strText;
      break;
  }
}

// Takes the value already stored in the current item. A single list only needs that item's
// OnChanged; a selection needs the value copied to the other lists first.
void CLarkPropEditDlg::CommitToLists() {
  if (!m_pListArray) {
    m_pCurrentItem->OnChanged();
    return;
  }
  const auto index = static_cast<std::size_t>(RowToItem(m_nCurrentRow));
  // m_pList is skipped because it holds the source item. Lists too short for the index are passed
  // over.
  for (const auto& list : *m_pListArray)
    if (list.get() != m_pList && index < list->size()) (*list)[index]->CopyValue(*m_pCurrentItem);
  // A separate pass, so the copies are complete before the first OnChanged runs; this one includes
  // m_pList.
  for (const auto& list : *m_pListArray)
    if (index < list->size()) (*list)[index]->OnChanged();
}

// A commit without a current row succeeds, which lets OnOK go on when nothing is selected. A load
// returns false when no item can be shown.
bool CLarkPropEditDlg::SelectItem(bool commit) {
  if (commit) {
    if (m_nCurrentRow < 0 || !m_pCurrentItem) return true;
    if (!DoDataExchange(true)) {
      // The list may already show another row, so the selection is put back on the row whose value
      // was refused.
      m_controls.SelectRow(m_nCurrentRow);
      return false;
    }
    StoreHolders();
    CommitToLists();
    return true;
  }
  // Called while m_nCurrentRow and m_pCurrentItem still describe the row being left.
  if (m_nCurrentRow >= 0) BeforeRowChange();
  m_nCurrentRow = m_controls.GetSelectedRow();
  // Cleared before the checks, so a load that returns early leaves no item from the previous row
  // behind.
  m_pCurrentItem = nullptr;
  if (m_nCurrentRow < 0 || !m_pList) return false;
  const int index = RowToItem(m_nCurrentRow);
  if (index < 0 || std::size_t(index) >= m_pList->size()) return false;
  m_pCurrentItem = (*m_pList)[std::size_t(index)].get();
  // The holders must be filled before the closing exchange, which writes them into the editor.
  LoadHolders();
  AfterRowChange();
  return DoDataExchange(false);
}

// Sets the flag by item index, not by row. These flags are what WriteItems passes to ApplyMulti
// for a selection.
void CLarkPropEditDlg::MarkChanged() {
  const int index = RowToItem(m_nCurrentRow);
  if (m_pChanged && index >= 0 && std::size_t(index) < m_pChanged->size()) (*m_pChanged)[std::size_t(index)] = 1;
}

// After the normal apply, reads back the rectangle the object really has and corrects the position
// items. If left was entered as 5 but the object reports 8, the item becomes 8, is applied again
// and its row is redrawn. Selections and forms have no m_pObject and stop after the base call.
void CLarkPropEditDlg::ApplyChanges() {
  CLarkPropBaseDlg::ApplyChanges();
  if (!m_pObject || !m_pList) return;
  LarkRect rect;
  if (!m_pObject->GetRect(rect)) return;
  for (const auto& item : *m_pList) {
    auto* position = dynamic_cast<IntegerItem*>(item.get());
    if (!position) continue;
    PVInt32 real = 0;
    switch (item->m_nPropId) {
      case kLabelLeft: real = rect.left; break;
      case kLabelRight: real = rect.right; break;
      case kLabelTop: real = rect.top; break;
      case kLabelBottom: real = rect.bottom; break;
      default: continue;
    }
    // Items that already agree are neither applied again nor redrawn.
    if (position->m_value == real) continue;
    position->m_value = real;
    position->Apply();
    InvalidateRow(*item);
  }
}

// The commit comes first, so a value still in the editor is part of what WriteAll writes, and a
// refused one keeps the dialog open with nothing written.
bool CLarkPropEditDlg::OnOK() {
  if (!SelectItem(true)) return false;
  WriteAll();
  return true;
}

void CLarkPropEditDlg::OnColorNotify(PVUInt32 senderId, PVUInt32 code, PVInt32 colour) {
  if (senderId != kColorPopupId || (code != kNotifySelect && code != kNotifySelectDefault)) return;
  // Choosing the colour already held neither commits nor applies anything.
  if (colour == m_nColor) return;
  // Must be set before the commit, because StoreHolders reads the colour from here.
  m_nColor = colour;
  SelectItem(true);
  ApplyChanges();
}

void CLarkPropEditDlg::EditFile() {
  const auto* file = dynamic_cast<const CPropFile*>(m_pCurrentItem);
  std::string filter = file ? std::string(pvToUtf8(pvResourceString(PVUInt16(file->m_nFilterId)).value_or(u""))) : "";
  // Used when the item is no file item or its own filter string is missing or empty.
  if (filter.empty()) filter = pvToUtf8(pvResourceString(kDefaultFileFilter).value_or(u""));
  const LarkPropFileChoice choice = m_editors.ChooseFile(m_strText, filter);
  if (choice.chosen)
    m_strText = lowerCase(choice.relativePath);
  else if (choice.none)
    m_strText.clear();
  else
    return;
  // A file row has no editor text to exchange, so the commit stores m_strText just as it was set
  // above. A dismissed dialog has returned before this point.
  SelectItem(true);
}

void CLarkPropEditDlg::EditCurrent() {
  if (!m_pCurrentItem) return;
  CPropOb& item = *m_pCurrentItem;
  switch (item.m_nKind) {
    case kLarkPropColor: {
      CLarkBaseOb* target = GetTarget();
      // Returns without committing: the popup reports its choice later, through OnColorNotify.
      m_editors.OpenColorPopup({m_buttonCell.left, m_buttonCell.top}, m_nColor,
                               target ? target->GetCustomColors() : nullptr);
      return;
    }
    case kLarkPropFont:
      if (auto* font = dynamic_cast<CPropMember<CLarkFont>*>(&item)) m_editors.EditFont(font->m_value);
      SelectItem(true);
      return;
    case kLarkPropFile:
      EditFile();
      return;
    case kLarkPropEvent:
      if (m_editors.EditBinding(item)) SelectItem(true);
      return;
    case kLarkPropBitmap:
    case kLarkPropLocals:
    case kLarkPropChoiceList:
    case kLarkPropAnchors:
    case kLarkPropLayers:
      // The dialog has already changed the item in place, and StoreHolders has nothing to store
      // for these kinds. The commit is still needed to copy the value to the rest of a selection
      // and to call OnChanged.
      if (m_editors.EditInDialog(item)) SelectItem(true);
      return;
    default:
      return;
  }
}
