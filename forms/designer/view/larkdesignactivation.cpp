// The design view's activation: an edit in place and an active embedded
// control end with the view's turn, and the property window follows the view that becomes active (its
// own beside the frame's other views, or the shared bar's).
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/designer/view/larksharedpropertybar.h"
#include "forms/framework/larksettings.h"

void CLarkView::OnActivateView(bool activate) {
  OnActivateView(activate, activate ? this : nullptr, activate ? nullptr : this);
}

void CLarkView::OnActivateView(bool activate, CLarkView* activated, CLarkView* deactivated) {
  CLarkRunView::OnActivateView(activate);
  if (!activate && !IsLoading()) {
    m_inPlaceEdit.EndEdit(true, 0);
    DeactivateActiveControl();
  }
  if (m_pPropertyFace) {
    // Beside the frame's other views each view's own window stands for it alone.
    if (m_pDesignFrame && m_pDesignFrame->HoldsFurtherViews()) {
      if (activate) m_pPropertyFace->Show(false);
      else m_pPropertyFace->Hide();
    }
  } else if (activate && !LarkGetSettings()->m_bModalProperties) {
    if (ILarkSharedPropertyBar* bar = LarkSharedPropertyBar(); bar && bar->OwnerView() != this) {
      ShowSharedProperties(*bar);
      return;
    }
  }
  if (activate && activated != deactivated) RefreshProperties();
}
