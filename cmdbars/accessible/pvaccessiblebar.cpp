/*
 * Answers accessibility calls for a bar window and its buttons. The window supplies the data,
 * while children_ owns one object per exposed button, in the window's order, with the button's key
 * as its child id. Bind() fills that list and Refresh() brings it back in line with the window's
 * buttons, both raising events on the way. Target() sorts a child id into the bar itself, one of
 * its buttons or neither; the bar answers for itself and passes the rest to the button object.
 */
#include "cmdbars/accessible/pvaccessiblebar.h"

#include "cmdbars/accessible/pvaccessibleenum.h"

#include <algorithm>

namespace {

constexpr LONG kBarStates = STATE_SYSTEM_SIZEABLE | STATE_SYSTEM_MOVEABLE;

// A button object is asked about itself, so forwarded calls replace the bar's child id with this
// one.
VARIANT self() { return pvVariantLong(CHILDID_SELF); }

// Whether navigation may stop at the button: shown, and not a separator.
bool navigable(const PVAccessibleButton& child) {
  // A child whose record cannot be found counts as not navigable.
  const std::optional<PVAccButton> record = child.Record();
  return record && !record->Has(PVAccButton::kHidden) && !record->Has(PVAccButton::kSeparator);
}

HRESULT giveChild(LONG key, VARIANT* end) {
  *end = pvVariantLong(key);
  return S_OK;
}

}  // namespace

// Only the key is handed over, not the button record, which the code here fetches through Record()
// each time it is needed.
std::unique_ptr<PVAccessibleButton> PVAccessibleBar::MakeChild(const PVAccButton& button) {
  return std::make_unique<PVAccessibleButton>(*this, window_, button.key);
}

// Appends without clearing children_, so it has to run once, on an empty list; later changes go
// through Refresh(). A child is stored before its event is raised, so a listener asking back for
// that id can find it.
HRESULT PVAccessibleBar::Bind() {
  for (const PVAccButton& button : window_.GetButtons()) {
    if (!button.IsExposed()) continue;
    children_.push_back(MakeChild(button));
    window_.NotifyEvent(EVENT_OBJECT_CREATE, button.key);
  }
  window_.NotifyEvent(EVENT_OBJECT_CREATE, CHILDID_SELF);
  if (!window_.IsMenuBar()) return S_OK;
  // Menus are attached in a second pass, after the create events, and only to buttons of the menu
  // kind for which the window delivers a menu.
  for (const auto& child : children_) {
    const std::optional<PVAccButton> record = child->Record();
    PVAccMenuEntry menu;
    if (record && record->kind == PVAccButton::kMenu && window_.GetButtonMenu(*record, menu))
      child->SetMenu(std::make_unique<PVAccessibleMenuItem>(menu, *this, window_, record->key));
  }
  return S_OK;
}

// Reuses the object of every key that is still there, so pointers to those buttons stay valid.
// With old keys 1, 2, 3 and a window now showing 3, 1, 4, objects 3 and 1 move over, 4 is created
// and announced, and 2 is announced as destroyed.
void PVAccessibleBar::Refresh() {
  std::vector<std::unique_ptr<PVAccessibleButton>> ordered;
  for (const PVAccButton& button : window_.GetButtons()) {
    if (!button.IsExposed()) continue;
    // The null test is needed because children already moved to `ordered` leave empty pointers
    // behind in children_.
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& child) { return child && child->GetKey() == button.key; });
    if (found != children_.end()) {
      ordered.push_back(std::move(*found));
      continue;
    }
    ordered.push_back(MakeChild(button));
    window_.NotifyEvent(EVENT_OBJECT_CREATE, button.key);
  }
  // What is left of the old children has no button any more.
  for (const auto& child : children_)
    if (child) window_.NotifyEvent(EVENT_OBJECT_DESTROY, child->GetKey());
  // Deletes the dropped buttons, which is why their destroy events are raised before this.
  children_ = std::move(ordered);
}

PVAccessibleButton* PVAccessibleBar::FindChild(LONG key) const {
  for (const auto& child : children_)
    if (child->GetKey() == key) return child.get();
  return nullptr;
}

// Returns null both for the bar itself and for an id that is unusable or unknown, so callers must
// look at isSelf before they judge the pointer.
PVAccessibleButton* PVAccessibleBar::Target(const VARIANT& child, bool& isSelf) const {
  const std::optional<LONG> id = ChildOf(child);
  isSelf = id && *id == CHILDID_SELF;
  return id && !isSelf ? FindChild(*id) : nullptr;
}

