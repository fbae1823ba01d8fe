#pragma once

#include "panes/tables/pvinserttabledialog.h"
#include "panes/tables/pvtableoptiondialog.h"
#include "panes/tables/pvtablepane.h"

// The table dialogs as panes: Insert Rows or Columns (21), Move Row or
// Column (20), Merge Cells (22), Insert Table for HTML (27) and for CALS
// tables (18). Each follows the table at the caret while it is shown.
class PVTableOptionPane : public PVTablePane {
public:
  PVTableOptionPane(int paneType, Dispatch dispatch, ActiveEditor activeEditor)
      : PVTablePane(dispatch, std::move(activeEditor)), dialog_(PVTableOptionDialog::KindOfPane(paneType), dispatch) {}

  PVTableOptionDialog& GetDialog() { return dialog_; }
  bool Update() override;
  bool Apply() { return dialog_.Apply(Editor()); }

private:
  PVTableOptionDialog dialog_;
};

class PVInsertHtmlTablePane : public PVTablePane {
public:
  static constexpr int kPaneType = 27;
  PVInsertHtmlTablePane(Dispatch dispatch, ActiveEditor activeEditor)
      : PVTablePane(dispatch, std::move(activeEditor)), dialog_(dispatch) {}

  PVInsertHtmlTableDialog& GetDialog() { return dialog_; }
  bool Update() override;
  bool Apply() { return dialog_.Apply(Editor()); }

private:
  PVInsertHtmlTableDialog dialog_;
};

class PVInsertCalsTablePane : public PVTablePane {
public:
  static constexpr int kPaneType = 18;
  PVInsertCalsTablePane(Dispatch dispatch, ActiveEditor activeEditor)
      : PVTablePane(dispatch, std::move(activeEditor)), dialog_(dispatch) {}

  PVInsertCalsTableDialog& GetDialog() { return dialog_; }
  bool Update() override;
  bool Apply() { return dialog_.Apply(Editor()); }

private:
  PVInsertCalsTableDialog dialog_;
};
