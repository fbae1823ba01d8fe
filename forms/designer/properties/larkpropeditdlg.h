#pragma once

#include "forms/designer/properties/larkpropbasedlg.h"
#include "forms/framework/larkgeometry.h"

#include <string>

class ILarkPropControls;
class ILarkPropEditors;

// The current item of the property dialog: its value loaded into its
// editor, validated and committed back, and the dialog editors of the kinds.
class CLarkPropEditDlg : public CLarkPropBaseDlg {
public:
  static constexpr PVUInt32 kColorPopupId = 9989;
  static constexpr PVUInt32 kNotifySelect = 1978;         // a colour chosen
  static constexpr PVUInt32 kNotifySelectDefault = 1980;  // the automatic colour chosen
  static constexpr PVUInt32 kFileDialogTitle = 26630;
  static constexpr PVUInt32 kDefaultFileFilter = 26641;
  // The texts of the value exchange.
  static constexpr PVUInt32 kMsgEnterInteger = 63960;
  static constexpr PVUInt32 kMsgEnterNumber = 63961;
  static constexpr PVUInt32 kMsgIntegerRange = 63565;
  static constexpr PVUInt32 kMsgNumberRange = 63962;
  static constexpr PVUInt32 kMsgTextLength = 61716;

  CLarkPropEditDlg(ILarkPropControls& controls, ILarkPropEditors& editors)
      : m_controls(controls), m_editors(editors) {}

  bool SelectItem(bool commit) override;
  PVUInt32 GetCurrentLabelId() const override;
  PVInt32 GetCurrentDispId() const override;
  void ApplyChanges() override;

  // The item index of a row.
  virtual int RowToItem(int row) const { return row; }
  // The current property becomes edited (its change flag 1).
  void MarkChanged();
  // The push button of the current row: the dialog editor of its kind.
  virtual void EditCurrent();
  // A notification of the colour popup: a colour that differs is committed and applied.
  void OnColorNotify(PVUInt32 senderId, PVUInt32 code, PVInt32 colour);
  // OK: commit, write and end; false when the value was refused.
  bool OnOK();
  void OnCancel() { CancelChanges(); }

  int GetCurrentRow() const { return m_nCurrentRow; }
  CPropOb* GetCurrentItem() const { return m_pCurrentItem; }
  // The value cell whose push button was pressed, in the window's client coordinates.
  void SetButtonCell(const LarkRect& cell) { m_buttonCell = cell; }

protected:
  // Around a change of the current row; nothing here.
  virtual void BeforeRowChange() {}
  virtual void AfterRowChange() {}
  // The editor's text into the holders (save) or the holders into it; false when refused.
  bool DoDataExchange(bool save);
  ILarkPropControls& Controls() const { return m_controls; }

private:
  bool ExchangeInteger(bool save);
  bool ExchangeDouble(bool save);
  bool ExchangeText(bool save);
  void LoadHolders();
  void StoreHolders();
  void Refuse(const std::u16string& text, bool warning);
  void EditFile();
  void CommitToLists();

  ILarkPropControls& m_controls;
  ILarkPropEditors& m_editors;
  long long m_nInteger = 0;  // kinds 0, 1
  double m_dNumber = 0;      // kind 2
  std::string m_strText;     // kinds 3, 7, 17
  PVInt32 m_nColor = 0;      // kind 5
  int m_nCurrentRow = -1;
  CPropOb* m_pCurrentItem = nullptr;
  LarkRect m_buttonCell;
};
