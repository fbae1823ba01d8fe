// What a windowed object makes of its window's messages.
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrl.h"

namespace {

// Only the Shift and Control bits of wParam reach the events; button bits are dropped.
int keyFlags(PVUInt32 wParam) { return int(wParam & (kLarkMkShift | kLarkMkControl)); }

}  // namespace

// True keeps the message from the control. In run mode the answer is false even after an event has
// run, so the control still does its own work.
bool CLarkCtrl::FilterChildMessage(PVUInt32 message, PVUInt32 wParam, PVInt32 lParam) {
  if (!m_pView) return false;
  if (m_pView->IsDesignMode()) {
    // The designer handles the control: clicks select, double clicks and keys go to the view.
    if (message == kLarkMsgSetCursor || message == kLarkMsgLButtonDblClk) {
      m_pView->PostToViewWindow(message, 0, lParam);
      return true;
    }
    if (LarkIsKeyMessage(message)) {
      m_pView->PostToViewWindow(message, wParam, lParam);
      return true;
    }
    // Commands and the remaining mouse messages are swallowed without being forwarded, so the
    // control does not react while it is being designed.
    return message == kLarkMsgCommand || LarkIsMouseMessage(message);
  }
  FilterRunMessage(message, wParam);
  return false;
}

// Uses m_pView unchecked: FilterChildMessage has already ruled out null.
void CLarkCtrl::FilterRunMessage(PVUInt32 message, PVUInt32 wParam) {
  const LarkPoint point = m_pView->GetPointerPosition();
  const int keys = keyFlags(wParam);
  switch (message) {
    case kLarkMsgMouseMove: m_pView->OnObjectMouseMove(*this, 0, keys, point); break;
    case kLarkMsgLButtonDown:
      // Set before the event runs, so that its handler already finds this object as the pressed
      // one.
      m_pView->SetPressedObject(this);
      m_pView->OnObjectMouseDown(*this, 1, keys, point);
      break;
    case kLarkMsgLButtonUp: m_pView->OnObjectMouseUp(*this, 1, keys, point); break;
    case kLarkMsgLButtonDblClk: m_pView->OnObjectDblClick(*this); break;
    case kLarkMsgRButtonDown: m_pView->OnObjectMouseDown(*this, 2, keys, point); break;
    case kLarkMsgRButtonUp: m_pView->OnObjectMouseUp(*this, 2, keys, point); break;
    default: break;
  }
  // Stands before the combo test, so a combo box that raises no focus events is still scrolled
  // into sight.
  if (message == kLarkMsgSetFocus) ScrollIntoView();
  if (IsComboWithoutFocusEvents()) return;
  if (message == kLarkMsgSetFocus) m_pView->OnObjectFocus(*this, true);
  if (message == kLarkMsgKillFocus) m_pView->OnObjectFocus(*this, false);
}
