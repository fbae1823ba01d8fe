/*
 * Runs the combo's behaviour without touching a real window: mouse events change a few state
 * flags, the window interface repaints, and Look turns the flags into frames to draw. A press on
 * the arrow opens a popup, whose notifications come back through OnCoolNotify and are passed on to
 * the owner. A click on the body sends the same kind of record to the combo itself, so both routes
 * end in the same handlers. With a command table, a choice posts a command instead of becoming the
 * current item. Attach must come first, since most steps do nothing without a window.
 */
#include "forms/framework/controls/coolcombo.h"

#include "forms/framework/controls/coolcommands.h"

#include <algorithm>

CCoolCombo::CCoolCombo() = default;

CCoolCombo::~CCoolCombo() = default;

void CCoolCombo::Attach(ICoolComboWindow& window) {
  m_pWindow = &window;
  RecalcParts();
}

// Only forgets the popup; ClosePopup is the call that destroys it.
void CCoolCombo::Detach() {
  m_pWindow = nullptr;
  m_pPopup = nullptr;
}

void CCoolCombo::RecalcParts() {
  if (!m_pWindow) return;
  const LarkSize size = m_pWindow->ClientSize();
  const PVInt32 w = size.cx, h = size.cy;
  // Joined, the arrow is nearly square; otherwise it takes at most about a third of the width. An
  // unjoined 40 by 22 control gives min(40 / 3, 38 / 3) = 12, so the body spans 0 to 28 and the
  // arrow 28 to 40.
  const PVInt32 arrow = m_bJoined ? h - 1 : std::min((2 * h - 4) / 3, (w - 2) / 3);
  m_rectBody = {0, 0, w - arrow, h};
  m_rectArrow = {w - arrow, 0, w, h};
}

bool CCoolCombo::IsInClient(LarkPoint point) const {
  if (!m_pWindow) return false;
  const LarkSize size = m_pWindow->ClientSize();
  return LarkRect{0, 0, size.cx, size.cy}.Contains(point);
}

void CCoolCombo::OnMouseMove(LarkPoint point) {
  if (!m_pWindow) return;
  // While the body is held down, only crossing its edge matters; the hot state waits for the
  // release.
  if (m_bBodyPressed) {
    const bool inside = m_rectBody.Contains(point);
    if (inside != m_bBodyPressedInside) {
      m_bBodyPressedInside = inside;
      m_pWindow->Invalidate();
    }
    return;
  }
  if (!m_bHot) {
    m_bHot = true;
    if (m_bFlat) m_pWindow->Invalidate();
    // Without the capture, moves outside the control would not arrive and the hot state could not
    // be cleared.
    m_pWindow->CaptureMouse();
    m_bCaptured = true;
  } else if (!IsInClient(point)) {
    m_bHot = false;
    if (m_bCaptured) m_pWindow->ReleaseMouse();
    m_bCaptured = false;
    if (m_bFlat) m_pWindow->Invalidate();
  }
}

void CCoolCombo::OnLButtonDown(LarkPoint point) {
  if (!m_pWindow || !m_pWindow->IsControlEnabled()) return;
  if (m_pPopup && m_rectArrow.Contains(point)) {
    // The popup closes on release, so this press does not go on to the branch that opens one.
    m_bCloseOnButtonUp = true;
    return;
  }
  if (m_rectBody.Contains(point)) {
    m_bBodyPressed = m_bBodyPressedInside = true;
    m_pWindow->Invalidate();
  } else if (m_rectArrow.Contains(point)) {
    if (m_bCaptured) m_pWindow->ReleaseMouse();
    m_bCaptured = false;
    // Set before opening, because OpenPopup clears m_bDropped again when no popup can be made.
    m_bDropped = m_bHot = true;
    m_pWindow->Invalidate();
    OpenPopup();
  }
}

