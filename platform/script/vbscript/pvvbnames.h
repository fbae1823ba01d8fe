#pragma once

#include <string>
#include <string_view>

// Names are the same in any case: maps and look-ups use this key.
inline std::u16string pvVbKey(std::u16string_view name) {
  std::u16string key(name);
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  }
  return key;
}
