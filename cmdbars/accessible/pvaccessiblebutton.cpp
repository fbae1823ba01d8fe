/*
 * Answers accessibility calls for one button of a bar. Apart from its menu object it keeps no
 * state of the button: a method that needs it reads the record from the window again by key, so a
 * button that has gone shows up as a missing record. For menu and window kinds most calls are
 * passed to the menu object with the child argument unchanged; for the rest the answer comes from
 * the record's flags and its command string. Focus, selection, location and hit testing are never
 * passed on.
 */
#include "cmdbars/accessible/pvaccessiblebar.h"

#include "cmdbars/accessible/pvaccessibletexts.h"

namespace {

constexpr std::u16string_view kDropListRole = u"push button with drop list";

}  // namespace

// Searches the window's current buttons on each call and returns a copy of the match, so a caller
// that needs several fields should keep one result instead of asking twice.
std::optional<PVAccButton> PVAccessibleButton::Record() const {
  for (const PVAccButton& button : window_.GetButtons())
    if (button.key == key_) return button;
  return std::nullopt;
}

// An empty or omitted child argument also counts as self, because ChildOf maps both to
// CHILDID_SELF.
bool PVAccessibleButton::IsSelf(const VARIANT& child) {
  const std::optional<LONG> id = ChildOf(child);
  return id && *id == CHILDID_SELF;
}

// Decides by the button's kind, not by whether a menu is set. A button that has gone gives false,
// so callers fall through to their own record path and must handle the missing record there.
bool PVAccessibleButton::Delegates() const {
  const std::optional<PVAccButton> record = Record();
  return record && (record->kind == PVAccButton::kWindow || record->kind == PVAccButton::kMenu);
}

// Null until SetMenu has been given a menu, so callers test the result before use.
IAccessible* PVAccessibleButton::Delegate() const { return menu_.get(); }

HRESULT PVAccessibleButton::EnumerateChildren(void** out) {
  if (!Delegates()) return E_FAIL;
  IAccessible* to = Delegate();
  // The menu's QueryInterface answers this id with a new enumerator over its entries' child ids,
  // not with the menu itself.
  return to ? to->QueryInterface(IID_IEnumVARIANT, out) : E_FAIL;
}

HRESULT PVAccessibleButton::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = &bar_;
  return S_OK;
}

HRESULT PVAccessibleButton::get_accChildCount(LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  // A plain button is a leaf: zero children is a success here, while a menu or window kind without
  // a menu object fails.
  if (!Delegates()) return S_OK;
  IAccessible* to = Delegate();
  return to ? to->get_accChildCount(count) : E_FAIL;
}

HRESULT PVAccessibleButton::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  if (!Delegates()) return S_FALSE;
  IAccessible* to = Delegate();
  return to ? to->get_accChild(child, object) : E_FAIL;
}

HRESULT PVAccessibleButton::get_accName(VARIANT child, BSTR* name) {
  if (!name) return E_POINTER;
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accName(child, name) : GiveNull(name, E_FAIL);
  }
  const std::optional<PVAccButton> record = Record();
  // Hidden buttons and separators have no name; the client gets null and S_FALSE, not an error.
  if (!IsSelf(child) || !record || record->Has(PVAccButton::kHidden) || record->Has(PVAccButton::kSeparator))
    return GiveNull(name, S_FALSE);
  return GiveText(pvAccButtonName(window_.GetCommandString(record->id)), name, true);
}

HRESULT PVAccessibleButton::get_accValue(VARIANT child, BSTR* value) {
  if (!value) return E_POINTER;
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accValue(child, value) : GiveNull(value, S_FALSE);
  }
  return GiveNull(value, S_FALSE);
}

HRESULT PVAccessibleButton::get_accDescription(VARIANT child, BSTR* description) {
  if (!description) return E_POINTER;
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accDescription(child, description) : GiveNull(description, E_FAIL);
  }
  const std::optional<PVAccButton> record = Record();
  if (!IsSelf(child) || !record) return GiveNull(description, E_FAIL);
  // Checked before the command string is looked up, since a separator is described by fixed text.
  if (record->Has(PVAccButton::kSeparator)) return GiveText(u"separator", description, true);
  return GiveText(pvAccButtonDescription(window_.GetCommandString(record->id)), description, true);
}

HRESULT PVAccessibleButton::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  VariantInit(role);
  // With self as the child, a menu-bar button reports the role its menu holds, not push button.
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accRole(child, role) : E_FAIL;
  }
  const std::optional<PVAccButton> record = Record();
  if (!IsSelf(child) || !record) return E_FAIL;
  // A drop list has its role given as text, so the variant holds a BSTR instead of a number. With
  // the check box flag too, the client reads "push button with drop list and checkbox".
  if (record->kind == PVAccButton::kDropList) {
    std::u16string text(kDropListRole);
    if (record->Has(PVAccButton::kCheckBox)) text += u" and checkbox";
    role->vt = VT_BSTR;
    return GiveText(text, &role->bstrVal, false);
  }
  // The order matters when flags combine: a record flagged both separator and check box is
  // reported as a separator.
  const LONG value = record->Has(PVAccButton::kSeparator) ? ROLE_SYSTEM_SEPARATOR
                     : record->Has(PVAccButton::kCheckBox) ? ROLE_SYSTEM_CHECKBUTTON
                                                           : ROLE_SYSTEM_PUSHBUTTON;
  *role = pvVariantLong(value);
  return S_OK;
}

