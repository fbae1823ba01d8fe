/*
 * Routes a key pressed in a running form: first to the form's events, then to the edit with the
 * focus, then to the OLE view's own handling. PreTranslateKey sorts Tab and the arrows from the
 * other keys, and RunKeyRoutine fires the help, enter and tab events. A true answer means the key
 * is used up and goes no further. Event sinks can run script that takes the control away, so the
 * owner seen before an event may be gone after it.
 */
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/server/qftform.h"

#include <cctype>
#include <vector>

namespace {

// Both cases match, as a key code may come as either: for 'A' the codes 65 and 97 are accepted.
bool isLetter(PVUInt32 code, char letter) { return code == PVUInt32(letter) || code == PVUInt32(std::tolower(letter)); }

}  // namespace

bool CQftRunView::PreTranslateKey(const LarkKeyMessage& key) {
  // The routines below use the owner and the run window without checking them again, so a view
  // that lacks either must stop here.
  if (!GetOwner() || !GetRunWindow()) return false;
  const bool control = LarkIsKeyHeld(kLarkVkControl);
  // Ctrl+Tab does not count as a tab here: it takes the path of the ordinary keys and moves no
  // focus inside the form.
  const bool tab = key.kind == LarkKeyMessage::kKeyDown && key.code == kVkTab && !control;
  const bool arrow = key.kind == LarkKeyMessage::kKeyDown && key.code >= kVkLeft && key.code <= kVkDown;
  if (!tab && !arrow) {
    if (RunKeyRoutine(key, true)) return true;
    // A child form's keys are its host's.
    if (GetRunMode() == 1) return false;
    return CQftRunViewOf<CLarkOleView>::PreTranslateKey(key);
  }
  // Tab and arrows are offered to the events but not to the editing keys, hence the false.
  if (RunKeyRoutine(key, false)) return true;
  // Reached when no tab sink took the key: the focus then moves inside the form, backward while
  // Shift is held.
  if (tab) return NavigateInsideForm(!LarkIsKeyHeld(kLarkVkShift));
  return CQftRunViewOf<CLarkOleView>::PreTranslateKey(key);
}

// Answers true when the key is used up. The events are for keys without Ctrl; a key they pass over
// falls through to the edit commands if withFocus allows it.
bool CQftRunView::RunKeyRoutine(const LarkKeyMessage& key, bool withFocus) {
  if (key.kind != LarkKeyMessage::kKeyDown) return false;
  const bool shift = LarkIsKeyHeld(kLarkVkShift), control = LarkIsKeyHeld(kLarkVkControl);
  if (!control) {
    if (key.code == kVkTab) return OnTabKey(shift);
    if (key.code == kVkF1) {
      LONG handled = 0;
      GetOwner()->FireOnHelp(handled);
      // F1 is used up whether or not a sink handled it.
      return true;
    }
    if (key.code == kLarkVkReturn && !shift) {
      const PVInt32 focus = GetRunWindow()->GetFocusId();
      auto* focused = dynamic_cast<CLarkCtrl*>(focus ? FindControl(PVUInt16(focus)) : nullptr);
      // A control that wants Enter for itself, such as one that breaks lines, keeps it: the enter
      // event is not fired and the key goes on to the control.
      if (focused && focused->GetChildWindow() && focused->WantsReturnKey()) return false;
      LONG handled = 0;
      GetOwner()->FireOnEnter(handled);
      // Enter that no sink takes clicks the focused or default button, as in any form.
      return handled != 0;
    }
  }
  return withFocus && OnEditingKey(key.code, shift, control);
}

bool CQftRunView::OnTabKey(bool shift) {
  // The first and last tab stops are read just below, so they have to be computed anew before
  // that.
  ComputeTabStops();
  const PVInt32 focus = GetRunWindow()->GetFocusId();
  // Shift+Tab leaves the form from its last-listed tab stop, Tab from its first-listed.
  const PVInt32 edge = shift ? GetLastTabStop() : GetFirstTabStop();
  // Tab leaves when there is no tab stop, when the edge stop has the focus, or when the focus is
  // in a child window of the edge stop. With edge 7, focus 7 leaves, and so does focus 12 if
  // window 7 holds 12 as its child.
  const bool leaves = edge == 0 || focus == edge ||
                      (FindControlWindow(edge) && focus != 0 && FindControlWindow(edge)->HasChild(focus));
  LONG handled = 0;
  if (leaves) {
    // The pending direction is set before the event so that code run by the sink can see it. The
    // event gets 1 for backward, 2 for forward and 0 for a move that stays inside.
    SetPendingTab(shift ? kTabBackward : kTabForward);
    GetOwner()->FireOnTab(shift ? 1 : 2, handled);
  } else {
    GetOwner()->FireOnTab(0, handled);
    SetPendingTab(kTabNone);
  }
  // The control may have gone in a sink: nothing more is done then.
  return handled != 0 || !GetOwner();
}

// Answers false when the focused control has no edit, so the key keeps its usual meaning there.
// Each taken key returns true through the comma operator, whatever the edit did with it.
bool CQftRunView::OnEditingKey(PVUInt32 code, bool shift, bool control) {
  const PVInt32 focus = GetRunWindow()->GetFocusId();
  ILarkChildWindow* window = focus ? FindControlWindow(focus) : nullptr;
  ILarkEditWindow* edit = window ? window->GetEdit() : nullptr;
  if (!edit) return false;
  // The Insert pairs stand before the Ctrl-only test below, which would turn Shift+Insert away.
  if (code == kVkInsert && control && !shift) return edit->Copy(), true;
  if (code == kVkInsert && shift && !control) return edit->Paste(), true;
  if (!control || shift) return false;
  // The range 0 to -1 selects the whole text, as in the Windows edit control.
  if (isLetter(code, 'A')) return edit->SetSel(0, -1), true;
  if (isLetter(code, 'C')) return edit->Copy(), true;
  if (isLetter(code, 'V')) return edit->Paste(), true;
  if (isLetter(code, 'X')) return edit->Cut(), true;
  if (isLetter(code, 'Z')) return edit->Undo(), true;
  // The edits of this toolkit keep no redo: the key is taken and does nothing.
  if (isLetter(code, 'Y')) return true;
  return false;
}

// Moves the focus while the controls that are not wholly within the frame are disabled, then
// enables them again. In a frame 200 wide, a control whose right edge is at 210 is out, while one
// that ends at 200 stays in. With no frame object nothing is disabled.
bool CQftRunView::NavigateInsideForm(bool forward) {
  const CLarkFrameOb* frame = GetFrameObject();
  const LarkRect area{0, 0, frame ? frame->m_nWidth : 0, frame ? frame->m_nHeight : 0};
  std::vector<ILarkChildWindow*> disabled;
  for (std::size_t i = 0; frame && i < Objects().GetCount(); ++i) {
    auto* object = dynamic_cast<CLarkCtrl*>(Objects()[i]);
    ILarkChildWindow* window = object ? object->GetChildWindow() : nullptr;
    // A window that is disabled already is left out of the list, or the loop at the end would
    // enable a control the form wants disabled.
    if (!window || !window->IsEnabled()) continue;
    const LarkRect rect = object->GetDrawRect(nullptr);
    if (rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom)
      continue;
    window->Enable(false);
    disabled.push_back(window);
  }
  FocusNextControl(forward);
  // Moving the focus may have changed a window's state, so only those still disabled are enabled.
  for (ILarkChildWindow* window : disabled)
    if (!window->IsEnabled()) window->Enable(true);
  return true;
}
