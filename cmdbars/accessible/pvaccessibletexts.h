#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the accessible objects read of a command's string "prompt\ntip (key)"
// and of a menu item's text "&Save\tCtrl+S".

// The part after the first line feed; the whole string without one.
std::u16string pvAccButtonName(std::u16string_view commandString);
// The part before the first line feed; without one, the whole string and
// " button".
std::u16string pvAccButtonDescription(std::u16string_view commandString);
// The text between the first "(" and the first ")" after it (to the end
// without one); none without "(".
std::optional<std::u16string> pvAccButtonShortcut(std::u16string_view commandString);
// The part before the first line feed; the whole string without one.
std::u16string pvAccCommandHelp(std::u16string_view commandString);

// The text of no more than its first 98 characters, up to the first tab,
// without ampersands.
std::u16string pvAccMenuCaption(std::u16string_view itemText);
// The text after the first tab; "No keyboard shortcut" when there is none
// or it is empty.
std::u16string pvAccMenuShortcut(std::u16string_view itemText);
