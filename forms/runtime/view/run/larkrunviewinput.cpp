// Input of a running form: the mouse to the object under it or to the
// form, Enter to the default button, Alt+letter to the object of the
// mnemonic, Escape to a modal host, commands, scroll codes and tab changes
// of the controls, cursors and tooltips.
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkocx.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <cctype>

namespace {

constexpr int kHitInside = 8;

// The key state's Shift and Control bits, as the event arguments read them.
int shiftOf(PVUInt32 keyState) { return int(keyState & (kLarkMkShift | kLarkMkControl)); }

}  // namespace

CLarkOb* CLarkRunView::HitObject(LarkPoint device, PVUInt32 message) {
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  const LarkPoint point{at.left, at.top};
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    if (!object->IsEnabled()) continue;
    const bool claims = message != kLarkMsgMouseMove && object->HitTestHotSpots(point.x, point.y, int(message), false);
    if (claims || object->HitTest(point) == kHitInside) return object;
  }
  return nullptr;
}

int CLarkRunView::ForwardMouseToObjects(LarkPoint logical, PVUInt32 message) {
  if (IsDesignMode()) return 0;
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i)
    if (m_objects[i]->IsEnabled())
      if (const int answer = m_objects[i]->HitTestHotSpots(logical.x, logical.y, int(message), true)) return answer;
  return 0;
}

bool CLarkRunView::OnMouseMessage(PVUInt32 message, PVUInt32 keyState, LarkPoint device) {
  if (IsDesignMode()) return false;
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  const LarkPoint point{at.left, at.top};
  if (message == kLarkMsgRButtonDblClk) {
    ForwardMouseToObjects(point, message);
    return false;
  }
  const int shift = shiftOf(keyState);
  CLarkOb* object = HitObject(device, message);
  CLarkViewOb* form = m_pViewOb;
  switch (message) {
    case kLarkMsgMouseMove:
      if (object) object->FireMouseMove(0, shift, point.x, point.y);
      else if (form) form->FireMouseMove(0, shift, point);
      break;
    case kLarkMsgLButtonDown:
    case kLarkMsgRButtonDown: {
      const int button = message == kLarkMsgLButtonDown ? 1 : 2;
      if (object) object->FireMouseDown(button, shift, point.x, point.y);
      else if (form) form->FireMouseDown(button, shift, point);
      if (button == 1) {
        m_pPressedObject = object;
        m_bFormPressed = !object;
      }
      break;
    }
    case kLarkMsgLButtonUp:
    case kLarkMsgRButtonUp: {
      const int button = message == kLarkMsgLButtonUp ? 1 : 2;
      if (object) {
        object->FireMouseUp(button, shift, point.x, point.y);
        if (button == 1 && object == m_pPressedObject) object->FireClick();
      } else if (form) {
        form->FireMouseUp(button, shift, point);
        if (button == 1 && m_bFormPressed) form->FireClick();
      }
      if (button == 1 && !object) m_pPressedObject = nullptr, m_bFormPressed = false;
      break;
    }
    case kLarkMsgLButtonDblClk:
      if (object) object->FireDblClick();
      else if (form) form->FireDblClick();
      if (!object) m_pPressedObject = nullptr, m_bFormPressed = false;
      break;
    default: return false;
  }
  return object != nullptr;
}

bool CLarkRunView::PreTranslateKey(const LarkKeyMessage& key) {
  if (IsDesignMode()) return false;
  if (key.kind == LarkKeyMessage::kKeyDown && key.code == kLarkVkEscape && IsInModalHost())
    PostFormMessage({kLarkMsgEndForm, 2, 1, {}});
  if (key.kind == LarkKeyMessage::kKeyDown && key.code == kLarkVkReturn) return OnEnterKey();
  if (key.kind == LarkKeyMessage::kSysChar) return OnMnemonic(static_cast<char>(key.code));
  return false;
}

bool CLarkRunView::NotifyControl(CLarkCtrl& control, PVInt32 id, PVUInt32 code) {
  if (!CallLocked([&] {
        control.DeliverNotification(code, id);
        CheckStop();
      }))
    EndRun();
  return true;
}

bool CLarkRunView::OnEnterKey() {
  const PVInt32 focus = m_pRunWindow ? m_pRunWindow->GetFocusId() : 0;
  auto* focused = dynamic_cast<CLarkCtrl*>(focus ? FindControl(PVUInt16(focus)) : nullptr);
  if (!focused || focused->WantsReturnKey()) return false;
  if (IsButtonWindow(m_pRunWindow->GetFocusClass())) return NotifyControl(*focused, focus, kLarkBnClicked);
  const std::size_t n = ControlBlockSize();
  for (std::size_t i = 0; i < n; ++i) {
    auto* control = dynamic_cast<CLarkCtrl*>(m_objects[i]);
    if (!control || !control->IsDefaultButton()) continue;
    if (!control->GetChildWindow()) return false;
    return NotifyControl(*control, control->GetChildWindow()->GetControlId(), kLarkBnClicked);
  }
  return false;
}

