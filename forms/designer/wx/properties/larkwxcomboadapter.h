#pragma once

#include "forms/framework/larkpropitems.h"

#include <vector>

class wxItemContainer;
class wxTextEntry;

// A toolkit choice or combo box as the property items fill and read it;
// the item data are kept beside the entries.
class LarkWxComboAdapter : public ILarkComboBox {
public:
  LarkWxComboAdapter(wxItemContainer& entries, wxTextEntry* text) : m_entries(entries), m_pText(text) {}
  void Clear() override;
  void Append(const std::string& text, PVInt32 data) override;
  int GetCount() const override;
  std::string GetString(int index) const override;
  PVInt32 GetData(int index) const override;
  int GetSelection() const override;
  void Select(int index) override;
  std::string GetText() const override;
  void SetText(const std::string& text) override;

private:
  wxItemContainer& m_entries;
  wxTextEntry* m_pText;
  std::vector<PVInt32> m_data;
};
