#pragma once

#include <optional>
#include <string>

// What an update handler says of a command: enabled, checked, and a new
// menu text when it gives one.
struct PVCommandState {
  bool enabled = true;
  bool checked = false;
  std::optional<std::u16string> text;
};