bool CLarkRunView::OnMnemonic(char character) {
  auto* control = dynamic_cast<CLarkCtrl*>(FindMnemonic(character));
  if (!control || !control->GetChildWindow()) return false;
  ILarkChildWindow* window = control->GetChildWindow();
  window->SetFocus();
  if (ILarkEditWindow* edit = window->GetEdit()) {
    edit->SetSel(0, -1);
    edit->ScrollCaret();
  }
  return true;
}

bool CLarkRunView::RouteCommand(PVUInt32 id, PVUInt32 code) {
  const bool formControl = id >= kLarkFirstFormControlId && id <= kLarkLastFormControlId;
  if (IsDesignMode() || m_bUpdateLock) return formControl;
  CLarkOb* object = FindControl(PVUInt16(id));
  if (!object) return formControl;
  auto* control = dynamic_cast<CLarkCtrl*>(object);
  if (control && object->GetView() == this && m_nStopState != kTerminating) NotifyControl(*control, PVInt32(id), code);
  return true;
}

void CLarkRunView::OnControlScroll(PVUInt32 code, PVInt32 controlId) {
  if (IsDesignMode() || controlId == 0) return;
  CLarkOb* object = FindControl(PVUInt16(controlId));
  auto* control = dynamic_cast<CLarkCtrl*>(object);
  if (!control || dynamic_cast<CLarkOcx*>(control)) return;
  NotifyControl(*control, controlId, code);
}

void CLarkRunView::OnTabSelChange(PVInt32 controlId) {
  if (m_bUpdateLock) return;
  auto* control = dynamic_cast<CLarkCtrl*>(FindControl(PVUInt16(controlId)));
  if (!control) return;
  try {
    control->DeliverNotification(0, controlId);
  } catch (Failure* failure) {
    // The toolkit's event loop is no place for a script's stop request: it ends the run here.
    if (!LarkIsNotSupported(failure)) throw;
    EndRun();
  }
}

bool CLarkRunView::OnCommand(PVUInt32 id, PVUInt32 code) {
  if (m_pCommandHook) {
    if (m_pCommandHook->OnMenuCommand(id, code)) return true;
    m_pCommandHook = nullptr;
  }
  return RouteCommand(id, code);
}

void CLarkRunView::OnExitMenuLoop() {
  m_pCommandHook = m_pPopupTarget;
  m_pPopupTarget = nullptr;
}

PVInt32 CLarkRunView::FindCursor(LarkPoint device) {
  if (IsDesignMode()) return 0;
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    if (!object->IsEnabled()) continue;
    if (const PVInt32 cursor = object->HitTestHotSpots(at.left, at.top, int(kLarkMsgMouseMove), false)) return cursor;
    if (object->HitTest({at.left, at.top}) >= 0 && object->m_nCursorPointer) return object->m_nCursorPointer;
  }
  return m_pViewOb ? m_pViewOb->m_nCursorPointer : 0;
}

bool CLarkRunView::FindTooltip(LarkPoint device) {
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  const LarkPoint point{at.left, at.top};
  const PVInt32 before = m_nTooltipId;
  m_strTooltip.clear();
  bool under = false;
  bool found = false;
  for (std::size_t i = 0; i < m_objects.GetCount() && !found; ++i) {
    CLarkOb* object = m_objects[i];
    if (!object->IsVisible() || object->HitTest(point) < 0) continue;
    under = true;
    if (object->m_strToolTipText.empty()) continue;
    m_nTooltipId = object->IsWindowedControl() && !IsDesignMode() ? -(PVInt32(i) + 2) : PVInt32(i);
    m_strTooltip = object->m_strToolTipText;
    found = true;
  }
  if (!found) {
    m_nTooltipId = under ? -1 : PVInt32(m_objects.GetCount());
    if (!under && m_pViewOb) m_strTooltip = m_pViewOb->m_strToolTipText;
  }
  const bool shown = !m_strTooltip.empty() && m_nTooltipId >= 0;
  if (m_pRunWindow && (before != m_nTooltipId || shown)) m_pRunWindow->ShowTooltip(shown ? GetShownTooltip() : "");
  return shown;
}

std::string CLarkRunView::GetShownTooltip() const { return m_strTooltip.substr(0, kLarkTooltipLimit); }
