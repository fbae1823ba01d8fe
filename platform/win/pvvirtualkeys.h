#pragma once

#include <cstdint>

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
