#pragma once

#include "panes/tables/pvtabledialogpanes.h"
#include "panes/wx/pvwxtabledialog.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

// Dialog 368: the rows, columns, width, border, spacing, padding and
// background colour of a new HTML table, with its head and foot.
class PVWxInsertHtmlTableDialog : public PVWxTableDialog {
public:
  PVWxInsertHtmlTableDialog(wxWindow* parent, PVInsertHtmlTablePane& pane);

  void ShowValues() override;

private:
  void TakeValues() override;
  void Action() override;
  void ChooseColour();

  PVInsertHtmlTablePane& pane_;
  wxSpinCtrl* rows_;
  wxSpinCtrl* columns_;
  wxTextCtrl* width_;
  wxRadioButton* percent_;
  wxRadioButton* pixels_;
  wxRadioButton* withBorder_;
  wxRadioButton* noBorder_;
  wxTextCtrl* border_;
  wxTextCtrl* spacing_;
  wxTextCtrl* padding_;
  wxTextCtrl* background_;
  wxButton* colour_;
  wxCheckBox* head_;
  wxCheckBox* foot_;
};

// The Insert CALS Table dialog: the table element (700), rows (301) and
// columns (302), a head (1101) and a foot (1102).
class PVWxInsertCalsTableDialog : public PVWxTableDialog {
public:
  PVWxInsertCalsTableDialog(wxWindow* parent, PVInsertCalsTablePane& pane);

  void ShowValues() override;

private:
  void TakeValues() override;
  void Action() override;

  PVInsertCalsTablePane& pane_;
  wxChoice* element_;
  wxTextCtrl* rows_;
  wxTextCtrl* columns_;
  wxCheckBox* head_;
  wxCheckBox* foot_;
};
