#pragma once

#include <string>
#include <string_view>

// The folder browser's status line: a text longer than 35 characters
// becomes its first 35 followed by "...".
inline std::string pvShortenStatus(std::string_view text) {
  constexpr std::size_t kShown = 35;
  return text.size() > kShown ? std::string(text.substr(0, kShown)) + "..." : std::string(text);
}
