#pragma once

#include <compare>
#include <string>

// The fraction of a second, kept as its decimal digits without trailing
// zeros, so that .5 and .50 are one value and .5 lies above .05 whatever the
// number of digits. Negative only in a negative duration.
class PVDvFraction {
public:
  PVDvFraction() = default;
  // digits: decimal digits of the part after the point.
  PVDvFraction(std::string digits, bool negative);

  bool IsZero() const { return digits_.empty(); }
  bool IsNegative() const { return negative_; }
  const std::string& Digits() const { return digits_; }
  // 1 − |this|, for a nonzero fraction: the part that a borrowed second leaves.
  PVDvFraction Complement() const;
  // The digits with a leading minus when negative; "0" for zero.
  std::u16string Text() const;

  std::strong_ordering operator<=>(const PVDvFraction& other) const;
  bool operator==(const PVDvFraction& other) const = default;

private:
  std::string digits_;
  bool negative_ = false;
};

// A date, time or duration: the fields in order of significance, then the
// time-zone marker (0 none, 'Z', '+' or '-'; '-' marks a negative duration).
struct PVDateTimeValue {
  // Wider than the text's range: moving a value to UTC or adding a duration
  // may pass it.
  long long year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  PVDvFraction fraction;
  int marker = 0;

  bool operator==(const PVDateTimeValue& other) const = default;
};

bool pvDvIsLeapYear(long long year);
// 28 to 31; 31 for every month number outside 1-12 but the short ones.
int pvDvMaxDayInMonthFor(long long year, int month);
// Moves a value with the offset (hours, minutes) of its '+' or '-' marker to
// UTC and marks it 'Z'.
void pvDvNormalize(PVDateTimeValue& value, int offsetHours, int offsetMinutes);
// Sets the day, moved into its month by carrying into month and year.
void pvDvCarryDays(PVDateTimeValue& value, long long day);

// Division and remainder rounding towards minus infinity.
constexpr long long pvDvFloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int pvDvFloorMod(long long a, int b) { return int(a - b * pvDvFloorDiv(a, b)); }
