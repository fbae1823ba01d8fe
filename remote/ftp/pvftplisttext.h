#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cutting listing text into lines.

// At CR LF pairs only, each line kept exactly as it stands.
std::vector<std::u16string> pvSplitFtpListAtCrLf(std::u16string_view text);
// At CR LF, LF or CR, trailing blanks removed from each line.
std::vector<std::u16string> pvSplitFtpListAtAnyLineEnd(std::u16string_view text);
// A block total: its first five characters are "total" in any case.
bool pvIsFtpListTotalLine(std::u16string_view line);
