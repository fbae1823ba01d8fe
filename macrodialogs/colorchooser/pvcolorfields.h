#pragma once

#include <string>
#include <string_view>

// The chooser's six entry fields as texts, in decimal ("%d") or
// hexadecimal ("%02X").
enum class PVNumberSystem { kDecimal, kHexadecimal };

std::string pvFormatField(int value, PVNumberSystem system);

// A field's text read as the chooser reads it: a to f raised in hexadecimal
// mode, every other character that is not a digit of the system dropped, an
// empty text read as 0, a value above `max` lowered to it. `valid` only when
// nothing had to change; `text` is what the field then shows.
struct PVFieldReading {
  int value = 0;
  bool valid = true;
  std::string text;
};
PVFieldReading pvReadField(std::string_view text, int max, PVNumberSystem system);

// "#" and three fields of one or two hexadecimal digits; none unless all
// three are read (the values are then unchanged).
bool pvParseColorText(std::string_view text, int& red, int& green, int& blue);
// "#RRGGBB" of a COLORREF (0x00BBGGRR), upper-case digits.
std::string pvColorText(unsigned color);
