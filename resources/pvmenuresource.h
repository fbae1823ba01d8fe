#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Menus and accelerator tables by resource number, read from menus.txt:
//
//   MENU 128                      a menu bar
//   POPUP "&File"                 a pop-up, up to its END
//   ITEM 57600 "&New\tCtrl+N" "Creates a new document"   command, text, help text
//   SEPARATOR
//   END
//   ACCEL 128 9 78 57600          table, flags, key, command
//
// Texts are UTF-8 in double quotes, with \" and \\ inside; lines that are
// empty or begin with "#" are skipped.

struct PVMenuItem {
  enum Kind { kCommand, kSeparator, kPopup };
  Kind kind = kCommand;
  int command = 0;
  std::u16string text;
  std::u16string help;
  std::vector<PVMenuItem> children;  // a pop-up's items
};

struct PVResourceAccel {
  std::uint16_t flags = 0;  // 1 virtual key, 4 Shift, 8 Ctrl, 0x10 Alt
  std::uint16_t key = 0;
  std::uint16_t command = 0;
};

// Reads the file, replacing the menus and tables in force; false (with the
// line in `error`) when it cannot be read or a line is malformed.
bool pvLoadMenuResources(const std::string& path, std::string* error = nullptr);

// The menu bar of a number (its pop-ups); none when there is no such menu.
// The first look-up reads the default file (beside the message catalog).
std::optional<std::vector<PVMenuItem>> pvLoadMenuResource(int number);
// The entries of an accelerator table; empty when there is none.
std::vector<PVResourceAccel> pvLoadAcceleratorResource(int number);
