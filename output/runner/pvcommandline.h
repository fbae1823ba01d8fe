#pragma once

#include <string>
#include <string_view>
#include <vector>

// A command line as macros write it, split into its words by the rules of
// the platform they were written for: blanks (spaces and tabs) separate
// words outside double quotes; a double quote begins or ends a quoted
// stretch; 2n backslashes before a double quote give n backslashes and the
// quote still groups, 2n+1 give n backslashes and a quote character; other
// backslashes are kept. "" gives an empty word.
std::vector<std::string> splitCommandLine(std::string_view line);