HRESULT PVAccessibleButton::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  const std::optional<PVAccButton> record = Record();
  const bool isSelf = IsSelf(child);
  // A menu-bar button answers for itself from its record, because a top-level menu returns E_FAIL
  // for its own state. A child id still goes to the menu, and a window button passes on
  // everything.
  if (Delegates() && (record->kind == PVAccButton::kWindow || !isSelf)) {
    IAccessible* to = Delegate();
    return to ? to->get_accState(child, state) : E_FAIL;
  }
  if (!isSelf || !record) return E_FAIL;
  // Unavailable is reported alone: a disabled button that is also checked or pressed does not show
  // those bits.
  if (record->Has(PVAccButton::kDisabled)) {
    *state = pvVariantLong(STATE_SYSTEM_UNAVAILABLE);
    return S_OK;
  }
  // Every enabled button is selectable and the flags add to that, so a hot, pressed one gives
  // SELECTABLE, HOTTRACKED and PRESSED together.
  LONG bits = STATE_SYSTEM_SELECTABLE;
  if (record->Has(PVAccButton::kHot)) bits |= STATE_SYSTEM_HOTTRACKED;
  if (record->Has(PVAccButton::kChecked)) bits |= STATE_SYSTEM_CHECKED;
  if (record->Has(PVAccButton::kPressed)) bits |= STATE_SYSTEM_PRESSED;
  *state = pvVariantLong(bits);
  return S_OK;
}

// Help is the description, also for menu-bar buttons: they reach the menu's get_accDescription,
// not its get_accHelp.
HRESULT PVAccessibleButton::get_accHelp(VARIANT child, BSTR* help) { return get_accDescription(child, help); }

HRESULT PVAccessibleButton::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (!shortcut) return E_POINTER;
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accKeyboardShortcut(child, shortcut) : GiveNull(shortcut, E_FAIL);
  }
  const std::optional<PVAccButton> record = Record();
  if (!IsSelf(child) || !record) return GiveNull(shortcut, E_FAIL);
  const std::optional<std::u16string> key = pvAccButtonShortcut(window_.GetCommandString(record->id));
  // A command string without a shortcut is E_FAIL, whereas a shortcut that is present but empty
  // becomes null with S_FALSE in GiveText.
  if (!key) return GiveNull(shortcut, E_FAIL);
  return GiveText(*key, shortcut, true);
}

HRESULT PVAccessibleButton::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  const std::optional<PVAccButton> record = Record();
  if (!record || !record->Has(PVAccButton::kFocused)) return S_FALSE;
  *child = pvVariantLong(CHILDID_SELF);
  return S_OK;
}

HRESULT PVAccessibleButton::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  VariantInit(children);
  return S_FALSE;
}

HRESULT PVAccessibleButton::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!action) return E_INVALIDARG;
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->get_accDefaultAction(child, action) : GiveNull(action, E_FAIL);
  }
  if (!IsSelf(child)) return GiveNull(action, E_FAIL);
  return GiveText(u"press", action, true);
}

HRESULT PVAccessibleButton::accSelect(LONG flags, VARIANT child) {
  if (flags == 0 || !IsSelf(child)) return S_FALSE;
  // Taking focus is the one selection supported; other flags may come with it and are ignored. The
  // call below carries no key, so it addresses the bar window as a whole.
  if (!(flags & SELFLAG_TAKEFOCUS)) return E_INVALIDARG;
  window_.TakeFocus();
  return S_OK;
}

HRESULT PVAccessibleButton::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT) {
  if (!left || !top || !width || !height) return E_POINTER;
  const std::optional<PVAccButton> record = Record();
  if (!record) return E_FAIL;
  // The record's position is relative to the bar, so the bar's screen corner is added: a bar at
  // left 100 with a button at x 24 gives 124.
  const PVAccBarWindow::Rect bar = window_.GetScreenRect();
  *left = bar.left + record->x;
  *top = bar.top + record->y;
  *width = record->cx;
  *height = record->cy;
  return S_OK;
}

HRESULT PVAccessibleButton::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->accNavigate(direction, start, end) : E_FAIL;
  }
  return S_FALSE;
}

HRESULT PVAccessibleButton::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (!child) return E_INVALIDARG;
  VariantInit(child);
  const std::optional<PVAccButton> record = Record();
  // A button that has gone is treated like a miss: S_OK with an empty variant.
  if (!record) return S_OK;
  const PVAccBarWindow::Rect bar = window_.GetScreenRect();
  const LONG left = bar.left + record->x + 1, top = bar.top + record->y;
  if (x >= left && x < left + record->cx && y >= top && y < top + record->cy + 1) *child = pvVariantLong(CHILDID_SELF);
  return S_OK;
}

HRESULT PVAccessibleButton::accDoDefaultAction(VARIANT child) {
  // For a menu-bar button the menu does the work, opening or closing itself through the window.
  if (Delegates()) {
    IAccessible* to = Delegate();
    return to ? to->accDoDefaultAction(child) : E_FAIL;
  }
  const std::optional<PVAccButton> record = Record();
  if (!IsSelf(child) || !record) return S_FALSE;
  window_.PostCommand(record->id);
  return S_OK;
}
