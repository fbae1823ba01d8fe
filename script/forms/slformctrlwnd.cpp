/*
 * Runs a form inside a window, in design mode or running, and routes edit commands and keys to it.
 * Attach puts a form in place, with site_ holding it and window_ showing it; creation and
 * restoring both go through it. Switching to running saves a snapshot, and switching back restores
 * it, so what the run changed is dropped. Commands go from an id through slFormDesignerCommandOf
 * and GetCommandTarget to a focused control or to the designer of the active frame.
 */
#include "script/forms/slformctrlwnd.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/sreditcommands.h"

#include <algorithm>

namespace {

struct CommandMapping {
  int id;
  ULONG command;
  bool runMode;
};

constexpr CommandMapping kEditCommands[] = {
    {srcmd::kEditCopy, kPVFmCmdCopy, true},       {srcmd::kEditCut, kPVFmCmdCut, true},
    {srcmd::kEditPaste, kPVFmCmdPaste, true},     {srcmd::kEditClear, kPVFmCmdClear, false},
    {srcmd::kEditUndo, kPVFmCmdUndo, false},      {srcmd::kEditRedo, kPVFmCmdRedo, false},
    {srcmd::kEditSelectAll, kPVFmCmdSelectAll, false}, {60705, 42, false},
};

// The ancestors' Frame controls of a control, innermost first.
std::vector<PVFmControl*> frameChain(PVFmControl& control) {
  // For a control in Frame2 inside Frame1 the chain is Frame2, Frame1. The form's own frame has no
  // owner control, which ends the walk.
  std::vector<PVFmControl*> chain;
  for (PVFmFrame* frame = control.Parent(); frame && frame->OwnerControl(); frame = frame->OwnerControl()->Parent())
    chain.push_back(frame->OwnerControl());
  return chain;
}

}  // namespace

// The table is searched first, so id 60705 gives command 42. Other ids count as designer commands
// themselves when in range, for design mode only. On false the outputs are left untouched.
bool slFormDesignerCommandOf(int id, ULONG& command, bool& runMode) {
  for (const CommandMapping& m : kEditCommands)
    if (m.id == id) {
      command = m.command;
      runMode = m.runMode;
      return true;
    }
  if ((id >= 0 && static_cast<ULONG>(id) <= kPVFmCmdLast) || static_cast<ULONG>(id) == kPVFmCmdExtra) {
    command = static_cast<ULONG>(id);
    runMode = false;
    return true;
  }
  return false;
}

CSLFormCtrlWnd::~CSLFormCtrlWnd() = default;

bool CSLFormCtrlWnd::CreateControl(std::span<const std::uint8_t> state, const SLFormRect& rect) {
  PVComPtr<PVFmForm> form =
      state.empty() ? PVComPtr<PVFmForm>::Share(new PVFmForm()) : PVFmForm::RestoreState(state);
  if (!form) return false;
  Attach(form.Get(), rect);
  return true;
}

void CSLFormCtrlWnd::Attach(PVFmForm* form, const SLFormRect& rect) {
  remembered_.Reset();
  // The window lets go of the old form before site_ drops its reference. site_ is emptied before
  // the new site is made, since the old site's destructor clears the form's observer and would
  // otherwise undo the new registration when the same form is attached again.
  window_.ShowForm(nullptr, rect);
  site_.reset();
  if (form) site_ = std::make_unique<CSLFormCtrlSite>(*form, static_cast<SLFormSiteContainer&>(*this));
  window_.ShowForm(form, rect);
}

bool CSLFormCtrlWnd::IsDesignMode() const { return GetForm() && GetForm()->IsDesignMode(); }

void CSLFormCtrlWnd::SetDesignMode(bool on) {
  if (!GetForm()) return;
  if (on && !IsDesignMode()) {
    // Restoring replaces the form object, hence the fresh GetForm afterwards. Without a snapshot
    // the current form simply changes mode.
    RestoreSavedState();
    GetForm()->SetDesignMode(kPVFmDesignModeOn);
  } else if (!on && IsDesignMode()) {
    GetForm()->SetDesignMode(kPVFmDesignModeOff);
    TakeSnapshot();
  }
}

