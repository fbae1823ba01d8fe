#pragma once

#include "panes/tables/pvtabledialogpanes.h"
#include "panes/wx/pvwxtabledialog.h"

#include <array>

class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;

// Dialogs 366, 365 and 367: the four options of Insert Rows or Columns,
// Move Row or Column and Merge Cells, with the count of Insert.
class PVWxTableOptionDialog : public PVWxTableDialog {
public:
  PVWxTableOptionDialog(wxWindow* parent, PVTableOptionPane& pane);

  void ShowValues() override;

private:
  void TakeValues() override;
  void Action() override;

  PVTableOptionPane& pane_;
  std::array<wxRadioButton*, 4> options_{};
  wxStaticText* countLabel_ = nullptr;
  wxSpinCtrl* count_ = nullptr;
};