void CCoolCombo::OnLButtonUp(LarkPoint point) {
  if (!m_pWindow) return;
  if (m_bCloseOnButtonUp) {
    ClosePopup();
    m_bCloseOnButtonUp = false;
  }
  // A click counts only when press and release are both in the body; dragging out before the
  // release cancels it.
  if (m_bBodyPressed && m_rectBody.Contains(point)) OnBodyClick();
  m_bBodyPressed = m_bBodyPressedInside = m_bHot = false;
  if (m_bCaptured) m_pWindow->ReleaseMouse();
  m_bCaptured = false;
  m_pWindow->Invalidate();
  // A popup opened by the press is still there and takes over the mouse that was just released. If
  // it was closed above, the pointer is already null.
  if (m_pPopup) m_pWindow->GivePopupCapture(*m_pPopup);
}

CoolPopupParams CCoolCombo::PopupParams() const {
  CoolPopupParams params;
  const LarkRect screen = m_pWindow ? m_pWindow->ScreenRect() : LarkRect{};
  params.x = screen.left;
  params.y = screen.bottom;
  params.ownerTop = screen.top;
  // The popup needs a non-const target to send its records to, although building the parameters
  // changes nothing here.
  params.owner = const_cast<CCoolCombo*>(this);
  params.popupId = kCoolPopupId;
  params.count = m_nCount;
  params.selection = m_nCurrent;
  params.columns = m_nColumns;
  params.tearOffAllowed = m_bTearOffAllowed;
  if (!m_strDefault.empty()) params.defaultText = m_strDefault;
  params.extraItems = m_extraItems;
  params.imageCount = m_nImageCount;
  params.imageSize = m_sizeImages;
  params.title = m_strTitle;
  if (m_commands) {
    params.commandValues = m_commands;
    params.valueCount = m_nCount;
  }
  params.placeAbove = true;
  return params;
}

// Works as a toggle: a second call closes the open popup.
void CCoolCombo::OpenPopup() {
  if (m_pPopup) {
    ClosePopup();
    return;
  }
  if (!m_pWindow) return;
  m_pPopup = m_pWindow->CreatePopup(std::make_unique<CCoolComboPopup>(), PopupParams());
  if (!m_pPopup) {
    // No popup means no CCN_POPUPCLOSE to reset the arrow, so it is reset here.
    m_bDropped = false;
    m_pWindow->Invalidate();
  }
}

void CCoolCombo::ClosePopup() {
  if (m_pPopup && m_pWindow) m_pWindow->DestroyPopup(*m_pPopup);
  m_pPopup = nullptr;
}

// With commands, a click repeats the default command. Otherwise it steps through the cells: with
// three cells and a default text the order is default, 0, 1, 2, default; without the text, 2 goes
// back to 0. A current index that is neither the default nor a cell leaves the click without
// effect.
void CCoolCombo::OnBodyClick() {
  if (m_commands) {
    if (IsCommandEnabled()) NotifySelf(CCN_SELECT, m_nDefaultCommand);
    return;
  }
  const int current = m_nCurrent;
  if (current == CCI_DEFAULT)
    NotifySelf(CCN_SELECT, 0);
  else if (current >= 0 && current < m_nCount - 1)
    NotifySelf(CCN_SELECT, current + 1);
  else if (current >= 0 && current == m_nCount - 1)
    m_strDefault.empty() ? NotifySelf(CCN_SELECT, 0) : NotifySelf(CCN_SELDEFAULT, 0);
}

std::intptr_t CCoolCombo::OnCoolNotify(const NMCOOLCOMBO& record) {
  // NotifySelf sends id 0, so its records pass by their sender instead of by the popup id.
  if (record.idFrom != kCoolPopupId && record.pSender != this) return 0;
  switch (record.code) {
    case CCN_POPUPOPEN: return OnPopupOpen();
    case CCN_POPUPCLOSE: return OnPopupClose();
    case CCN_SELECT: return OnSelect(record.value);
    case CCN_SELDEFAULT: return OnSelectDefault();
    case CCN_SELEXTRA: return OnSelectExtra(record.value);
    case CCN_CANCEL: return OnPopupCancel();
    case CCN_HOTCHANGE: return OnHotChange(record.value);
    case CCN_TEAROFF: return OnTearOff();
    default: return 0;
  }
}