// The enumerator gets a list of the ids as they are now; a later Refresh() does not alter it.
HRESULT PVAccessibleBar::EnumerateChildren(void** out) {
  std::vector<LONG> ids;
  for (const auto& child : children_) ids.push_back(child->GetKey());
  return pvMakeAccessibleEnum(std::move(ids), out);
}

HRESULT PVAccessibleBar::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  return E_FAIL;  // no standard object of the window's client area here
}

HRESULT PVAccessibleBar::get_accChildCount(LONG* count) {
  if (!count) return E_POINTER;
  *count = static_cast<LONG>(children_.size());
  return S_OK;
}

HRESULT PVAccessibleBar::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  bool isSelf = false;
  const std::optional<LONG> id = ChildOf(child);
  // An unreadable id, or the bar's own, is an invalid argument, whereas a proper id with no button
  // behind it gives S_FALSE and a null object.
  if (!id || *id == CHILDID_SELF) return E_INVALIDARG;
  PVAccessibleButton* found = Target(child, isSelf);
  if (!found) return S_FALSE;
  *object = found;
  return S_OK;
}

HRESULT PVAccessibleBar::get_accName(VARIANT child, BSTR* name) {
  if (!name) return E_POINTER;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) return GiveText(window_.GetWindowText(), name, false);
  if (!target) return GiveNull(name, E_INVALIDARG);
  return target->get_accName(self(), name);
}

HRESULT PVAccessibleBar::get_accValue(VARIANT child, BSTR* value) {
  if (!value) return E_POINTER;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) return GiveNull(value, S_FALSE);
  if (!target) return GiveNull(value, E_INVALIDARG);
  return target->get_accValue(self(), value);
}

HRESULT PVAccessibleBar::get_accDescription(VARIANT child, BSTR* description) {
  if (!description) return E_POINTER;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  // A toolbar titled "Standard" is described as "Standard toolbar".
  if (isSelf)
    return GiveText(window_.GetWindowText() + (window_.IsMenuBar() ? u" PV Menubar" : u" toolbar"), description, false);
  if (!target) return GiveNull(description, E_INVALIDARG);
  return target->get_accDescription(self(), description);
}

HRESULT PVAccessibleBar::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  // Emptied first, so the caller finds VT_EMPTY rather than stale data if the id turns out to be
  // invalid.
  VariantInit(role);
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) {
    *role = pvVariantLong(window_.IsMenuBar() ? ROLE_SYSTEM_MENUBAR : ROLE_SYSTEM_TOOLBAR);
    return S_OK;
  }
  return target ? target->get_accRole(self(), role) : E_INVALIDARG;
}

HRESULT PVAccessibleBar::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) {
    // A floating bar that is not shown reports 0x60000 | 0x1000 | 0x8000 = 0x69000.
    LONG bits = kBarStates;
    if (window_.IsFloating()) bits |= STATE_SYSTEM_FLOATING;
    if (!window_.IsShown()) bits |= STATE_SYSTEM_INVISIBLE;
    *state = pvVariantLong(bits);
    return S_OK;
  }
  return target ? target->get_accState(self(), state) : E_INVALIDARG;
}

HRESULT PVAccessibleBar::get_accHelp(VARIANT child, BSTR* help) { return get_accDescription(child, help); }

HRESULT PVAccessibleBar::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (!shortcut) return E_POINTER;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) return GiveNull(shortcut, S_FALSE);
  if (!target) return GiveNull(shortcut, E_INVALIDARG);
  return target->get_accKeyboardShortcut(self(), shortcut);
}

HRESULT PVAccessibleBar::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  // There are three outcomes: an inactive window leaves the result empty with S_FALSE, a focused
  // button gives its key with S_OK, and an active window without one names the bar itself, again
  // with S_FALSE.
  if (!window_.IsActive()) return S_FALSE;
  for (const auto& button : children_) {
    const std::optional<PVAccButton> record = button->Record();
    if (record && record->Has(PVAccButton::kFocused)) {
      *child = pvVariantLong(button->GetKey());
      return S_OK;
    }
  }
  *child = pvVariantLong(CHILDID_SELF);
  return S_FALSE;
}

