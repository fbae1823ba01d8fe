#pragma once

#include <string>
#include <string_view>

// The words the forms toolkit writes VBScript declarations with, by code:
// 0-7 the type names, 8 ", ", 9 "(", 10 ")", 11 "ByVal ", 12 " As ",
// 13 " As Object", 14 "Dim ", 15 "Sub ", 16 "Function ", 17 "End ",
// 18 the comment mark, 19 "_"; any other code an empty text.
std::string_view LarkScriptKeyword(int code);
inline constexpr int kLarkKeywordComment = 18;

// The number of line feeds in the text.
int LarkCountLines(std::string_view text);
// Removes every carriage return and line feed at the end; true when any went.
template <class Char>
bool LarkTrimTrailingLineBreaks(std::basic_string<Char>& text) {
  std::size_t keep = text.size();
  while (keep > 0 && (text[keep - 1] == Char('\r') || text[keep - 1] == Char('\n'))) --keep;
  if (keep == text.size()) return false;
  text.resize(keep);
  return true;
}
// Blanks and tabs at the end go; the first character always stays.
void LarkTrimTrailingBlanks(std::string& text);
