#pragma once

#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/wx/larkwxflexdialog.h"

class CLarkPropertyDlg;
class CLarkWxPropertyPanel;
class ILarkPropertyOwner;

// The property window as a dialog of its own (template 27930): modal, or
// floating beside the design view; it opens at the size last given to it,
// beside its object, with OK and Cancel under the rows. Docked in the
// designer's pane the panel is used without it.
class CLarkWxPropertyDialog : public CLarkFlexDialog {
public:
  CLarkWxPropertyDialog(wxWindow* parent, ILarkPropertyOwner* owner, const LarkPropertyDlgMaker& maker = nullptr);
  CLarkWxPropertyPanel& Panel() { return *m_pPanel; }
  CLarkPropertyDlg& Dialog();
  // After the window is targeted: the remembered size, the place beside the object, the rows.
  void Open();
  // Opens and runs the modal window: wxID_OK, wxID_CANCEL or the Delete command (27675).
  int RunModal();

private:
  void PlaceNearObject();

  CLarkWxPropertyPanel* m_pPanel;
};