std::intptr_t CCoolCombo::OnPopupOpen() { return NotifyOwner(CCN_POPUPOPEN, 0); }

std::intptr_t CCoolCombo::OnPopupClose() {
  // The popup is going away, so the pointer must be dropped before the owner is told and can call
  // back into the combo.
  m_pPopup = nullptr;
  m_bDropped = m_bHot = false;
  if (m_pWindow) m_pWindow->Invalidate();
  return NotifyOwner(CCN_POPUPCLOSE, 0);
}

std::intptr_t CCoolCombo::OnSelect(PVInt32 value) {
  if (value < 0) return 0;
  if (m_commands) {
    const PVInt32 command = value < int(m_commands->size()) ? (*m_commands)[std::size_t(value)] : 0;
    if (command != 0) {
      // A command is an action, not a choice: nothing stays selected and the owner gets the
      // command instead of CCN_SELECT. A zero or out-of-range value falls through to a normal
      // selection.
      m_nCurrent = CCI_NONE;
      if (m_pWindow) {
        m_pWindow->Invalidate();
        m_pWindow->PostCommand(PVUInt32(command));
      }
      return 0;
    }
  }
  SetCurSel(value);
  return NotifyOwner(CCN_SELECT, value);
}

std::intptr_t CCoolCombo::OnSelectDefault() {
  SetCurSel(CCI_DEFAULT);
  return NotifyOwner(CCN_SELDEFAULT, 0);
}

std::intptr_t CCoolCombo::OnSelectExtra(PVInt32 value) {
  SetCurSel(CCI_EXTRA + value);
  return NotifyOwner(CCN_SELEXTRA, value);
}

std::intptr_t CCoolCombo::OnPopupCancel() { return NotifyOwner(CCN_CANCEL, 0); }

std::intptr_t CCoolCombo::OnHotChange(PVInt32 value) { return NotifyOwner(CCN_HOTCHANGE, value); }

// m_pPopup is kept, because the floating popup lives on and must still follow SetCurSel.
std::intptr_t CCoolCombo::OnTearOff() {
  m_bDropped = m_bHot = false;
  if (m_pWindow) m_pWindow->Invalidate();
  return NotifyOwner(CCN_TEAROFF, 0);
}

void CCoolCombo::SetCurSel(int index) {
  if (m_pWindow && index != m_nCurrent) m_pWindow->Invalidate();
  m_nCurrent = index;
  if (m_pPopup) m_pPopup->SetSelection(index);
}

bool CCoolCombo::SetItemValues(const std::vector<PVInt32>& values) {
  // The table always has m_nCount entries, so set the count first. With a count of 4, the values
  // {10, 11} become {10, 11, 0, 0}; surplus values are dropped, and 0 means disabled.
  m_commands.emplace(std::size_t(std::max(m_nCount, 0)), 0);
  std::copy_n(values.begin(), std::min(values.size(), m_commands->size()), m_commands->begin());
  SetCurSel(CCI_DEFAULT);
  return true;
}

void CCoolCombo::SetItemImages(int count, LarkSize size) {
  m_nImageCount = count;
  m_sizeImages = size;
  // The image count replaces the cell count, so this belongs before SetItemValues.
  m_nCount = count;
}

void CCoolCombo::SetFlat(bool flat) {
  m_bFlat = flat;
  if (m_pWindow) m_pWindow->Invalidate();
}

std::intptr_t CCoolCombo::NotifyOwner(int code, PVInt32 value) {
  if (!m_pWindow) return 0;
  return m_pWindow->NotifyOwner(NMCOOLCOMBO{0, code, this, value});
}

std::intptr_t CCoolCombo::NotifySelf(int code, PVInt32 value) {
  if (!m_pWindow) return 0;
  return OnCoolNotify(NMCOOLCOMBO{0, code, this, value});
}

