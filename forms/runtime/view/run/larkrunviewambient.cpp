// The ambient properties a running form's view answers its hosted components.
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

bool CLarkRunView::OnAmbientProperty(CLarkOcx& /*site*/, DISPID id, VARIANT& result) {
  if (id == kLarkDispidAmbientBackColor) {
    if (!m_pViewOb) return false;
    VariantClear(&result);
    result.vt = VT_I4;
    result.lVal = LONG(m_pViewOb->GetEffectiveBackColor());
    return true;
  }
  if (id == kLarkDispidAmbientUserMode) {
    // A control that asks is about to run: the form's window takes input again.
    if (m_pRunWindow) m_pRunWindow->Enable(true);
    VariantClear(&result);
    result.vt = VT_BOOL;
    result.boolVal = IsDesignMode() ? VARIANT_FALSE : VARIANT_TRUE;
    return true;
  }
  return false;
}
