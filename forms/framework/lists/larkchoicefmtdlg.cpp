/*
 * Edits a choice list through text fields that mirror the selected entry. The constructor empties
 * the edited list, so OnOK or OnCancel must run to fill it again. UpdateItem saves or loads the
 * fields, and a value that does not parse blocks saving and OK.
 */
#include "forms/framework/lists/larkchoicefmtdlg.h"

#include "forms/framework/larkstrings.h"

#include <charconv>

bool LarkParseUnsigned(std::string_view text, PVUInt32& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the text: "12a" is refused although out is then 12, and 4294967296
  // overflows.
  return error == std::errc{} && end == text.data() + text.size();
}

CChoiceFmtDlg::CChoiceFmtDlg(CChoiceFmt& edited) : m_edited(edited), m_working(edited) {
  for (const CChoiceItem& item : edited.m_items) m_entries.emplace_back(item);
  edited.m_items.clear();
  m_nSelected = m_entries.empty() ? -1 : 0;
  UpdateItem(false);
}

void CChoiceFmtDlg::SetText(std::string_view text) {
  m_strText = text;
  if (UpdateItem(true)) UpdateItem(false);
}

bool CChoiceFmtDlg::LeaveValue() {
  if (!UpdateItem(true)) return false;
  UpdateItem(false);
  return true;
}

bool CChoiceFmtDlg::OnOK() {
  if (!UpdateItem(true)) return false;
  m_edited.m_items = TakeItems();
  return true;
}

// The new value is the number of entries at the call, so with three entries it is 3.
CChoiceItem CChoiceFmtDlg::NewItem() { return {LarkString(kLarkStrNone), PVUInt32(m_entries.size())}; }

bool CChoiceFmtDlg::UpdateItem(bool save) {
  CChoiceItem* item = Selected();
  if (save) {
    m_nFailure = 0;
    if (!item) return true;
    PVUInt32 value = 0;
    // Parsed before anything is written, so a bad value keeps the text from being saved too.
    if (!LarkParseUnsigned(m_strValue, value)) {
      m_nFailure = kMsgIntegerRange;
      return false;
    }
    item->m_strText = m_strText;
    item->m_nValue = value;
    return true;
  }
  m_strText = item ? item->m_strText : std::string();
  m_strValue = std::to_string(item ? item->m_nValue : 0);
  return true;
}
