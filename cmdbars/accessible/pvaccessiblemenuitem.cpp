/*
 * Serves the menu tree of a menu-bar button to accessibility clients. The constructor builds the
 * whole tree from the entries, and captions, shortcuts and states stay as they were then. Most
 * calls resolve the child argument through Target and answer from that object's fields. Only a
 * top-level menu, whose button key is not 0, looks at the window's buttons, to learn whether it is
 * open and to open or close it.
 */
#include "cmdbars/accessible/pvaccessiblebar.h"

#include "cmdbars/accessible/pvaccessibleenum.h"
#include "cmdbars/accessible/pvaccessibletexts.h"

#include <atomic>

namespace {

// Menus whose entries the program adds while they open: room for ten more.
constexpr int kRoomForAddedEntries = 10;

// Compared with the caption as pvAccMenuCaption returns it, not with the raw entry text; the match
// is exact.
bool growsWhenOpened(std::u16string_view caption) { return caption == u"Window" || caption == u"External Styles"; }

// Each menu object's child id, unique in the process.
LONG nextChildId() {
  static std::atomic<LONG> last{0};
  // Counting starts at 1, which leaves 0, the value of CHILDID_SELF, to mean the object itself.
  return ++last;
}

LONG stateOf(const PVAccMenuEntry& entry) {
  LONG state = 0;
  if (entry.checked) state |= STATE_SYSTEM_CHECKED;
  if (entry.isDefault) state |= STATE_SYSTEM_DEFAULT;
  if (entry.disabled) state |= STATE_SYSTEM_UNAVAILABLE;
  return state;
}

}  // namespace

// An entry with a submenu gets command id -1, the mark for "nothing to post". An object takes its
// id before its children are made: the first menu built, with two plain entries, is 1 and they are
// 2 and 3.
PVAccessibleMenuItem::PVAccessibleMenuItem(const PVAccMenuEntry& entry, IAccessible& parent, PVAccBarWindow& window,
                                           LONG button)
    : parent_(parent),
      window_(window),
      button_(button),
      childId_(nextChildId()),
      commandId_(entry.hasSubmenu ? -1 : entry.id),
      state_(stateOf(entry)),
      role_(entry.separator ? ROLE_SYSTEM_SEPARATOR : ROLE_SYSTEM_MENUITEM),
      caption_(pvAccMenuCaption(entry.text)),
      shortcut_(pvAccMenuShortcut(entry.text)) {
  if (!entry.hasSubmenu) return;
  // Submenu entries get button key 0, which marks them as not top-level. They keep a reference to
  // this object as parent, so it must stay at its address and outlive them; holding them by
  // pointer keeps their own addresses fixed while the vector grows.
  for (const PVAccMenuEntry& sub : entry.submenu)
    children_.push_back(std::make_unique<PVAccessibleMenuItem>(sub, *this, window, 0));
  if (!growsWhenOpened(caption_)) return;
  PVAccMenuEntry unused;
  // The placeholders carry -1, so their default action fails instead of posting a command. They
  // are ordinary children otherwise: a growing menu with 3 entries reports 13.
  unused.id = -1;
  for (int i = 0; i < kRoomForAddedEntries; ++i)
    children_.push_back(std::make_unique<PVAccessibleMenuItem>(unused, *this, window, 0));
}

// Searches direct children only; the id of a deeper entry is not found here and has to be asked of
// its own parent.
PVAccessibleMenuItem* PVAccessibleMenuItem::Target(const VARIANT& child) {
  const std::optional<LONG> id = ChildOf(child);
  if (!id) return nullptr;
  if (*id == CHILDID_SELF) return this;
  for (const auto& own : children_)
    if (own->childId_ == *id) return own.get();
  return nullptr;
}

HRESULT PVAccessibleMenuItem::EnumerateChildren(void** out) {
  std::vector<LONG> ids;
  // These are the ids Target matches, so a client can pass an enumerated value straight back as a
  // child argument.
  for (const auto& child : children_) ids.push_back(child->childId_);
  return pvMakeAccessibleEnum(std::move(ids), out);
}

HRESULT PVAccessibleMenuItem::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = &parent_;
  return S_OK;
}

HRESULT PVAccessibleMenuItem::get_accChildCount(LONG* count) {
  if (!count) return E_POINTER;
  *count = static_cast<LONG>(children_.size());
  return S_OK;
}