bool CSLFormCtrlWnd::TakeSnapshot() {
  savedRect_ = window_.GetRectInParent();
  savedState_ = SaveState();
  return !savedState_.empty();
}

bool CSLFormCtrlWnd::RestoreSavedState() {
  if (savedState_.empty()) return false;
  const std::vector<std::uint8_t> state = savedState_;
  return RestoreState(state, savedRect_);
}

std::vector<std::uint8_t> CSLFormCtrlWnd::SaveState() {
  PVFmForm* form = GetForm();
  if (!form) return {};
  // The form is changed only to be saved: its host hears nothing of it.
  site_->SetIgnoreNotifications(true);
  const LONG mode = form->DesignMode();
  form->SetDesignMode(kPVFmDesignModeOff);
  // The caption lives in the parent window's title while the form is shown; it is put into the
  // form just for the saved bytes, and RestoreState moves it back out.
  form->SetCaption(window_.GetParentTitle());
  std::vector<std::uint8_t> state = form->SaveState();
  form->SetCaption({});
  form->SetDesignMode(mode);
  site_->SetIgnoreNotifications(false);
  return state;
}

bool CSLFormCtrlWnd::RestoreState(std::span<const std::uint8_t> state, const SLFormRect& rect) {
  PVComPtr<PVFmForm> form = PVFmForm::RestoreState(state);
  if (!form) return false;
  // The state holds no design mode: the form goes on in the mode it had.
  form->SetDesignMode(GetForm() ? GetForm()->DesignMode() : kPVFmDesignModeOn);
  const std::u16string caption = form->Caption();
  form->SetCaption({});
  Attach(form.Get(), rect);
  window_.SetParentTitle(caption);
  return true;
}

PVFmFrame* CSLFormCtrlWnd::GetActiveFrame(bool designOnly) const {
  PVFmForm* form = GetForm();
  if (!form || (designOnly && !form->IsDesignMode())) return nullptr;
  PVFmFrame* frame = &form->Frame();
  // Into the Frame control that holds the active control, while its own
  // window is not the one with the focus.
  while (PVFmControl* active = frame->ActiveControl()) {
    // With Frame1 active on the form and a text box active in it, the walk ends in Frame1's frame;
    // when Frame1 itself has the focus, it stays at the form's frame.
    if (!active->Frame() || window_.FocusedControl() == active) break;
    frame = active->Frame();
  }
  return frame;
}

SLFormCommandTarget CSLFormCtrlWnd::GetCommandTarget(bool runModeFlag) const {
  PVFmFrame* frame = GetActiveFrame(false);
  if (!frame) return {};
  PVFmControl* active = frame->ActiveControl();
  if (!IsDesignMode()) {
    // Running: the focused control answers copy, cut and paste alone.
    PVFmControl* focused = window_.FocusedControl();
    return runModeFlag && focused ? SLFormCommandTarget{focused, nullptr} : SLFormCommandTarget{};
  }
  // A control being edited in place takes the command itself; otherwise it goes to the designer.
  if (active && HasFocus(active)) return {active, nullptr};
  return {nullptr, frame};
}

// A Frame control counts as focused when any control nested in it has the focus.
bool CSLFormCtrlWnd::HasFocus(const PVFmControl* control) const {
  PVFmControl* focused = window_.FocusedControl();
  if (!control || !focused) return false;
  if (focused == control) return true;
  const std::vector<PVFmControl*> chain = frameChain(*focused);
  return std::find(chain.begin(), chain.end(), control) != chain.end();
}

void CSLFormCtrlWnd::RememberActiveControl() {
  PVFmFrame* frame = GetActiveFrame(false);
  remembered_ = PVComPtr<PVFmControl>::Share(frame ? frame->ActiveControl() : nullptr);
}