// Without a command table only the window's state counts. With one, the default command must
// exist, be non-zero and be enabled.
bool CCoolCombo::IsCommandEnabled() const {
  if (m_pWindow && !m_pWindow->IsControlEnabled()) return false;
  if (!m_commands) return true;
  if (m_nDefaultCommand < 0 || m_nDefaultCommand >= int(m_commands->size())) return false;
  const PVInt32 command = (*m_commands)[std::size_t(m_nDefaultCommand)];
  return command != 0 && CoolIsCommandEnabled(PVUInt32(command));
}

void CCoolCombo::OnUpdateCmdUI(ICoolNotifyTarget* target, bool disableIfNoHandler, bool disableOnZero) {
  // The state is left alone while the user is working in the control.
  if (!m_pWindow || m_pWindow->HasFocusWithin()) return;
  const bool enabled = IsCommandEnabled();
  if (enabled != m_bLastEnabled) {
    m_bLastEnabled = enabled;
    m_pWindow->Invalidate();
  }
  if (disableIfNoHandler && target && !m_pWindow->HandlesOwnUpdate()) {
    m_pWindow->RunStandardUpdate(*target);
    return;
  }
  if (!target) {
    if (disableIfNoHandler) m_pWindow->EnableControl(false);
    return;
  }
  // Replies: negative disables, 1 enables, 2 enables and shows the mixed state. Zero disables only
  // on request; otherwise it changes nothing, like any other value.
  const std::intptr_t state = target->OnCoolNotify(NMCOOLCOMBO{0, CCN_QUERYSTATE, this, 0});
  if (state < 0 || (state == 0 && disableOnZero)) {
    m_pWindow->EnableControl(false);
  } else if (state == 1) {
    m_pWindow->EnableControl(true);
  } else if (state == 2) {
    m_pWindow->EnableControl(true);
    SetCurSel(CCI_MIXED);
  }
}

CoolComboLook CCoolCombo::Look(LarkSize systemEdge) const {
  CoolComboLook look;
  const LarkSize e = m_bFlat ? LarkSize{1, 1} : systemEdge;
  const bool disabled = m_pWindow && !m_pWindow->IsControlEnabled();
  const bool latchedImage = m_bLatched && m_bShowCurrentImage && HasItemImage(m_nCurrent);
  look.arrowPushed = m_bDropped;
  look.arrowFlat = m_bFlat && !m_bDropped;
  look.arrowInactive = disabled;
  if (m_bFlat)
    look.arrowFrame = m_bDropped ? CoolComboLook::kThinSunken : m_bHot ? CoolComboLook::kThinRaised : CoolComboLook::kFaceRect;
  // A disabled command is never drawn pressed. A joined body looks pressed whenever it is not
  // flat, and when flat only while hot or dropped.
  const bool pressed = IsCommandEnabled() && ((!m_bFlat && m_bJoined) || (m_bJoined && (m_bHot || m_bDropped)) ||
                                              (m_bBodyPressed && m_bBodyPressedInside) || latchedImage);
  // A flat body is raised only while in use, which includes a press whose pointer has moved off
  // the body. Where both apply, pressed wins.
  const bool raised = !m_bFlat || m_bHot || m_bDropped || (m_bBodyPressed && !m_bBodyPressedInside);
  if (!disabled && (pressed || raised)) {
    if (m_bFlat)
      look.bodyFrame = pressed ? CoolComboLook::kThinSunken : CoolComboLook::kThinRaised;
    else
      look.bodyFrame = pressed ? CoolComboLook::kSunken : CoolComboLook::kRaised;
  } else if (m_bFlat) {
    look.bodyFrame = CoolComboLook::kFaceRect;
  }
  look.inner = m_rectBody;
  look.inner.Inflate(-e.cx, -e.cy);
  // Makes up for the inset and goes one edge further, so the inner area runs into the arrow: a
  // flat body ending at 29 has its inner right at 28, then 30.
  if (m_bJoined) look.inner.right += 2 * e.cx;
  look.innerLight = !disabled && (m_nCurrent == CCI_MIXED || latchedImage);
  look.dither = m_nCurrent == CCI_MIXED && !disabled;
  return look;
}
