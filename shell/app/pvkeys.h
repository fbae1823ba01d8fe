#pragma once

#include "platform/win/pvvirtualkeys.h"

#include <optional>
#include <string_view>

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
