#pragma once

#include <string_view>

// The sixteen named colours of the font and leader dialogs. The index is
// the position in their colour lists and the swatch drawn beside it.
class CColorTable {
public:
  static constexpr int kColors = 16;

  // The index of a name, ignoring case; -1 for an empty or unknown name.
  static int IndexOf(std::string_view name);
  // The name at an index; empty outside 0 to 15.
  static std::string_view NameAt(int index);
  // The colour at an index as 0xRRGGBB; -1 outside 0 to 15.
  static long ColorAt(int index);
};
