#pragma once

#include <compare>
#include <string_view>

// The digits of a decimal text ("-0012.340"): its sign, its integer digits
// without leading zeros and its fraction digits without trailing zeros, so
// that equal values have equal digits (zero has no sign).
struct PVDvDecimalDigits {
  bool negative = false;
  std::u16string_view integer;
  std::u16string_view fraction;

  // The text must have the lexical form of a decimal or an integer.
  static PVDvDecimalDigits Of(std::u16string_view text);
  bool IsZero() const { return integer.empty() && fraction.empty(); }
  // As the totalDigits facet counts: the value is i / 10^n with |i| below
  // 10^total and n at most total.
  int TotalDigits() const;
  int FractionDigits() const { return int(fraction.size()); }
};

std::strong_ordering operator<=>(const PVDvDecimalDigits& left, const PVDvDecimalDigits& right);
