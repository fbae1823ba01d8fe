#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Keys in the program's own numbering (the virtual-key codes that stored
// shortcuts and accelerator tables use); the windowed layer maps the
// toolkit's key codes onto them.
namespace pvvk {
inline constexpr std::uint16_t kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kControl = 17,
                               kMenu = 18, kEscape = 27, kSpace = 32, kPrior = 33, kNext = 34,
                               kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
                               kInsert = 45, kDelete = 46, kF1 = 112, kF4 = 115, kF6 = 117,
                               kF10 = 121, kF24 = 135;
}  // namespace pvvk

struct PVKeyStroke {
  std::uint16_t key = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Keys that the engine turns into editing when the focus is in the editing
// view: Backspace, Enter and the navigation keys without Alt; Tab, Space,
// digits, letters and the punctuation keys without Ctrl and Alt; Insert and
// Delete without any modifier.
bool pvIsEditingKey(const PVKeyStroke& stroke);

// The shortcuts that go to an in-place object while an inspector control has
// the focus: Shift+Insert, Ctrl+Insert, Delete without Ctrl and Shift, and
// Ctrl without Shift with A, C, V, X, Y or Z.
bool pvIsEditShortcut(const PVKeyStroke& stroke);

// F1 and Shift+F1, Alt+F4, Ctrl+F4, Alt+F6, Ctrl+F6 and Shift+F10, each with
// exactly those modifiers: the system keeps them.
bool pvIsReservedShortcut(const PVKeyStroke& stroke);

// The key of a key name ("A", "7", "F5", "Insert", "PageDown", "Left" ...,
// without regard to case); none for a name it does not know.
std::optional<std::uint16_t> pvKeyNameToVirtualKey(std::u16string_view name);
