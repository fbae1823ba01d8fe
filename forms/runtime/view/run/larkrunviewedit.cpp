// The edit commands of a running form on its focused edit control.
#include "forms/framework/objects/larkctrl.h"
#include "forms/runtime/view/larkrunview.h"

ILarkEditWindow* CLarkRunView::FocusedEdit() const {
  const PVInt32 focus = m_pRunWindow ? m_pRunWindow->GetFocusId() : 0;
  const auto* control = dynamic_cast<const CLarkCtrl*>(focus ? FindControl(PVUInt16(focus)) : nullptr);
  ILarkChildWindow* window = control ? control->GetChildWindow() : nullptr;
  return window ? window->GetEdit() : nullptr;
}

bool CLarkRunView::OnEditCommand(PVUInt32 id) {
  ILarkEditWindow* edit = IsDesignMode() ? nullptr : FocusedEdit();
  if (!edit) return false;
  switch (id) {
    case kCmdEditClear: {
      int start = 0, end = 0;
      edit->GetSel(start, end);
      // Without a selection the character after the caret goes.
      if (start == end) {
        edit->SetSel(start, start + 1);
        edit->ScrollCaret();
      }
      edit->ClearSelection();
      return true;
    }
    case kCmdEditCopy: edit->Copy(); return true;
    case kCmdEditCut: edit->Cut(); return true;
    case kCmdEditPaste: edit->Paste(); return true;
    case kCmdEditUndo: edit->Undo(); return true;
    default: return false;
  }
}

bool CLarkRunView::IsEditCommandEnabled(PVUInt32 id) {
  const ILarkEditWindow* edit = IsDesignMode() ? nullptr : FocusedEdit();
  if (!edit) return false;
  int start = 0, end = 0;
  edit->GetSel(start, end);
  switch (id) {
    case kCmdEditClear:
    case kCmdEditCopy:
    case kCmdEditCut: return start != end;
    case kCmdEditPaste: return edit->CanPaste();
    case kCmdEditUndo: return edit->CanUndo();
    default: return false;
  }
}
