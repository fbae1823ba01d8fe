#pragma once

#include <cstdint>
#include <string>

// A file size as lists and progress lines show it: kilobytes rounded up past
// each full one, grouped by ",", with "KB": 0KB, 1KB, 1,206KB.
std::u16string pvFileSizeText(std::uint64_t bytes);
