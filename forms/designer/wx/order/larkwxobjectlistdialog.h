#pragma once

#include "forms/designer/order/larkobjectlistdlg.h"
#include "forms/framework/wx/larkwxflexdialog.h"

class wxTextCtrl;
class wxVListBox;

// The object list dialog's window over its logic: the owner-drawn list of
// the objects (controls with their tab numbers, the others in blue, each
// with its kind's name at the right) whose entries drag within their run,
// the name edit, the move, properties and delete buttons, OK and Cancel.
// Resizable: the list and the edit grow, the buttons follow the right edge.
class LarkWxObjectListDialog : public CLarkFlexDialog {
public:
  LarkWxObjectListDialog(wxWindow* parent, LarkObjectListDlg& logic);

  wxVListBox& List();
  wxTextCtrl& NameEdit() { return *m_pName; }

private:
  class ObjectList;
  bool OnApply(PVUInt32 applyData) override;
  void OnCancel(wxCommandEvent& event);
  void OnCommand(wxCommandEvent& event);
  // The list, the edit and the buttons show the logic's state again.
  void ShowState();

  LarkObjectListDlg& m_logic;
  ObjectList* m_pList;
  wxTextCtrl* m_pName;
};

// The object list command of the design views opens this window.
void LarkWxInstallObjectListDialog();
