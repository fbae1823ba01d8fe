/*
 * Lets property items work with a wxWidgets choice or combo box through one interface, with each
 * entry's number in a vector under the same index.
 */
#include "forms/designer/wx/properties/larkwxcomboadapter.h"

#include <wx/ctrlsub.h>
#include <wx/textentry.h>

void LarkWxComboAdapter::Clear() {
  m_entries.Clear();
  m_data.clear();
}

void LarkWxComboAdapter::Append(const std::string& text, PVInt32 data) {
  m_entries.Append(wxString::FromUTF8(text));
  m_data.push_back(data);
}

int LarkWxComboAdapter::GetCount() const { return int(m_entries.GetCount()); }

std::string LarkWxComboAdapter::GetString(int index) const {
  // An index out of range, such as the -1 of no selection, gives an empty string.
  return index >= 0 && index < GetCount() ? m_entries.GetString(unsigned(index)).utf8_string() : std::string();
}

PVInt32 LarkWxComboAdapter::GetData(int index) const {
  return index >= 0 && std::size_t(index) < m_data.size() ? m_data[std::size_t(index)] : 0;
}

int LarkWxComboAdapter::GetSelection() const { return m_entries.GetSelection(); }

void LarkWxComboAdapter::Select(int index) { m_entries.SetSelection(index); }

// Without a text field the selected entry is the text.
std::string LarkWxComboAdapter::GetText() const { return m_pText ? m_pText->GetValue().utf8_string() : GetString(GetSelection()); }

void LarkWxComboAdapter::SetText(const std::string& text) {
  // ChangeValue sends no text event, so filling the box does not look like typing.
  if (m_pText) m_pText->ChangeValue(wxString::FromUTF8(text));
}
