#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An item of a bar's menu as the menus of the popup controls hold it: a
// plain string item, a separator, a bitmap, an owner-drawn item of the
// frame's bitmap menus (its text and mnemonic in its own data) or another
// owner-drawn item (its text in its type data).
struct PVBarMenuItem {
  enum Kind { kString, kSeparator, kBitmap, kOwnerDrawn, kOtherOwnerDrawn };
  Kind kind = kString;
  int id = 0;
  std::u16string text;
  char16_t mnemonic = 0;
  bool checked = false;
  bool enabled = true;
};
using PVBarMenu = std::vector<PVBarMenuItem>;

// The system commands, whose plain items keep their captions.
inline constexpr int kFirstSystemCommand = 61440;
inline constexpr int kLastSystemCommand = 65279;

// Where the frame's bitmap menus turn a menu's items into their own
// owner-drawn ones before a caption is set; none: left as they are.
void pvSetMenuPreparer(std::function<void(PVBarMenu&)> prepare);

// The caption of the item at the position: an owner-drawn item of the
// frame keeps the text and the letter after its first '&' (upper case
// folded to lower); a plain item other than a system command takes the
// text, its state and id unchanged. False when nothing was set.
bool pvSetMenuItemCaption(PVBarMenu& menu, int position, std::u16string_view text);
// The caption of the item with the command id, or at the position (plain
// items of system commands have none); none for separators and bitmaps.
std::optional<std::u16string> pvGetMenuItemCaptionById(const PVBarMenu& menu, int id);
std::optional<std::u16string> pvGetMenuItemCaptionByPos(const PVBarMenu& menu, int position);
