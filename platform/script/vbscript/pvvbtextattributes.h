#pragma once

#include "platform/script/pvactivescriptdebug.h"

#include <string_view>
#include <vector>

// What each character of script text is, for colouring: keywords, comments,
// numbers (dates too), strings and operators; names and blanks get no
// attribute. Text after a character the lexer refuses gets none either.
std::vector<SOURCE_TEXT_ATTR> pvVbTextAttributes(std::u16string_view text);
