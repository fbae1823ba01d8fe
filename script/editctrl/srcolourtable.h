#pragma once

#include "script/textblock/srrichformats.h"

#include <array>
#include <cstdint>

// The appearance of one colour category of the script edit control.
struct SRColourEntry {
  SRColorRef colour = 0;  // 0x00BBGGRR
  int bold = 0;
  int italic = 0;
  bool operator==(const SRColourEntry&) const = default;
};

// Entries 0 to 9 are the stored categories of every profile; entry 10 is the
// category of the attribute bit 0x1000, stored under its own key "Color10".
inline constexpr int kSRColourEntries = 11;
using SRColourTable = std::array<SRColourEntry, kSRColourEntries>;

inline constexpr SRColourTable kSRDefaultColours = {{
    {0x000000, 0, 0},  // plain text
    {0xFF0000, 0, 0},  // keywords
    {0x008000, 0, 0},  // comments
    {0xFF00FF, 0, 0},  // strings
    {0xFF00FF, 0, 0},  // numbers
    {0x000000, 1, 0},  // operators
    {0x800000, 0, 0},  // constants
    {0xFF0000, 0, 0},  // functions
    {0x800000, 0, 0},  // word class 0x0400
    {0x800000, 0, 0},  // word class 0x0800
    {0x800000, 0, 0},  // word class 0x1000
}};

// The category of a colouring word: the first bit that holds, in the order
// keyword, comment, operator, number, string, then the further word classes.
int SRColourEntryOf(std::uint16_t word);

// Tokens of these classes are offered to the keyword-case correction.
inline constexpr std::uint16_t kSRKeywordCaseBits = 0x1F09;
