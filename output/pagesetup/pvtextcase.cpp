/*
 * ASCII letters are folded to lower case one at a time, and the other two comparisons are built on
 * startsWithNoCase.
 */
#include "output/pagesetup/pvtextcase.h"

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

bool equalNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && startsWithNoCase(a, b); }

bool startsWithNoCase(std::string_view text, std::string_view start) {
  if (start.size() > text.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (lower(text[i]) != lower(start[i])) return false;
  return true;
}

bool containsNoCase(std::string_view text, std::string_view part) {
  // An empty part is found at once, and a part longer than the text never enters the loop.
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
    if (startsWithNoCase(text.substr(at), part)) return true;
  return false;
}
