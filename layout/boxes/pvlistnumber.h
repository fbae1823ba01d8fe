#pragma once

#include "base/core/pvtypes.h"

#include <string>

// A number in a list-style-type: 4 upper-roman, 5 lower-roman, 6
// upper-alpha, 7 lower-alpha, anything else decimal. The letter forms give
// an empty text below 1; roman numerals above 3999 are written in decimal.
std::u16string pvFormatListNumber(PVInt32 number, PVInt32 listStyleType);
