#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The call forms of asset item scripts: "%" + form + "(" + arguments + ")%"
// replaced by what a handler answers for the arguments.

using PVItemCallHandler = std::function<std::u16string(std::u16string_view arguments)>;

// Every call of the form, left to right. A call without its closing ")%"
// stays as written, with everything after it.
std::u16string pvExpandItemCalls(std::u16string_view text, std::u16string_view form, const PVItemCallHandler& handler);

// The arguments split at the first `count - 1` commas (the last takes the
// rest), each unquoted; fewer than count when a comma is missing.
std::vector<std::u16string> pvSplitItemCallArguments(std::u16string_view arguments, int count);
// White space off both ends, then one leading and one trailing quote (' or ").
std::u16string pvUnquote(std::u16string_view text);
// Decimal; 0 when not a number.
int pvItemCallIndex(std::u16string_view text);

// Text for a JScript string literal as getChildInnerHtml gives it: a
// backslash before quotes and backslashes, and each line break written as
// backslash, n, backslash before the break itself.
std::u16string pvEscapeInnerHtml(std::u16string_view text);
