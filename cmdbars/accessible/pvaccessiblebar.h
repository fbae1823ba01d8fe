#pragma once

#include "cmdbars/accessible/pvaccessibleobject.h"
#include "cmdbars/accessible/pvaccessiblesource.h"

#include <memory>
#include <string>

class PVAccessibleBar;

// A menu or menu item of the menu bar: a top-level menu belongs to its
// menu-bar button, the others to their menu.
class PVAccessibleMenuItem final : public PVAccessibleObject {
public:
  // `button`: the key of the menu-bar button of a top-level menu, else 0.
  PVAccessibleMenuItem(const PVAccMenuEntry& entry, IAccessible& parent, PVAccBarWindow& window, LONG button);

  LONG GetChildId() const { return childId_; }
  int GetCommandId() const { return commandId_; }
  const std::vector<std::unique_ptr<PVAccessibleMenuItem>>& Children() const { return children_; }

  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(LONG* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT get_accFocus(VARIANT* child) override;
  HRESULT get_accSelection(VARIANT* children) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(LONG flags, VARIANT child) override;
  HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
  HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

protected:
  HRESULT EnumerateChildren(void** out) override;

private:
  // The object a child argument names: this one for self, a child, or null
  // (E_INVALIDARG for the caller).
  PVAccessibleMenuItem* Target(const VARIANT& child);

  IAccessible& parent_;
  PVAccBarWindow& window_;
  LONG button_;
  LONG childId_;
  int commandId_;
  LONG state_ = 0;
  LONG role_;
  std::u16string caption_;
  std::u16string shortcut_;
  std::vector<std::unique_ptr<PVAccessibleMenuItem>> children_;
};

// One button of a bar, read live from the window by its key.
class PVAccessibleButton final : public PVAccessibleObject {
public:
  PVAccessibleButton(PVAccessibleBar& bar, PVAccBarWindow& window, LONG key) : bar_(bar), window_(window), key_(key) {}

  LONG GetKey() const { return key_; }
  // The button's record as the window has it now; none once it is gone.
  std::optional<PVAccButton> Record() const;
  void SetMenu(std::unique_ptr<PVAccessibleMenuItem> menu) { menu_ = std::move(menu); }
  PVAccessibleMenuItem* GetMenu() const { return menu_.get(); }

  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(LONG* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT get_accFocus(VARIANT* child) override;
  HRESULT get_accSelection(VARIANT* children) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(LONG flags, VARIANT child) override;
  HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
  HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

protected:
  HRESULT EnumerateChildren(void** out) override;

private:
  // A menu-bar button answers from its menu; a window button from its
  // control, which the toolkit exposes itself: here neither has one.
  bool Delegates() const;
  IAccessible* Delegate() const;
  static bool IsSelf(const VARIANT& child);

  PVAccessibleBar& bar_;
  PVAccBarWindow& window_;
  LONG key_;
  std::unique_ptr<PVAccessibleMenuItem> menu_;
};

// A toolbar or the menu bar: one child per exposed button, in the bar's
// order, which follows the window's buttons as they come and go.
class PVAccessibleBar final : public PVAccessibleObject {
public:
  explicit PVAccessibleBar(PVAccBarWindow& window) : window_(window) {}

  // Makes the children and announces them, then the bar; the menu bar's
  // buttons get their menus.
  HRESULT Bind();
  // The children follow the window's buttons: the new ones are made and
  // announced, the gone ones destroyed and announced.
  void Refresh();
  const std::vector<std::unique_ptr<PVAccessibleButton>>& Children() const { return children_; }
  PVAccessibleButton* FindChild(LONG key) const;
  PVAccBarWindow& Window() const { return window_; }

  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(LONG* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT get_accFocus(VARIANT* child) override;
  HRESULT get_accSelection(VARIANT* children) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(LONG flags, VARIANT child) override;
  HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
  HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

protected:
  HRESULT EnumerateChildren(void** out) override;

private:
  // The child a child argument names; `self` is set for self. Null and not
  // self: E_INVALIDARG for the caller.
  PVAccessibleButton* Target(const VARIANT& child, bool& self) const;
  std::unique_ptr<PVAccessibleButton> MakeChild(const PVAccButton& button);

  PVAccBarWindow& window_;
  std::vector<std::unique_ptr<PVAccessibleButton>> children_;
};
