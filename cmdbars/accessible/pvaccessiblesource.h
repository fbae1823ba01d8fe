#pragma once

#include "platform/com/pvcomtypes.h"

#include <cstdint>
#include <string>
#include <vector>

// A button of a bar window as the accessible objects read it.
struct PVAccButton {
  // The style bits.
  static constexpr std::uint32_t kSeparator = 0x1;
  static constexpr std::uint32_t kCheckBox = 0x2;
  static constexpr std::uint32_t kChecked = 0x10000;
  static constexpr std::uint32_t kPressed = 0x20000;
  static constexpr std::uint32_t kDisabled = 0x40000;
  static constexpr std::uint32_t kHidden = 0x80000;
  static constexpr std::uint32_t kFocused = 0x1000000;
  static constexpr std::uint32_t kHot = 0x2000000;
  // The kinds: plain buttons, a button with a drop-down list, a window
  // button holding a control, a menu-bar button; the frame's buttons of a
  // maximized document window (4 and 5) are not exposed.
  enum Kind { kPlain = 0, kDropList = 1, kWindow = 2, kMenu = 3, kDocumentIcon = 4, kDocumentButtons = 5 };

  LONG key = 0;  // the record's identity, the child id of its object; never 0
  int id = 0;    // the command id
  std::uint32_t style = 0;
  int kind = kPlain;
  int x = 0, y = 0, cx = 0, cy = 0;  // inside the bar window

  bool Has(std::uint32_t bit) const { return (style & bit) != 0; }
  bool IsExposed() const { return kind != kDocumentIcon && kind != kDocumentButtons; }
};

// An entry of a menu: its text ("&Save\tCtrl+S"), command id and states;
// an entry that opens a submenu holds its entries.
struct PVAccMenuEntry {
  std::u16string text;
  int id = 0;
  bool separator = false;
  bool checked = false;
  bool isDefault = false;
  bool disabled = false;
  bool hasSubmenu = false;
  std::vector<PVAccMenuEntry> submenu;
};

// The bar window behind the accessible objects: its texts and place, its
// buttons in order, the command texts and what the objects ask it to do.
class PVAccBarWindow {
public:
  struct Rect {
    LONG left = 0, top = 0, width = 0, height = 0;
  };
  virtual ~PVAccBarWindow() = default;
  virtual bool IsMenuBar() const = 0;
  virtual std::u16string GetWindowText() const = 0;
  virtual std::vector<PVAccButton> GetButtons() const = 0;
  // The window's place on the screen.
  virtual Rect GetScreenRect() const = 0;
  virtual bool IsFloating() const = 0;
  virtual bool IsShown() const = 0;
  virtual bool IsActive() const = 0;
  // The command's string: "prompt\ntip (key)"; empty when it has none.
  virtual std::u16string GetCommandString(int id) const = 0;
  // The menu of a menu-bar button; false when it has none.
  virtual bool GetButtonMenu(const PVAccButton& /*button*/, PVAccMenuEntry& /*menu*/) const { return false; }
  virtual void PostCommand(int id) = 0;
  // The window comes to the front and takes the focus.
  virtual void TakeFocus() = 0;
  // A menu-bar button opens its menu, or the open menu closes.
  virtual void OpenMenu(const PVAccButton& /*button*/) {}
  virtual void CloseMenu() {}
  // The event for the child (CHILDID_SELF: the bar itself).
  virtual void NotifyEvent(DWORD event, LONG child) = 0;
};
