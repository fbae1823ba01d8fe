// The object list command of the design view: the dialog runs inside one
// undo step, and Cancel puts back every move, rename and deletion made in it.
#include "forms/designer/order/larkobjectlistdlg.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larkundostep.h"

bool CLarkView::EditObjectOrder() {
  LarkObjectListDlg dialog(*this);
  dialog.Open();
  return LarkRunObjectListDialog(dialog);
}

void CLarkView::OnObjectOrder() {
  if (m_bObjectOrderShown) return;
  m_bObjectOrderShown = true;
  std::unique_ptr<CLarkUndoStep> snapshot = MakeUndoStep(kLarkUndoTabOrder);
  // The dialog moves the selection at every step: the property window waits for its end.
  const bool lock = m_pPropertyWindow && !m_pPropertyWindow->AreUpdatesLocked();
  if (lock) m_pPropertyWindow->LockUpdates(true);
  if (EditObjectOrder()) {
    PushUndoStep(std::move(snapshot), false);
    UpdateObjects(0);
  } else {
    ApplyUndoStep(std::move(snapshot), 0);
  }
  RefreshSelection();
  if (lock) m_pPropertyWindow->LockUpdates(false);
  m_bObjectOrderShown = false;
}