// The bar reports no selection: an empty VARIANT together with S_OK.
HRESULT PVAccessibleBar::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  VariantInit(children);
  return S_OK;
}

HRESULT PVAccessibleBar::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!action) return E_INVALIDARG;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) return GiveText(u"", action, false);
  if (!target) return GiveNull(action, E_INVALIDARG);
  return target->get_accDefaultAction(self(), action);
}

HRESULT PVAccessibleBar::accSelect(LONG flags, VARIANT child) {
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) {
    // Taking the focus is the only selection the bar supports; other flags alone change nothing.
    if (!(flags & SELFLAG_TAKEFOCUS)) return S_FALSE;
    window_.TakeFocus();
    return S_OK;
  }
  // Target() gives null for both cases, so ChildOf() tells them apart: an unreadable id is an
  // error, an unknown key only S_FALSE.
  if (!ChildOf(child)) return E_INVALIDARG;
  return target ? target->accSelect(flags, self()) : S_FALSE;
}

HRESULT PVAccessibleBar::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  if (isSelf) {
    const PVAccBarWindow::Rect rect = window_.GetScreenRect();
    *left = rect.left, *top = rect.top, *width = rect.width, *height = rect.height;
    return S_OK;
  }
  return target ? target->accLocation(left, top, width, height, self()) : E_INVALIDARG;
}

HRESULT PVAccessibleBar::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  if (start.vt == VT_EMPTY) return S_FALSE;  // no standard object to ask
  const std::optional<LONG> from = ChildOf(start);
  if (!from) return E_INVALIDARG;
  // From the bar itself one can only go down, to the first or last child. These two are returned
  // as they are, even when hidden or a separator.
  if (*from == CHILDID_SELF) {
    if (children_.empty()) return S_FALSE;
    if (direction == NAVDIR_FIRSTCHILD) return giveChild(children_.front()->GetKey(), end);
    if (direction == NAVDIR_LASTCHILD) return giveChild(children_.back()->GetKey(), end);
    return S_FALSE;
  }
  const auto at = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c->GetKey() == *from; });
  if (at == children_.end()) return E_INVALIDARG;
  if (direction == NAVDIR_LEFT || direction == NAVDIR_PREVIOUS) {
    // The reverse iterator made from `at` refers to the element before it, so the search starts at
    // the left neighbour and ends at once if `at` is the first child. Going right from A over a
    // separator to B yields B, and the way back yields A.
    for (auto it = std::make_reverse_iterator(at); it != children_.rend(); ++it)
      if (navigable(**it)) return giveChild((*it)->GetKey(), end);
  } else if (direction == NAVDIR_RIGHT || direction == NAVDIR_NEXT) {
    for (auto it = std::next(at); it != children_.end(); ++it)
      if (navigable(**it)) return giveChild((*it)->GetKey(), end);
  }
  // Reached at either end, as navigation does not wrap round, and for directions a button does not
  // handle, such as up and down.
  return S_FALSE;
}

HRESULT PVAccessibleBar::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (!child) return E_INVALIDARG;
  VariantInit(child);
  const PVAccBarWindow::Rect bar = window_.GetScreenRect();
  for (const auto& button : children_) {
    const std::optional<PVAccButton> r = button->Record();
    if (!r) continue;
    // Button positions are relative to the bar, so its screen origin is added. The tested area
    // lies one pixel further right and is one pixel taller than the record: with the bar at 100,
    // 50 and a button at 10, 2 sized 20 by 22, it covers x 111 to 130 and y 52 to 74. The first
    // match in child order wins.
    const LONG left = bar.left + r->x + 1, top = bar.top + r->y;
    if (x >= left && x < left + r->cx && y >= top && y < top + r->cy + 1) {
      child->vt = VT_DISPATCH;
      child->pdispVal = button.get();
      return S_OK;
    }
  }
  *child = pvVariantLong(CHILDID_SELF);
  // A point that hits no button yields the bar, even if it lies outside the bar's rectangle, which
  // is not checked here.
  return S_OK;
}

HRESULT PVAccessibleBar::accDoDefaultAction(VARIANT child) {
  bool isSelf = false;
  PVAccessibleButton* target = Target(child, isSelf);
  // The bar has no action of its own, in keeping with the empty text from get_accDefaultAction().
  if (isSelf) return S_FALSE;
  return target ? target->accDoDefaultAction(self()) : E_INVALIDARG;
}