HRESULT PVAccessibleMenuItem::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  const std::optional<LONG> id = ChildOf(child);
  // Self is refused because this call is for reaching a child. An argument of an unsupported type
  // is refused as well, while a well-formed id that matches no child gives null and S_FALSE.
  if (!id || *id == CHILDID_SELF) return E_INVALIDARG;
  PVAccessibleMenuItem* found = Target(child);
  if (!found) return S_FALSE;
  *object = found;
  return S_OK;
}

HRESULT PVAccessibleMenuItem::get_accName(VARIANT child, BSTR* name) {
  if (!name) return E_POINTER;
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return GiveNull(name, E_INVALIDARG);
  return GiveText(target->caption_, name, true);
}

HRESULT PVAccessibleMenuItem::get_accValue(VARIANT, BSTR* value) {
  if (!value) return E_POINTER;
  return GiveNull(value, S_FALSE);
}

HRESULT PVAccessibleMenuItem::get_accDescription(VARIANT child, BSTR* description) {
  if (!description) return E_POINTER;
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return GiveNull(description, E_INVALIDARG);
  return GiveText(target->button_ ? u" menu" : u" menu item", description, true);
}

HRESULT PVAccessibleMenuItem::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  VariantInit(role);
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return E_INVALIDARG;
  *role = pvVariantLong(target->role_);
  return S_OK;
}

HRESULT PVAccessibleMenuItem::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return E_INVALIDARG;
  if (target->button_) return E_FAIL;  // a top-level menu's state is its button's
  *state = pvVariantLong(target->state_);
  return S_OK;
}

HRESULT PVAccessibleMenuItem::get_accHelp(VARIANT child, BSTR* help) {
  if (!help) return E_POINTER;
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return GiveNull(help, E_INVALIDARG);
  return GiveText(pvAccCommandHelp(window_.GetCommandString(target->commandId_)), help, true);
}

HRESULT PVAccessibleMenuItem::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (!shortcut) return E_POINTER;
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return GiveNull(shortcut, E_INVALIDARG);
  return GiveText(target->shortcut_, shortcut, true);
}

HRESULT PVAccessibleMenuItem::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  return S_FALSE;
}

HRESULT PVAccessibleMenuItem::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  VariantInit(children);
  return S_FALSE;
}

HRESULT PVAccessibleMenuItem::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (!action) return E_INVALIDARG;
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return GiveNull(action, E_INVALIDARG);
  // An entry below the top level always offers "Select", even if it has a submenu of its own.
  if (!target->button_) return GiveText(u"Select", action, true);
  bool pressed = false;
  // The pressed flag of the owning button tells whether the menu is open. It is read now, as the
  // stored state dates from construction; if the button has gone, the answer stays "Open submenu".
  for (const PVAccButton& button : window_.GetButtons())
    if (button.key == target->button_) pressed = button.Has(PVAccButton::kPressed);
  return GiveText(pressed ? u"Close submenu" : u"Open submenu", action, true);
}

HRESULT PVAccessibleMenuItem::accSelect(LONG, VARIANT) { return S_FALSE; }

HRESULT PVAccessibleMenuItem::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT) {
  if (!left || !top || !width || !height) return E_POINTER;
  *left = *top = *width = *height = 0;
  return S_OK;
}

HRESULT PVAccessibleMenuItem::accNavigate(LONG, VARIANT, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  return E_FAIL;
}

HRESULT PVAccessibleMenuItem::accHitTest(LONG, LONG, VARIANT* child) {
  if (!child) return E_INVALIDARG;
  VariantInit(child);
  return S_FALSE;
}

HRESULT PVAccessibleMenuItem::accDoDefaultAction(VARIANT child) {
  PVAccessibleMenuItem* target = Target(child);
  if (!target) return E_INVALIDARG;
  // Runs the action on the child itself, so that the button key and command id used below are the
  // child's. Target then returns that object for self, so this goes one level deep.
  if (target != this) return target->accDoDefaultAction(pvVariantLong(CHILDID_SELF));
  if (button_) {
    for (const PVAccButton& button : window_.GetButtons()) {
      // The button is found by key in the current list, so its pressed flag is up to date and
      // decides between closing and opening.
      if (button.key != button_) continue;
      if (button.Has(PVAccButton::kPressed))
        window_.CloseMenu();
      else
        window_.OpenMenu(button);
    }
    return S_OK;
  }
  // Reached by submenus below the top level and by the placeholders, which have no command.
  if (commandId_ == -1) return E_FAIL;
  window_.PostCommand(commandId_);
  return S_OK;
}
