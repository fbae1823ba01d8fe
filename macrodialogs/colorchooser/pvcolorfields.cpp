/*
 * Turns colour numbers into entry field texts and back, and does the same for whole colours
 * written with a leading #. Reading a field always yields a usable value and text, with a flag
 * telling whether the input was altered, whereas parsing a whole colour either succeeds or fails.
 */
#include "macrodialogs/colorchooser/pvcolorfields.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

std::string pvFormatField(int value, PVNumberSystem system) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, system == PVNumberSystem::kHexadecimal ? "%02X" : "%d", value);
  return buffer;
}

PVFieldReading pvReadField(std::string_view text, int max, PVNumberSystem system) {
  const bool hex = system == PVNumberSystem::kHexadecimal;
  PVFieldReading reading;
  std::string cleaned;
  for (char c : text) {
    char kept = hex && c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    if (std::isdigit(static_cast<unsigned char>(kept)) || (hex && kept >= 'A' && kept <= 'F'))
      cleaned += kept;
  }
  // Raising a letter counts as a change too: "ff" reads as 255 but is not valid, while "FF" is.
  if (cleaned != text) reading.valid = false;
  // Leading zeros cannot overflow, and more digits than six only clamp.
  const long value = cleaned.empty() ? 0 : std::strtol(cleaned.substr(0, 8).c_str(), nullptr, hex ? 16 : 10);
  reading.value = static_cast<int>(value);
  // With a maximum of 255, decimal "300" becomes value 255 and text "255", marked invalid.
  if (value > max) {
    reading.value = max;
    reading.valid = false;
    cleaned = pvFormatField(max, system);
  }
  if (cleaned.empty()) {
    cleaned = "0";
    reading.valid = false;
  }
  reading.text = cleaned;
  return reading;
}

namespace {

// One or two hexadecimal digits.
bool readPair(std::string_view& text, int& value) {
  // Takes two digits whenever it can, so "#12345" splits into 12, 34 and 5, while "#123" leaves
  // nothing for blue and fails.
  int digits = 0;
  value = 0;
  while (digits < 2 && !text.empty() && std::isxdigit(static_cast<unsigned char>(text.front()))) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    value = value * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    text.remove_prefix(1);
    ++digits;
  }
  return digits > 0;
}

}  // namespace

bool pvParseColorText(std::string_view text, int& red, int& green, int& blue) {
  if (text.empty() || text.front() != '#') return false;
  text.remove_prefix(1);
  // Locals hold the parts until all three are read, which keeps the caller's values intact on
  // failure.
  int r = 0, g = 0, b = 0;
  if (!readPair(text, r) || !readPair(text, g) || !readPair(text, b)) return false;
  red = r;
  green = g;
  blue = b;
  return true;
}

std::string pvColorText(unsigned color) {
  // Room for #, six digits and the terminator; the masks keep each part to two digits.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return buffer;
}
