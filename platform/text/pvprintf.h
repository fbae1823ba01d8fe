#pragma once

#include "platform/text/pvformatarg.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// printf over UTF-16 text, as the wide printf of the platform the program's
// texts were written for: %s and %ls take a UTF-16 string, %hs and %S a narrow
// (UTF-8) one, %c and %lc a UTF-16 character. Flags "-+ #0", width and
// precision (digits or "*"), length modifiers h, hh, l, ll, z, j, t, L and I64
// (ignored: arguments carry their own size), conversions d i u o x X e E f F
// g G a A c C s S p and %%.

// Appends the formatted text to out. False for a bad format, a missing
// argument or an argument of the wrong kind; out then holds what came before.
bool pvAppendFormatted(std::u16string& out, std::u16string_view format,
                       std::span<const PVFormatArg> args);

template <class... Args>
std::u16string pvSprintf(std::u16string_view format, const Args&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  std::u16string out;
  pvAppendFormatted(out, format, std::span<const PVFormatArg>(list, sizeof...(Args)));
  return out;
}
