/*
 * Implements the arithmetic beneath the date and duration validators: exact decimal fractions,
 * month lengths and carrying between fields. pvDvNormalize applies an offset to minutes and hours
 * and hands the day overflow to pvDvCarryDays, which settles day, month and year.
 */
#include "DatatypeValidatorLib/datetime/pvdvdatetimevalue.h"

#include <utility>

PVDvFraction::PVDvFraction(std::string digits, bool negative) : digits_(std::move(digits)) {
  while (!digits_.empty() && digits_.back() == '0') digits_.pop_back();
  // Zero has no sign, so that the member-wise equality treats "-0" and "0" as one value.
  negative_ = negative && !digits_.empty();
}

PVDvFraction PVDvFraction::Complement() const {
  // 1 − 0.d1..dn: nines' complement of every digit but the last, which is
  // never 0 and takes its tens' complement.
  std::string result = digits_;
  // .25 becomes .75: 2 turns into 7, and the last digit 5 into 10 - 5. A last digit of 1 to 9
  // stays a single digit.
  for (std::size_t i = 0; i + 1 < result.size(); ++i) result[i] = char('9' - (result[i] - '0'));
  if (!result.empty()) result.back() = char('0' + 10 - (result.back() - '0'));
  return PVDvFraction(std::move(result), false);
}

std::u16string PVDvFraction::Text() const {
  if (digits_.empty()) return u"0";
  std::u16string text(negative_ ? u"-" : u"");
  return text.append(digits_.begin(), digits_.end());
}

std::strong_ordering PVDvFraction::operator<=>(const PVDvFraction& other) const {
  const int sign = IsZero() ? 0 : negative_ ? -1 : 1;
  const int otherSign = other.IsZero() ? 0 : other.negative_ ? -1 : 1;
  if (sign != otherSign) return sign <=> otherSign;
  // Digit strings without trailing zeros order as their values do.
  const std::strong_ordering magnitude = digits_ <=> other.digits_;
  // For two negative fractions the larger magnitude is the smaller value: -.5 lies below -.25.
  return sign < 0 ? 0 <=> magnitude : magnitude;
}

bool pvDvIsLeapYear(long long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int pvDvMaxDayInMonthFor(long long year, int month) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return pvDvIsLeapYear(year) ? 29 : 28;
    default: return 31;
  }
}

namespace {

// Days in 400 Gregorian years: the calendar repeats after them.
constexpr long long kDaysIn400Years = 146097;

}  // namespace

// The month must be 1 to 12 on entry; the day may be any number, also zero or negative.
void pvDvCarryDays(PVDateTimeValue& value, long long day) {
  // Whole cycles first, so that a duration of many days needs few steps.
  long long year = value.year;
  if (day > kDaysIn400Years || day < -kDaysIn400Years) {
    const long long cycles = day / kDaysIn400Years;
    day -= cycles * kDaysIn400Years;
    year += 400 * cycles;
  }
  int month = value.month;
  for (;;) {
    int step;
    if (day <= 0) {
      // Day 0 is the last day of the month before: day 0 of March 2000 becomes 29 February. From
      // January this asks for month 0, whose length of 31 is December's.
      day += pvDvMaxDayInMonthFor(year, month - 1);
      step = -1;
    } else if (day > pvDvMaxDayInMonthFor(year, month)) {
      day -= pvDvMaxDayInMonthFor(year, month);
      step = 1;
    } else {
      break;
    }
    month += step;
    year += pvDvFloorDiv(month - 1, 12);
    month = 1 + pvDvFloorMod(month - 1, 12);
  }
  value.year = year;
  value.month = month;
  value.day = int(day);
}

void pvDvNormalize(PVDateTimeValue& value, int offsetHours, int offsetMinutes) {
  // Local time at '+' is ahead of UTC, so its offset is subtracted. 01:30 on the 15th at +02:45
  // gives minute -15, so 45 with carry -1, then hour -2, so 22 with carry -1: 22:45 on the 14th.
  const int negate = value.marker == '+' ? -1 : 1;
  long long t = value.minute + negate * offsetMinutes;
  long long carry = pvDvFloorDiv(t, 60);
  value.minute = pvDvFloorMod(t, 60);
  t = value.hour + negate * offsetHours + carry;
  carry = pvDvFloorDiv(t, 24);
  value.hour = pvDvFloorMod(t, 24);
  pvDvCarryDays(value, (long long)value.day + carry);
  value.marker = 'Z';
}
