#pragma once

#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/lists/larklistfmtdlg.h"

#include <string>
#include <string_view>

// The logic of the choice dialog (template 27919) over a property item's
// list: the choices in order, the selected choice's text and value.
class CChoiceFmtDlg : public CLarkListFmtDlg<CChoiceItem> {
public:
  static constexpr PVUInt32 kTemplate = 27919;
  static constexpr PVUInt32 kText = 27669;
  static constexpr PVUInt32 kValue = 27670;
  // "Please enter an integer between %1 and %2."
  static constexpr PVUInt32 kMsgIntegerRange = 63565;

  explicit CChoiceFmtDlg(CChoiceFmt& edited);

  const std::string& GetText() const { return m_strText; }
  // The value as the edit shows it, unsigned decimal.
  const std::string& GetValueText() const { return m_strValue; }
  bool HasChoice() const { return Selected() != nullptr; }
  PVUInt32 GetFailure() const { return m_nFailure; }

  // Each change of the text, and leaving the value, saves and loads.
  void SetText(std::string_view text);
  void SetValueText(std::string_view value) { m_strValue = value; }
  bool LeaveValue();

  bool OnOK();
  void OnCancel() { m_edited = m_working; }

protected:
  CChoiceItem NewItem() override;
  bool UpdateItem(bool save) override;

private:
  CChoiceFmt& m_edited;
  CChoiceFmt m_working;
  std::string m_strText;
  std::string m_strValue;
  PVUInt32 m_nFailure = 0;
};

// The unsigned decimal number of 32 bits the text holds (blanks around it allowed); none otherwise.
bool LarkParseUnsigned(std::string_view text, PVUInt32& out);
