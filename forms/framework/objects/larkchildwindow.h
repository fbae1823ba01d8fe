#pragma once

#include "forms/framework/larkfont.h"
#include "forms/framework/larkgeometry.h"

#include <memory>
#include <string>

class CLarkOb;
class IUnknown;

// Window style bits as form files and scripts hold them.
inline constexpr PVUInt32 kLarkWsChild = 0x40000000;
inline constexpr PVUInt32 kLarkWsVisible = 0x10000000;
inline constexpr PVUInt32 kLarkWsDisabled = 0x08000000;
inline constexpr PVUInt32 kLarkWsVScroll = 0x00200000;
inline constexpr PVUInt32 kLarkWsHScroll = 0x00100000;
inline constexpr PVUInt32 kLarkWsBorder = 0x00800000;
inline constexpr PVUInt32 kLarkWsGroup = 0x00020000;
inline constexpr PVUInt32 kLarkWsTabStop = 0x00010000;
inline constexpr PVUInt32 kLarkWsExClientEdge = 0x00000200;  // an extended style: the sunken client edge
// Edit styles.
inline constexpr PVUInt32 kLarkEsCenter = 0x0001;
inline constexpr PVUInt32 kLarkEsRight = 0x0002;
inline constexpr PVUInt32 kLarkEsMultiline = 0x0004;
inline constexpr PVUInt32 kLarkEsUpperCase = 0x0008;
inline constexpr PVUInt32 kLarkEsLowerCase = 0x0010;
inline constexpr PVUInt32 kLarkEsPassword = 0x0020;
inline constexpr PVUInt32 kLarkEsAutoVScroll = 0x0040;
inline constexpr PVUInt32 kLarkEsAutoHScroll = 0x0080;
inline constexpr PVUInt32 kLarkEsReadOnly = 0x0800;
inline constexpr PVUInt32 kLarkEsWantReturn = 0x1000;
// Combo box styles: the low two bits are the type.
inline constexpr PVUInt32 kLarkCbsDropDown = 0x0002;
inline constexpr PVUInt32 kLarkCbsDropDownList = 0x0003;
inline constexpr PVUInt32 kLarkCbsSort = 0x0100;
// List box styles.
inline constexpr PVUInt32 kLarkLbsSort = 0x0002;

// The notification codes controls send their owner (the high word of a command).
inline constexpr PVUInt32 kLarkCbnSelChange = 1;
inline constexpr PVUInt32 kLarkCbnSetFocus = 3;
inline constexpr PVUInt32 kLarkCbnKillFocus = 4;
inline constexpr PVUInt32 kLarkCbnEditChange = 5;
inline constexpr PVUInt32 kLarkLbnSelChange = 1;
inline constexpr PVUInt32 kLarkBnClicked = 0;  // a button pressed and released, or its space bar
inline constexpr PVUInt32 kLarkEnSetFocus = 0x0100;
inline constexpr PVUInt32 kLarkEnKillFocus = 0x0200;
inline constexpr PVUInt32 kLarkEnChange = 0x0300;
inline constexpr PVUInt32 kLarkUdnDeltaPos = PVUInt32(-722);  // an up-down's position moves
inline constexpr PVUInt32 kLarkTbThumbPosition = 4;            // a trackbar's thumb was moved

// The messages a windowed object's filter sees, by their numbers.
inline constexpr PVUInt32 kLarkMsgSetFocus = 0x0007;
inline constexpr PVUInt32 kLarkMsgKillFocus = 0x0008;
inline constexpr PVUInt32 kLarkMsgSetCursor = 0x0020;
inline constexpr PVUInt32 kLarkMsgKeyFirst = 0x0100;
inline constexpr PVUInt32 kLarkMsgKeyLast = 0x0108;
inline constexpr PVUInt32 kLarkMsgCommand = 0x0111;
inline constexpr PVUInt32 kLarkMsgMouseMove = 0x0200;
inline constexpr PVUInt32 kLarkMsgLButtonDown = 0x0201;
inline constexpr PVUInt32 kLarkMsgLButtonUp = 0x0202;
inline constexpr PVUInt32 kLarkMsgLButtonDblClk = 0x0203;
inline constexpr PVUInt32 kLarkMsgRButtonDown = 0x0204;
inline constexpr PVUInt32 kLarkMsgRButtonUp = 0x0205;
inline constexpr PVUInt32 kLarkMsgMouseLast = 0x0209;
inline constexpr bool LarkIsMouseMessage(PVUInt32 message) {
  return message >= kLarkMsgMouseMove && message <= kLarkMsgMouseLast;
}
inline constexpr bool LarkIsKeyMessage(PVUInt32 message) {
  return message >= kLarkMsgKeyFirst && message <= kLarkMsgKeyLast;
}
// Key state of mouse messages.
inline constexpr PVUInt32 kLarkMkShift = 0x0004;
inline constexpr PVUInt32 kLarkMkControl = 0x0008;

// The controls a windowed kind can ask for.
// Component: a hosted control's own window, made by the control (IPVControlWindow).
enum class LarkChildKind { Edit, CheckBox, RadioButton, Button, ComboBox, ListBox, Static, Generic, UpDown, Trackbar, Component };

