/*
 * Passes the property window's requests on to the design view, either at once or as calls queued
 * on the window.
 */
#include "forms/designer/wx/properties/larkwxviewpropertyowner.h"

#include "forms/designer/view/larkdesignview.h"

#include <wx/window.h>

void LarkWxViewPropertyOwner::PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) {
  CLarkView* view = &m_view;
  // The lambda holds the view's pointer and not this owner, so the view has to be alive when the
  // queued call runs.
  m_window.CallAfter([view, message, wParam, lParam] { view->OnViewMessage(message, wParam, lParam); });
}

void LarkWxViewPropertyOwner::SendViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) {
  m_view.OnViewMessage(message, wParam, lParam);
}

void LarkWxViewPropertyOwner::PostViewCommand(PVUInt32 id) {
  CLarkView* view = &m_view;
  m_window.CallAfter([view, id] { view->OnCommand(id, 0); });
}

void LarkWxViewPropertyOwner::SelectionChanged() { m_view.SelectionChanged(); }

ILarkLayerDesigner* LarkWxViewPropertyOwner::LayerDesigner() { return &m_view; }
