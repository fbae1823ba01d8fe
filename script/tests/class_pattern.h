#pragma once

#include "script/slformater.h"

#include <string>
#include <string_view>
#include <vector>

// The classes of a coloured text as one letter a character, so that a test
// shows text and classes side by side: _ not written (white space), p plain,
// k keyword, c comment, o operator, n number, s string, C constant,
// f built-in function, ? anything else.
inline constexpr PVUInt16 kNotWritten = 0xFFFF;

inline char classLetter(PVUInt16 value) {
  switch (value) {
    case kNotWritten: return '_';
    case kSLPlain: return 'p';
    case kSLKeyword: return 'k';
    case kSLComment: return 'c';
    case kSLOperator: return 'o';
    case kSLNumber: return 'n';
    case kSLString: return 's';
    case kSLConstant: return 'C';
    case kSLFunction: return 'f';
    default: return '?';
  }
}

inline std::string classPattern(const std::vector<PVUInt16>& classes) {
  std::string pattern;
  for (PVUInt16 value : classes) pattern += classLetter(value);
  return pattern;
}

inline std::string colorized(CSLFormater& formatter, std::u16string_view text) {
  std::vector<PVUInt16> classes(text.size(), kNotWritten);
  formatter.Colorize(text, classes);
  return classPattern(classes);
}