void CSLFormCtrlWnd::RestoreActiveControl() {
  if (!remembered_ || remembered_->Form() != GetForm()) return;
  if (IsDesignMode()) {
    remembered_->Parent()->Select(remembered_.Get());
    // Each enclosing Frame control is selected in its own parent, from the inside out, so the
    // whole path is selected.
    for (PVFmControl* frame : frameChain(*remembered_.Get())) frame->Parent()->Select(frame);
  } else {
    window_.FocusControl(*remembered_.Get());
  }
}

std::u16string CSLFormCtrlWnd::GetSelectedObjectName() const {
  PVFmFrame* frame = GetActiveFrame(true);
  if (!frame) return {};
  if (!frame->Selected().empty()) return frame->Selected().front()->Name();
  return frame->OwnerControl() ? frame->OwnerControl()->Name() : std::u16string();
}

bool CSLFormCtrlWnd::HandleDesignKey(int key, bool ctrl) {
  if (!IsDesignMode()) return false;
  if (key == pvvk::kDelete) {
    // Going through OnCommand lets a control with the focus take the clear instead of the
    // designer; the key counts as handled even when the command is disabled.
    OnCommand(kPVFmCmdClear);
    return true;
  }
  if (key != pvvk::kLeft && key != pvvk::kUp && key != pvvk::kRight && key != pvvk::kDown) return false;
  PVFmFrame* frame = GetActiveFrame(true);
  if (!frame) return false;
  const std::vector<PVFmControl*> selected = frame->Selected();
  if (selected.size() == 1 && HasFocus(selected.front())) return false;
  for (PVFmControl* c : selected) {
    // Ctrl resizes instead of moving, and shrinking stops at 1: a width of 1.5 becomes 1, not 0.5.
    if (!ctrl) {
      if (key == pvvk::kLeft) c->SetLeft(c->Left() - 1);
      if (key == pvvk::kUp) c->SetTop(c->Top() - 1);
      if (key == pvvk::kRight) c->SetLeft(c->Left() + 1);
      if (key == pvvk::kDown) c->SetTop(c->Top() + 1);
    } else {
      if (key == pvvk::kLeft) c->SetWidth(std::max(1.0, c->Width() - 1));
      if (key == pvvk::kUp) c->SetHeight(std::max(1.0, c->Height() - 1));
      if (key == pvvk::kRight) c->SetWidth(c->Width() + 1);
      if (key == pvvk::kDown) c->SetHeight(c->Height() + 1);
    }
  }
  return !selected.empty();
}

DWORD CSLFormCtrlWnd::QueryCommand(const SLFormCommandTarget& target, ULONG command) const {
  if (target.control) return window_.QueryControlCommand(*target.control, command);
  if (target.frame) return GetForm()->QueryDesignerCommand(*target.frame, command);
  return 0;
}

// True means the id was recognised, not that something ran: a disabled command is swallowed.
bool CSLFormCtrlWnd::OnCommand(int id) {
  ULONG command = 0;
  bool runMode = false;
  if (!GetForm() || !slFormDesignerCommandOf(id, command, runMode)) return false;
  const SLFormCommandTarget target = GetCommandTarget(runMode);
  if (!(QueryCommand(target, command) & kPVFmCmdEnabled)) return true;
  if (target.control)
    window_.ExecControlCommand(*target.control, command);
  else if (target.frame)
    GetForm()->ExecDesignerCommand(*target.frame, command);
  return true;
}

bool CSLFormCtrlWnd::OnUpdateCommand(int id, SLCommandState& state) {
  ULONG command = 0;
  bool runMode = false;
  if (!slFormDesignerCommandOf(id, command, runMode)) return false;
  // With no form the status is 0, so the command shows as neither enabled nor latched.
  const DWORD status = GetForm() ? QueryCommand(GetCommandTarget(runMode), command) : 0;
  state.enabled = status & kPVFmCmdEnabled;
  state.checked = status & kPVFmCmdLatched;
  return true;
}

void CSLFormCtrlWnd::Destroy() {
  // Released first so that it does not keep a removed control alive. The form itself stays
  // attached, emptied.
  remembered_.Reset();
  if (PVFmForm* form = GetForm()) {
    form->Frame().SelectAll();
    form->Frame().RemoveAll();
  }
}
