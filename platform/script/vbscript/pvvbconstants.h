#pragma once

#include <span>
#include <string_view>

// The language's predeclared constants (vbCrLf, vbOKCancel, vbRed, ...): a
// text or a Long each.
struct PVVbConstant {
  std::u16string_view name;
  long number;
  std::u16string_view text;  // the value of a text constant; number is then 0
  bool isText;
};

std::span<const PVVbConstant> pvVbLanguageConstants();