// What a windowed object asks of its child window: one control of the
// form's view, made by the factory the window layer installs.
struct LarkChildWindowSpec {
  LarkChildKind kind = LarkChildKind::Generic;
  PVUInt32 style = 0;   // the style bits above, with the kind's own
  LarkRect rect;        // device units of the view
  PVInt32 controlId = 0;
  std::string text;
  PVUInt16 editFormat = 0;  // an edit's character class and limit (LarkEditFormat); 0: any text
  PVUInt32 exStyle = 0;     // extended styles (kLarkWsExClientEdge)
  LarkLogFont font{};       // the object's font; height 0: the toolkit's own
  IUnknown* control = nullptr;  // the hosted control of a Component window; not owned
};

// What a user or the program does to a control, and the notification code
// each sends (0: none). In-memory and toolkit controls follow this one table.
enum class LarkControlAction {
  SetTextByProgram,  // WM_SETTEXT
  SelectByProgram,   // CB_SETCURSEL
  UserPick,          // a row picked from the list
  UserType,          // the user's typing changed the text
  FocusIn,
  FocusOut,
  UserMove,  // an up-down's arrow or a trackbar's thumb moved the position
};
PVUInt32 LarkNotifyCodeOf(LarkChildKind kind, LarkControlAction action);

// The entries of a list or combo box window; data is the kind's own per entry.
class ILarkListWindow {
public:
  virtual ~ILarkListWindow() = default;
  virtual int GetCount() const = 0;
  // Where the entry went (the window's sort order decides).
  virtual int AddString(const std::string& text) = 0;
  virtual int InsertString(int index, const std::string& text) = 0;
  virtual std::string GetString(int index) const = 0;
  // Nothing for an index out of range.
  virtual void DeleteString(int index) = 0;
  virtual void ResetContent() = 0;
  virtual void* GetItemData(int index) const = 0;
  virtual void SetItemData(int index, void* data) = 0;
  // -1: none. Setting a selection notifies nothing; a combo box's text
  // becomes the entry's (empty for none).
  virtual int GetCurSel() const = 0;
  virtual void SetCurSel(int index) = 0;
  // The first entry after `after` (wrapping) that starts with the text, without regard to case; -1 when none.
  virtual int FindString(int after, const std::string& prefix) const = 0;
};

// The edit part of an edit window. Line queries work on its text (see larkeditlines.h).
class ILarkEditWindow {
public:
  virtual ~ILarkEditWindow() = default;
  // 0: no limit.
  virtual void SetLimitText(int limit) = 0;
  virtual int GetLimitText() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual bool IsReadOnly() const = 0;
  // Character positions in the window's text; end is past the last selected.
  virtual void GetSel(int& start, int& end) const = 0;
  virtual void SetSel(int start, int end) = 0;
  virtual void ScrollCaret() = 0;
  // The edit commands on the selection and the clipboard (text only); the base does nothing and can do none.
  virtual void ClearSelection() {}
  virtual void Cut() {}
  virtual void Copy() {}
  virtual void Paste() {}
  virtual void Undo() {}
  virtual bool CanPaste() const { return false; }
  virtual bool CanUndo() const { return false; }
};

class ILarkUpDownWindow;
class ILarkTrackbarWindow;

class ILarkChildWindow {
public:
  // The up-down or trackbar part of such a window; null for others.
  virtual ILarkUpDownWindow* GetUpDown() { return nullptr; }
  virtual ILarkTrackbarWindow* GetTrackbar() { return nullptr; }
  // The window's entries when it is a list or combo box; null for others.
  virtual ILarkListWindow* GetList() { return nullptr; }
  // The edit when the window is an edit control; null for others.
  virtual ILarkEditWindow* GetEdit() { return nullptr; }
  virtual ~ILarkChildWindow() = default;
  virtual PVUInt32 GetStyle() const = 0;
  // Removes, then adds, style bits; the window follows those it knows.
  virtual void ModifyStyle(PVUInt32 remove, PVUInt32 add) = 0;
  virtual void Move(const LarkRect& device, bool repaint) = 0;
  virtual bool IsShown() const = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Enable(bool enable) = 0;
  virtual void SetFocus() = 0;
  virtual PVInt32 GetControlId() const = 0;
  // The toolkit's window the control's input arrives at (the designer routes
  // input by it); the window object itself where there is no other.
  virtual const void* GetNativeWindow() const { return this; }
  // Whether the window has a part of that control id (1001: a combo box's edit part).
  virtual bool HasChild(PVInt32 controlId) const = 0;
  virtual void Invalidate(bool erase) = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // The font the window writes in (WM_SETFONT); height 0: the toolkit's own.
  virtual void SetFont(const LarkLogFont& font) = 0;
  // A check or radio button's state (0 off, 1 on, 2 the third state); other windows answer 0.
  virtual int GetCheck() const { return 0; }
  virtual void SetCheck(int /*state*/) {}
};

// Makes the child windows of windowed objects: every message the window
// gets goes first to the owner's FilterChildMessage.
class ILarkChildWindowFactory {
public:
  virtual ~ILarkChildWindowFactory() = default;
  // Null when the window cannot be made.
  virtual std::unique_ptr<ILarkChildWindow> Create(CLarkOb& owner, const LarkChildWindowSpec& spec) = 0;
};
// The factory in use (not owned); null: windowed objects get no windows.
void LarkSetChildWindowFactory(ILarkChildWindowFactory* factory);
ILarkChildWindowFactory* LarkGetChildWindowFactory();
