/*
 * Reads and changes a control's settings in two places: enabled and check state live in the
 * manager's command record for the control's id, while texts, macro, face and group flag live in
 * the control itself. A setter compares or reads back, writes, raises the matching Changed flag
 * and marks the active set modified; the group and face setters also have the bar's window show
 * the change. Reset builds on the enabled and state setters and then copies the rest from a parent
 * set's control.
 */
#include "cmdbars/automation/pvcbcontrolsettings.h"

#include "cmdbars/pvcmdbarmgr.h"

namespace {

// Without an active set there is nothing to mark, and the change itself still stands.
void markActiveModified(PVCmdBarMgr& bars) {
  if (PVCmdBars* active = bars.GetActiveSet()) active->MarkModified();
}

// The bar shows the control anew; the active set is modified.
void showChanged(PVCmdBarMgr& bars, PVCBControl& control) {
  markActiveModified(bars);
  PVCBControls* parent = control.GetParent();
  // A control outside a bar, or on a bar that has no window, changes in the model only.
  if (PVCmdBar* bar = parent ? parent->GetOwner() : nullptr)
    if (PVCmdBarWindow* window = bar->GetWindow()) window->OnControlsChanged();
}

// The control's record, made from the template when missing; null when
// none can be made.
PVCommandRecord* recordFor(PVCmdBarMgr& bars, const PVCBControl& control) {
  if (PVCommandRecord* record = bars.FindCommandRecord(control.GetId())) return record;
  // Creation reports only success, so the new record is fetched by a second lookup.
  if (!bars.CreateCommandRecord(nullptr, control.GetId(), true)) return nullptr;
  return bars.FindCommandRecord(control.GetId());
}

// Only an unset text falls back. One that is set but empty is returned as it is and hides the
// default.
std::u16string ownOrDefault(const PVCBText& own, const std::optional<std::u16string>& fallback) {
  return own.IsUnset() ? fallback.value_or(std::u16string()) : own.Text();
}

// The text setters' rule: nothing when the own text is already the one
// given; the setter itself may refuse (a menu's texts are its button's).
template <class Get, class Set>
void setText(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view text, Get get, Set set,
             bool PVCBControl::Changed::*flag) {
  const PVCBText wanted = PVCBText::Of(text);
  if ((control.*get)() == wanted) return;
  (control.*set)(wanted);
  // Reading back shows whether the setter took the text. After a refusal neither the flag nor the
  // modified mark may be set, since nothing changed.
  if (!((control.*get)() == wanted)) return;
  control.GetChanged().*flag = true;
  markActiveModified(bars);
}

// Whether the control is a toolbar button that no shown button precedes:
// the first button of a bar cannot begin a group (menus place their
// separators themselves).
bool isFirstOnItsBar(const PVCBControl& control) {
  const PVCBControls* parent = control.GetParent();
  const PVCmdBar* bar = parent ? parent->GetOwner() : nullptr;
  // Only the bar's own top-level list counts; controls in any other list are never "first" here.
  if (!bar || parent != &bar->Controls()) return false;
  // Positions start at 1. For a control at 3 this looks at items 1 and 2: if both are hidden it is
  // the first shown one, if either is visible it is not.
  for (int i = 1, at = parent->IndexOf(&control); i < at; ++i)
    if (parent->Item(i)->IsVisible()) return false;
  return true;
}

}  // namespace

bool pvControlEnabled(PVCmdBarMgr& bars, const PVCBControl& control) {
  const PVCommandRecord* record = bars.FindCommandRecord(control.GetId());
  return record && record->enable != 0;
}

bool pvSetControlEnabled(PVCmdBarMgr& bars, PVCBControl& control, bool on) {
  // Compares the effective value, so switching on a control whose record holds -1 leaves the -1 in
  // place, and switching off one without a record creates none.
  if (pvControlEnabled(bars, control) == on) return true;
  PVCommandRecord* record = recordFor(bars, control);
  if (!record) return false;
  record->enable = on ? 1 : 0;
  control.GetChanged().enabled = true;
  markActiveModified(bars);
  return true;
}

