#pragma once

#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/wx/larkwxnsflexdialog.h"

// A resizable dialog of the forms toolkit that opens at the size the user
// last gave a dialog of its template id. It reports its size events to the
// remembered size; its anchors or its sizer move its controls.
class CLarkFlexDialog : public CNSFlexDialog {
public:
  CLarkFlexDialog(wxWindow* parent, PVUInt32 templateId, const wxString& title);

  // After the controls are made and laid out: the remembered size, when there is one.
  void ApplySavedSize();
  const CLarkFlexDialogSize& GetRememberedSize() const { return m_size; }

private:
  void OnSize(wxSizeEvent& event);

  CLarkFlexDialogSize m_size;
  wxSize m_lastClient;
};
