#pragma once

#include <cstdint>
#include <string_view>

// The usual decimal reading of the configuration's numbers: leading blanks,
// an optional sign, then digits up to the first non-digit; text that does
// not start with a number reads as 0. Values beyond 32 bits are clamped.
std::int32_t pvFtpReadNumber(std::u16string_view text);
