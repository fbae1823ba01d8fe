#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <string>

// One item of a parsed style sheet, handed to a handler, which then owns it.
// "Space" in the slots is white space together with comments and the SGML
// comment delimiters, kept verbatim so that a sheet can be written back.
//
// kind | text 1       | text 2           | text 3           | text 4      | text 5         | text 6 | text 7
// 1 at-rule       | space before | at-keyword | space after keyword | block or text up to ';' | space before ';' | ";" | line tail
// 2 selector group| space before | raw up to '{'    | normalised       | space after | line tail after '{'
// 3 one selector  | space before | raw up to ',' '{'| normalised       | space after | line tail after ',' or '{'
// 4 property name | space before | raw up to ':'    | normalised       | space after | line tail after ':'
// 5 property value| space before | raw up to ';' '}'| normalised       | space after | line tail after ';'
// 6 block end     | space before '}' | line tail after it
// 7 trailing text | what follows the last item
struct PVCssItem {
  enum Kind : int {
    kAtRule = 1,
    kSelectorGroup = 2,
    kSelector = 3,
    kPropertyName = 4,
    kPropertyValue = 5,
    kBlockEnd = 6,
    kTrailingText = 7,
  };

  explicit PVCssItem(Kind k) : kind(k) {}

  // Slot n (1 to 7) as the table numbers them.
  const std::u16string& Text(int n) const { return texts[std::size_t(n - 1)]; }
  std::u16string& Text(int n) { return texts[std::size_t(n - 1)]; }
  const std::u16string& Raw() const { return Text(2); }
  const std::u16string& Normalized() const { return Text(3); }

  PVUInt32 start = 0;   // characters from the start of the input (kinds 2-6)
  PVUInt32 length = 0;
  // False when the input ended unexpectedly before the item was complete, or
  // when the item holds a string that a line end broke off.
  bool valid = true;
  std::array<std::u16string, 7> texts;
  Kind kind;
};
