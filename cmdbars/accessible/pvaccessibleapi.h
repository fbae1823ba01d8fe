/*
 * Declares the accessibility interface as pure virtual methods, together with the numbers that go
 * in and out of them. Results come back through out pointers, with the HRESULT telling whether
 * they hold an answer. A VARIANT `child` selects the element a call is about, either the object
 * itself or one of its children by id. The constants carry the values of Microsoft Active
 * Accessibility, so clients can compare them directly.
 */
#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvvariant.h"

// The accessibility interface the bar windows answer with, in its order of
// members, and its constants. Accessibility clients reach the objects
// through the toolkit's bridge; the objects themselves know nothing of it.
class IAccessible : public IDispatch {
public:
  // Callers working through the vtable find a member by its position, so inserting or moving one
  // shifts every slot after it.
  virtual HRESULT get_accParent(IDispatch** parent) = 0;
  virtual HRESULT get_accChildCount(LONG* count) = 0;
  virtual HRESULT get_accChild(VARIANT child, IDispatch** object) = 0;
  virtual HRESULT get_accName(VARIANT child, BSTR* name) = 0;
  virtual HRESULT get_accValue(VARIANT child, BSTR* value) = 0;
  virtual HRESULT get_accDescription(VARIANT child, BSTR* description) = 0;
  virtual HRESULT get_accRole(VARIANT child, VARIANT* role) = 0;
  virtual HRESULT get_accState(VARIANT child, VARIANT* state) = 0;
  virtual HRESULT get_accHelp(VARIANT child, BSTR* help) = 0;
  virtual HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) = 0;
  virtual HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) = 0;
  virtual HRESULT get_accFocus(VARIANT* child) = 0;
  virtual HRESULT get_accSelection(VARIANT* children) = 0;
  virtual HRESULT get_accDefaultAction(VARIANT child, BSTR* action) = 0;
  virtual HRESULT accSelect(LONG flags, VARIANT child) = 0;
  // Here the out pointers come first and `child` last, unlike in the getters.
  virtual HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) = 0;
  virtual HRESULT accNavigate(LONG direction, VARIANT start, VARIANT* end) = 0;
  virtual HRESULT accHitTest(LONG x, LONG y, VARIANT* child) = 0;
  virtual HRESULT accDoDefaultAction(VARIANT child) = 0;
  virtual HRESULT put_accName(VARIANT child, BSTR name) = 0;
  virtual HRESULT put_accValue(VARIANT child, BSTR value) = 0;

protected:
  // Protected and not virtual, so code holding an IAccessible pointer cannot delete the object
  // through it.
  ~IAccessible() = default;
};

inline constexpr IID IID_IAccessible = pvGuid("618736E0-3C3D-11CF-810C-00AA00389B71");

// Zero is taken by the object itself, so a child needs a nonzero id to be reachable.
inline constexpr LONG CHILDID_SELF = 0;

// A role is one single value, not a set of bits.
inline constexpr LONG ROLE_SYSTEM_MENUBAR = 2;
inline constexpr LONG ROLE_SYSTEM_MENUITEM = 12;
inline constexpr LONG ROLE_SYSTEM_SEPARATOR = 21;
inline constexpr LONG ROLE_SYSTEM_TOOLBAR = 22;
inline constexpr LONG ROLE_SYSTEM_PUSHBUTTON = 43;
inline constexpr LONG ROLE_SYSTEM_CHECKBUTTON = 44;

// States are bits joined with OR: sizeable and moveable make 0x60000, and floating raises that to
// 0x61000.
inline constexpr LONG STATE_SYSTEM_UNAVAILABLE = 0x1;
inline constexpr LONG STATE_SYSTEM_PRESSED = 0x8;
inline constexpr LONG STATE_SYSTEM_CHECKED = 0x10;
inline constexpr LONG STATE_SYSTEM_HOTTRACKED = 0x80;
inline constexpr LONG STATE_SYSTEM_DEFAULT = 0x100;
inline constexpr LONG STATE_SYSTEM_FLOATING = 0x1000;
inline constexpr LONG STATE_SYSTEM_INVISIBLE = 0x8000;
inline constexpr LONG STATE_SYSTEM_SIZEABLE = 0x20000;
inline constexpr LONG STATE_SYSTEM_MOVEABLE = 0x40000;
inline constexpr LONG STATE_SYSTEM_SELECTABLE = 0x200000;

inline constexpr LONG SELFLAG_TAKEFOCUS = 0x1;

// The first four directions are spatial, the next two follow the order of siblings, and the last
// two go from an object down to its children.
inline constexpr LONG NAVDIR_UP = 1;
inline constexpr LONG NAVDIR_DOWN = 2;
inline constexpr LONG NAVDIR_LEFT = 3;
inline constexpr LONG NAVDIR_RIGHT = 4;
inline constexpr LONG NAVDIR_NEXT = 5;
inline constexpr LONG NAVDIR_PREVIOUS = 6;
inline constexpr LONG NAVDIR_FIRSTCHILD = 7;
inline constexpr LONG NAVDIR_LASTCHILD = 8;

// The events the objects raise for their bar window.
inline constexpr DWORD EVENT_OBJECT_CREATE = 0x8000;
inline constexpr DWORD EVENT_OBJECT_DESTROY = 0x8001;
