#pragma once

#include <string>
#include <string_view>

// Text blocks hold every line break as CR LF.
std::u16string SRNormaliseBreaks(std::u16string_view text);

enum class SRBreakSide { Before, After };

// pos, or, when it falls between the CR and LF of a break, the break's start
// (Before) or its end (After).
int SRBreakBoundary(std::u16string_view text, int pos, SRBreakSide side);