int pvControlState(PVCmdBarMgr& bars, const PVCBControl& control) {
  const PVCommandRecord* record = bars.FindCommandRecord(control.GetId());
  if (!record) return 0;
  return record->check == -1 ? 1 : record->check;
}

bool pvSetControlState(PVCmdBarMgr& bars, PVCBControl& control, int state) {
  const PVCommandRecord* found = bars.FindCommandRecord(control.GetId());
  // Compares the raw value, not the one pvControlState reports: an unset -1 reads as 1, yet
  // setting 1 still writes it. Without a record even state 0 goes on to create one.
  if (found && found->check == state) return true;
  PVCommandRecord* record = recordFor(bars, control);
  if (!record) return false;
  record->check = state;
  control.GetChanged().state = true;
  markActiveModified(bars);
  return true;
}

std::u16string pvControlToolTip(const PVCBControl& control) {
  return ownOrDefault(control.GetToolTipText(), PVCmdBarMgr::DefaultToolTipText(control.GetId()));
}

std::u16string pvControlDescription(const PVCBControl& control) {
  return ownOrDefault(control.GetDescriptionText(), PVCmdBarMgr::DefaultPromptText(control.GetId()));
}

void pvSetControlToolTip(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view text) {
  setText(bars, control, text, &PVCBControl::GetToolTipText, &PVCBControl::SetToolTipText,
          &PVCBControl::Changed::toolTip);
}

void pvSetControlDescription(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view text) {
  setText(bars, control, text, &PVCBControl::GetDescriptionText, &PVCBControl::SetDescriptionText,
          &PVCBControl::Changed::description);
}

void pvSetControlOnAction(PVCmdBarMgr& bars, PVCBControl& control, std::u16string_view macro) {
  if (control.IsBuiltIn()) return;
  const PVCBText wanted = PVCBText::Of(macro);
  control.SetOnAction(wanted);
  // The macro is registered only once the control has accepted it, so a refused one is never bound
  // to the id.
  if (!(control.GetOnAction() == wanted)) return;  // a menu runs its entries' macros
  control.GetChanged().onAction = true;
  bars.RegisterMacro(static_cast<PVCmdId>(control.GetId()), macro);
  markActiveModified(bars);
}

void pvSetControlBeginGroup(PVCmdBarMgr& bars, PVCBControl& control, bool on) {
  if (control.GetBeginGroup() == on) return;
  // Only switching on is refused; a control that has become the first can still have its group
  // mark taken off.
  if (on && isFirstOnItsBar(control)) return;
  control.SetBeginGroup(on);
  control.GetChanged().beginGroup = true;
  showChanged(bars, control);
}

void pvSetControlFace(PVCmdBarMgr& bars, PVCBControl& control, int face) {
  if (control.GetFaceId() == face) return;
  control.SetFaceId(face);
  control.GetChanged().face = true;
  showChanged(bars, control);
}

void pvRestoreControlFace(PVCmdBarMgr& bars, PVCBControl& control) {
  if (control.GetBuiltInFace() || !bars.FindCommandRecord(control.GetId())) return;
  control.SetBuiltInFace();
  showChanged(bars, control);
}

void pvResetControl(PVCmdBarMgr& bars, PVCBControl& control) {
  const PVCmdBars* active = bars.GetActiveSet();
  if (!control.IsBuiltIn() || !active || !active->GetParent()) return;
  // A control with a nonzero indirect uid is looked up in the parent sets by that one instead of
  // its own.
  const PVUid uid = control.GetIndirect() != 0 ? control.GetIndirect() : control.GetUid();
  const PVCBControl* original = pvFindControlInChain(active->GetParent(), uid);
  if (!original) return;
  // A reset value of -1 means the original defines none, and the current enabled or check value
  // then stays.
  if (original->GetResetEnabled() != -1) pvSetControlEnabled(bars, control, original->GetResetEnabled() != 0);
  if (original->GetResetState() != -1) pvSetControlState(bars, control, original->GetResetState());
  control.ApplyDefaults(*original);
  showChanged(bars, control);
}
