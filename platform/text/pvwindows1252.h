#pragma once

#include <cstdint>

// The 8-bit Windows-1252 set of older files and of the forms toolkit: the
// characters of the bytes 0x80-0x9F, and the byte back for a character.

// The character of a byte 0x80-0x9F, or the code itself when the set gives
// it none (and for any other code).
std::uint32_t pvWindows1252Char(std::uint32_t code);
// The byte of a character: itself below U+0100 (but for the codes 0x80-0x9F
// the set gives characters), the byte of one of those characters, else "?".
std::uint32_t pvWindows1252Byte(std::uint32_t character);
