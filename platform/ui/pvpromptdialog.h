#pragma once

#include <string>
#include <string_view>
#include <vector>

// The least input dialog (InputBox's): the message as lines of static text,
// one edit field holding the initial text, OK and Cancel. The windowed
// interface builds it from what is fixed here.
namespace pvprompt {

inline constexpr int kEdit = 100;  // the edit field's control number
inline constexpr int kDefaultWidth = 40;  // characters of a line and of the edit field
inline constexpr int kDefaultMaxLength = 256;  // characters the edit field takes

// A negative request gives the default.
inline int Width(int requested) { return requested < 0 ? kDefaultWidth : requested; }
inline int MaxLength(int requested) { return requested < 0 ? kDefaultMaxLength : requested; }

// The message's lines: broken at CR, LF and CR LF, each wrapped at the last
// blank before it would exceed `width` characters (the blank goes). A word
// longer than the width makes a line of its own.
std::vector<std::u16string> Lines(std::u16string_view message, int width);

}  // namespace pvprompt
