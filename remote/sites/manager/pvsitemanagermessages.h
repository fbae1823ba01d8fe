#pragma once

#include <cstdint>

// The numbers of the site manager's own message texts.
namespace sitemsg {
inline constexpr std::uint16_t kUnstorableName = 63880;   // %1 the name
inline constexpr std::uint16_t kUnstorableValue = 63881;  // %1 the value, %2 the page
}  // namespace sitemsg
