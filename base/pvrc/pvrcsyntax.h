#pragma once

// The line syntax of configuration files, shared by reading and saving.

#include <string>
#include <string_view>
#include <vector>

enum class RcLineKind {
  Blank,    // empty, blanks only or a comment
  Assign,   // name = value, name: value
  Prepend,  // name += value, name +: value
  Append,   // name =+ value, name :+ value
  Options,  // name value: the command-line options of the program called name
  NoName,   // nothing before the separator
  BadPlus,  // a plus sign not followed by "=" or ":"
};

struct RcLine {
  RcLineKind kind = RcLineKind::Blank;
  std::u16string qualifier;  // the text before the name's first dot; empty for none
  std::u16string name;
  std::u16string value;
  char16_t separator = u'=';  // "=" or ":", for the message on a line without a name

  bool IsVariable() const {
    return kind == RcLineKind::Assign || kind == RcLineKind::Prepend || kind == RcLineKind::Append;
  }
};

RcLine rcParseLine(std::u16string_view line);

// The lines of a text, whatever their length; a carriage return before a line
// feed is dropped, and a final line feed ends the last line.
std::vector<std::u16string_view> rcSplitLines(std::u16string_view text);
