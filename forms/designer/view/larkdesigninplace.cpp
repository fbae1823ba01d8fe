// The design view's side of the in-place text editor: what starts an edit.
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"

std::unique_ptr<ILarkInPlaceControl> ILarkDesignWindow::CreateInPlaceControl() { return nullptr; }

// A single selection with the kind flag gives the final answer, even when its edit does not start.
// Otherwise the selection must share one group, and its members are tried in selection order until
// one accepts.
bool CLarkView::StartInPlaceEditAt(LarkPoint logical, PVUInt32 key, char typed) {
  if (!IsDesignMode() || !CanEditInPlace()) return false;
  CLarkOb* single = GetSingleSelection();
  if (single && single->GetKindFlag4()) return m_inPlaceEdit.StartEdit(logical, single, key, typed);
  if (GetCommonGroupId(m_multiSelection) < 0) return false;
  for (CLarkOb* member : m_multiSelection)
    if (member->GetKindFlag4() && m_inPlaceEdit.StartEdit(logical, member, key, typed)) return true;
  return false;
}

bool CLarkView::OnChar(PVUInt32 key, char typed) {
  // A typed character brings no position, so the pointer's place stands in for it.
  const LarkPoint logical = DeviceToLogicalPoint(GetPointerPosition());
  return StartInPlaceEditAt(logical, key, typed);
}
