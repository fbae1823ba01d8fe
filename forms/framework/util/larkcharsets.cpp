/*
 * Tests characters against a set; an empty set or text never matches.
 */
#include "forms/framework/util/larkcharsets.h"

bool LarkCharNotIn(char c, std::string_view set) { return set.find(c) == std::string_view::npos; }

bool LarkContainsNoneOf(std::string_view text, std::string_view set) {
  return text.find_first_of(set) == std::string_view::npos;
}
