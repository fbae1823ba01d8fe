#include "forms/framework/objects/larkchildwindow.h"
#include "forms/runtime/server/qftrunview.h"

#include <utility>

namespace {

void selectAllText(ILarkChildWindow* window) {
  ILarkEditWindow* edit = window ? window->GetEdit() : nullptr;
  if (!edit) return;
  edit->SetSel(0, -1);
  edit->ScrollCaret();
}

}  // namespace

void CQftRunView::ComputeTabStops() {
  m_nFirstTabStop = m_nLastTabStop = 0;
  const CLarkObArray& objects = Objects();
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    CLarkOb& object = *objects[i];
    if (!object.IsWindowedControl() || !object.IsEnabled() || !object.IsVisible()) continue;
    const PVInt32 window = object.GetWindowControlId();
    if (window == 0) continue;
    if (m_nFirstTabStop == 0) m_nFirstTabStop = window;
    m_nLastTabStop = window;
  }
}

void CQftRunView::OnInitialUpdate() {
  CLarkRunView::OnInitialUpdate();
  if (HasRunFailed()) return;
  SetSavedFocus(m_nLastTabStop);
  selectAllText(FindControlWindow(m_nLastTabStop));
}

void CQftRunView::Activate() {
  const PendingTab pending = std::exchange(gPendingTab, kTabNone);
  const PVInt32 tabStop = pending == kTabForward ? m_nLastTabStop : pending == kTabBackward ? m_nFirstTabStop : 0;
  PVInt32 focus = GetRunWindow() ? GetRunWindow()->GetFocusId() : 0;
  if (ILarkChildWindow* window = FindControlWindow(tabStop)) {
    window->SetFocus();
    focus = tabStop;
  }
  if (focus == 0) {
    RestoreFocus();
    return;
  }
  selectAllText(FindControlWindow(focus));
}
