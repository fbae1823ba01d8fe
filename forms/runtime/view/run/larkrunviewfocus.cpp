// The focus of a running form: moved through the controls in list order,
// remembered when the form loses it and given back when the form, or its
// view's window, gets it again.
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/runtime/view/larkrunview.h"

std::size_t CLarkRunView::ControlBlockSize() const {
  std::size_t n = 0;
  while (n < m_objects.GetCount() && m_objects[n]->IsWindowedControl()) ++n;
  return n;
}

void CLarkRunView::MoveFocus(PVInt32 index, PVInt32 step) {
  const PVInt32 n = PVInt32(ControlBlockSize());
  if (n == 0) return;
  const auto wrap = [n](PVInt32 i) { return i < 0 ? n - 1 : i >= n ? 0 : i; };
  PVInt32 candidate = index == -1 ? n - 1 : wrap(index + step);
  if (index == -1) step = -1;
  if (step == 0) step = 1;
  for (PVInt32 tried = 0; tried < n; ++tried, candidate = wrap(candidate + step)) {
    auto* control = dynamic_cast<CLarkCtrl*>(m_objects[std::size_t(candidate)]);
    ILarkChildWindow* window = control ? control->GetChildWindow() : nullptr;
    if (!window || !control->IsVisible()) continue;
    if (!dynamic_cast<CLarkOcx*>(control) && !window->IsEnabled()) continue;
    window->SetFocus();
    return;
  }
}

void CLarkRunView::FocusNextControl(bool forward) {
  const PVInt32 focus = m_pRunWindow ? m_pRunWindow->GetFocusId() : 0;
  CLarkOb* object = focus ? FindControl(PVUInt16(focus)) : nullptr;
  const std::size_t n = ControlBlockSize();
  for (std::size_t i = 0; object && i < n; ++i)
    if (m_objects[i] == object) return MoveFocus(PVInt32(i), forward ? 1 : -1);
  MoveFocus(-1, 0);
}

bool CLarkRunView::SaveFocus() {
  if (IsDesignMode() || !m_pRunWindow) return false;
  const PVInt32 focus = m_pRunWindow->GetFocusId();
  if (focus == 0) return false;
  m_nSavedFocus = focus;
  return true;
}

ILarkChildWindow* CLarkRunView::FindControlWindow(PVInt32 controlId) const {
  if (controlId == 0) return nullptr;
  auto* control = dynamic_cast<CLarkCtrl*>(FindControl(PVUInt16(controlId)));
  ILarkChildWindow* window = control ? control->GetChildWindow() : nullptr;
  if (!window || (window->GetControlId() != controlId && !window->HasChild(controlId))) return nullptr;
  return window;
}

bool CLarkRunView::RestoreFocus() {
  if (IsDesignMode()) return false;
  ILarkChildWindow* window = FindControlWindow(m_nSavedFocus);
  if (!window) {
    // The window went with its object, or with a mode switch that made the controls afresh.
    m_nSavedFocus = 0;
    return false;
  }
  window->SetFocus();
  return true;
}

void CLarkRunView::OnActivateView(bool activate) {
  if (!IsDesignMode()) {
    if (activate && m_nSavedFocus == 0) MoveFocus(-1, 0);
    SaveFocus();
  }
  if (m_bActive == activate) return;
  m_bActive = activate;
  if (IsDesignMode() && m_pRunWindow) m_pRunWindow->Invalidate();
}

void CLarkRunView::OnActivateFrame(bool active) {
  if (!active) SaveFocus();
}
