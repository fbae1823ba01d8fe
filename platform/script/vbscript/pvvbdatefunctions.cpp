/*
 * Implements the script's date and time functions and offers them as a table of built-ins.
 * Arguments are converted to automation dates, then either split into calendar parts or turned by
 * continuous into a plain count of days on which sums work. dateValue turns such a count back into
 * a date, checks its range and wraps it as a variant. The functions share no changeable state;
 * most failures they raise themselves are error 5. Where a function takes options such as an
 * interval or first weekday, these are checked before a Null date is answered with Null.
 */
#include "platform/com/pvdate.h"
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"

#include <array>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>

// Dates and times. Names and formats are the US English ones whatever the
// process locale; the clock is the system's in its local time zone.
namespace {

using Args = PVVbFunctionArguments;

constexpr double kSecondsPerDay = 86400.0;

// Automation dates count the time forward from midnight also before day 0;
// arithmetic works on the continuous count of days.
double continuous(DATE date) {
  // The fraction is a time of day whatever the sign: -1.25 is day -1 at 06:00 and becomes -1 +
  // 0.25 = -0.75.
  const double day = std::trunc(date);
  return day + std::fabs(date - day);
}

// The inverse of continuous: -0.75 has floor -1 and time 0.25, which gives -1.25 again. Pass a
// continuous count here, never a raw date before day 0.
PVVbVariant dateValue(double days) {
  const double day = std::floor(days);
  const double time = days - day;
  const DATE date = day >= 0 ? day + time : day - time;
  // The negated form also refuses NaN, for which both comparisons are false. The + 1 admits the
  // times within the last day.
  if (!(date >= kFirstDate && date < kLastDate + 1)) pvVbFail(pvvberr::kInvalidProcedureCall);
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DATE;
  v.date = date;
  return PVVbVariant::Adopt(v);
}

DATE dateArgument(const Args& a, std::size_t i) { return pvVbConvert(a[i].Get(), VT_DATE).Get().date; }

// Flooring the raw date would be a day off before day 0: -1.25 belongs to day -1, not -2.
double dayNumber(DATE date) { return std::floor(continuous(date)); }

// A first day of the week: 1 (Sunday) to 7; 0, the system's, is Sunday.
int firstDayArgument(const Args& a, std::size_t i) {
  // An omitted argument counts as Sunday.
  const LONG first = pvVbLongArgument(a, i, 1);
  if (first < 0 || first > 7) pvVbFail(pvvberr::kInvalidProcedureCall);
  return first == 0 ? 1 : static_cast<int>(first);
}

// 1 for the first day of the week.
int weekdayOf(double day, int firstDay) {
  // The inner fmod can be negative for days before 1900, so 7 is added and the remainder taken
  // again. Day 2, a Monday, gives 8 mod 7 = 1, then 2; day -8 gives -2, then 5, then 6, a Friday.
  const int sundayBased = static_cast<int>(std::fmod(std::fmod(day + 6, 7) + 7, 7)) + 1;  // day 0 was a Saturday
  // Counted from Monday (2), a Monday gives (2 - 2 + 7) % 7 + 1 = 1 and a Sunday gives 6 + 1 = 7.
  // Adding 7 keeps the remainder from being negative.
  return (sundayBased - firstDay + 7) % 7 + 1;
}

// The values passed here, up to a year of 9999, fit a SHORT.
PVVbVariant integer(int value) { return PVVbVariant::Integer(static_cast<SHORT>(value)); }

// A day that does not exist, such as 30 February, is error 5 and is not carried over; callers that
// want carrying do it beforehand.
DATE fromParts(int year, int month, int day) {
  const std::optional<DATE> date = pvMakeDate({year, month, day, 0, 0, 0});
  if (!date) pvVbFail(pvvberr::kInvalidProcedureCall);
  return *date;
}

// The time now in the local time zone, to the second.
double now() {
  const std::time_t clock = std::time(nullptr);
  std::tm local{};
  localtime_r(&clock, &local);
  // The tm structure counts years from 1900 and months from 0.
  const DATE day = fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return day + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / kSecondsPerDay;
}

// Timer: the seconds since midnight in the local time zone, to the
// hundredth, as a Single.
PVVbVariant timer(Args&) {
  timespec clock{};
  // Seconds and nanoseconds come from one reading, so the fraction belongs to the second it is
  // added to.
  clock_gettime(CLOCK_REALTIME, &clock);
  std::tm local{};
  localtime_r(&clock.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R4;
  // The hundredths are cut, not rounded: 987654321 ns gives 98, so .98. Rounding could reach the
  // next second.
  v.fltVal = static_cast<float>(seconds + std::floor(clock.tv_nsec / 1e7) / 100.0);
  return PVVbVariant::Adopt(v);
}

PVVbVariant nowFunction(Args&) { return dateValue(now()); }
PVVbVariant dateFunction(Args&) { return dateValue(std::floor(now())); }
PVVbVariant timeFunction(Args&) {
  // The clock is read once; two readings around midnight could take the day and the time from
  // different days.
  const double time = now();
  return dateValue(time - std::floor(time));
}

// The template argument picks the field of PVDateParts, so Year, Month, Day, Hour, Minute and
// Second share this code.
template <int PVDateParts::*kPart>
PVVbVariant part(Args& a) {
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  return integer(pvDateParts(dateArgument(a, 0)).*kPart);
}

PVVbVariant weekday(Args& a) {
  const int firstDay = firstDayArgument(a, 1);
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  return integer(weekdayOf(dayNumber(dateArgument(a, 0)), firstDay));
}

// Two-digit years: 0 to 29 are 2000 on, 30 to 99 1930 to 1999.
int fullYear(LONG year) { return year >= 0 && year < 30 ? 2000 + year : year >= 30 && year < 100 ? 1900 + year : year; }

// DateSerial(year, month, day): months and days beyond their range carry.
PVVbVariant dateSerial(Args& a) {
  LONG year = fullYear(pvVbToLong(a[0].Get()));
  const LONG month = pvVbToLong(a[1].Get()) - 1;
  const LONG day = pvVbToLong(a[2].Get());
  // The month counts from 0 here. Month 14 is 13, which carries 1 year and leaves February; month
  // 0 is -1, which gives -((11 + 1) / 12) = -1 year and December. Plain division would round -1 /
  // 12 to 0 and keep the wrong year.
  year += month >= 0 ? month / 12 : -((11 - month) / 12);
  const LONG monthOfYear = ((month % 12) + 12) % 12 + 1;
  if (year < 100 || year > 9999) pvVbFail(pvvberr::kInvalidProcedureCall);
  // Counting from the first of the month lets any day carry: day 0 of March 2024 is 29 February
  // 2024.
  return dateValue(fromParts(year, monthOfYear, 1) + day - 1);
}

PVVbVariant timeSerial(Args& a) {
  // The factors are doubles, so large hours or minutes do not overflow a LONG. Hours past 24 carry
  // into days: 25 hours become day 1 at 01:00.
  const double seconds = 3600.0 * pvVbToLong(a[0].Get()) + 60.0 * pvVbToLong(a[1].Get()) + pvVbToLong(a[2].Get());
  return dateValue(seconds / kSecondsPerDay);
}

// A date written as text (a Date as itself); 13 for no date.
DATE dateOfText(const Args& a) {
  if (a[0].Type() == VT_DATE) return a[0].Get().date;
  const std::optional<DATE> date = pvParseDate(pvVbTextArgument(a, 0));
  if (!date) pvVbFail(pvvberr::kTypeMismatch);
  return *date;
}

PVVbVariant dateValueFunction(Args& a) {
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  // Drops the time of day; timeValueFunction keeps only the time.
  return dateValue(dayNumber(dateOfText(a)));
}

PVVbVariant timeValueFunction(Args& a) {
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  // The continuous count makes the fraction right before day 0 too: -1.25 gives -0.75 - (-1) =
  // 0.25.
  const double days = continuous(dateOfText(a));
  return dateValue(days - std::floor(days));
}

PVVbVariant isDate(Args& a) {
  if (a[0].Type() == VT_DATE) return PVVbVariant::Boolean(true);
  // Numbers give False although dateArgument would convert them, and so does Null.
  return PVVbVariant::Boolean(a[0].Type() == VT_BSTR && pvParseDate(pvBstrView(a[0].Get().bstrVal)).has_value());
}

enum class Interval { kYear, kQuarter, kMonth, kDayOfYear, kDay, kWeekday, kWeek, kHour, kMinute, kSecond };

Interval intervalArgument(const Args& a) {
  std::u16string text = pvVbTextArgument(a, 0);
  // Only the letters A to Z are folded, which is enough for the codes below.
  for (char16_t& c : text) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
  if (text == u"yyyy") return Interval::kYear;
  if (text == u"q") return Interval::kQuarter;
  // "m" is months; minutes are "n".
  if (text == u"m") return Interval::kMonth;
  if (text == u"y") return Interval::kDayOfYear;
  if (text == u"d") return Interval::kDay;
  if (text == u"w") return Interval::kWeekday;
  if (text == u"ww") return Interval::kWeek;
  if (text == u"h") return Interval::kHour;
  if (text == u"n") return Interval::kMinute;
  if (text == u"s") return Interval::kSecond;
  // No return follows, so this relies on pvVbFail never returning.
  pvVbFail(pvvberr::kInvalidProcedureCall);
}

// The date months later, its day kept or, in a shorter month, the month's last.
double addMonths(DATE date, LONG months) {
  const PVDateParts parts = pvDateParts(date);
  const double days = continuous(date);
  const LONG month = parts.month - 1 + months;
  // The same carry as in dateSerial: from January, -1 month gives the year before and December.
  const LONG year = parts.year + (month >= 0 ? month / 12 : -((11 - month) / 12));
  const int monthOfYear = static_cast<int>(((month % 12) + 12) % 12 + 1);
  if (year < 100 || year > 9999) pvVbFail(pvvberr::kInvalidProcedureCall);
  // For 31 January 2024 plus one month the day goes 31, 30, 29 and stops. The year is checked
  // before this, because with a year that has no valid dates the loop would find no day to stop
  // at.
  int day = parts.day;
  while (!pvMakeDate({static_cast<int>(year), monthOfYear, day, 0, 0, 0})) --day;
  // Adds back the time of day, which the calendar parts left out.
  return fromParts(static_cast<int>(year), monthOfYear, day) + (days - std::floor(days));
}

PVVbVariant dateAdd(Args& a) {
  const Interval interval = intervalArgument(a);
  const LONG number = pvVbToLong(a[1].Get());
  if (a[2].Type() == VT_NULL) return PVVbVariant::Null();
  const DATE date = dateArgument(a, 2);
  // Units of fixed length are added to the continuous count; months and years vary in length and
  // go through addMonths.
  const double days = continuous(date);
  switch (interval) {
    case Interval::kYear: return dateValue(addMonths(date, number * 12));
    case Interval::kQuarter: return dateValue(addMonths(date, number * 3));
    case Interval::kMonth: return dateValue(addMonths(date, number));
    case Interval::kDayOfYear:
    case Interval::kDay:
    // "y", "d" and "w" all add single days; "w" does not skip weekends.
    case Interval::kWeekday: return dateValue(days + number);
    case Interval::kWeek: return dateValue(days + 7.0 * number);
    // The divisor is a double, so 18 hours are 0.75 days; whole division would give 0.
    case Interval::kHour: return dateValue(days + number / 24.0);
    case Interval::kMinute: return dateValue(days + number / 1440.0);
    case Interval::kSecond: return dateValue(days + number / kSecondsPerDay);
  }
  return PVVbVariant();
}

// The whole units (to the second) of a date since day 0.
double secondsOf(DATE date) { return std::nearbyint(continuous(date) * kSecondsPerDay); }

// DateDiff(interval, date1, date2[, firstDay]): the unit boundaries crossed
// from date1 to date2; "w" counts whole weeks, "ww" first days of the week.
PVVbVariant dateDiff(Args& a) {
  const Interval interval = intervalArgument(a);
  const int firstDay = firstDayArgument(a, 3);
  if (a[1].Type() == VT_NULL || a[2].Type() == VT_NULL) return PVVbVariant::Null();
  const DATE from = dateArgument(a, 1);
  const DATE to = dateArgument(a, 2);
  const PVDateParts p = pvDateParts(from);
  const PVDateParts q = pvDateParts(to);
  // Times are ignored: 23:59 to 00:01 the next day is one day.
  const double days = dayNumber(to) - dayNumber(from);
  const auto whole = [](double value) { return PVVbVariant::Long(static_cast<LONG>(value)); };
  switch (interval) {
    case Interval::kYear: return whole(q.year - p.year);
    // December 2023 to January 2024 is 4 + 0 - 3 = 1 quarter.
    case Interval::kQuarter: return whole((q.year - p.year) * 4 + (q.month - 1) / 3 - (p.month - 1) / 3);
    // Days of the month play no part, so 31 January to 1 February is 1 month.
    case Interval::kMonth: return whole((q.year - p.year) * 12 + q.month - p.month);
    case Interval::kDayOfYear:
    case Interval::kDay: return whole(days);
    // Cut towards 0 in both directions: 13 days give 1 and -13 give -1.
    case Interval::kWeekday: return whole(std::trunc(days / 7));
    case Interval::kWeek: {
      // Moves a date back to the first day of its week. Two such starts lie a multiple of 7 apart,
      // so the division is exact; Saturday to the following Sunday gives 1 with weeks from Sunday.
      const auto weekStart = [firstDay](DATE date) {
        const double day = dayNumber(date);
        return day - (weekdayOf(day, firstDay) - 1);
      };
      return whole((weekStart(to) - weekStart(from)) / 7);
    }
    // Each side is floored before subtracting, so 10:59 to 11:00 crosses one hour. secondsOf
    // rounds first, as a stored 11:00 may lie just below the hour.
    case Interval::kHour: return whole(std::floor(secondsOf(to) / 3600) - std::floor(secondsOf(from) / 3600));
    case Interval::kMinute: return whole(std::floor(secondsOf(to) / 60) - std::floor(secondsOf(from) / 60));
    case Interval::kSecond: return whole(secondsOf(to) - secondsOf(from));
  }
  return PVVbVariant();
}

// The week of the year: 1 the week of 1 January (vbFirstJan1), the first
// with four days (vbFirstFourDays) or the first whole week (vbFirstFullWeek).
int weekOfYear(DATE date, int firstDay, LONG firstWeek) {
  // The start of week 1. 1 January 2021 is a Friday, so with weeks from Sunday its week starts 5
  // days earlier and has 2 days in 2021; rules 2 and 3 therefore move on to 3 January.
  const auto firstWeekStart = [&](int year) {
    const double january1 = fromParts(year, 1, 1);
    const double start = january1 - (weekdayOf(january1, firstDay) - 1);
    const double daysInYear = start + 7 - january1;
    if (firstWeek == 2 && daysInYear < 4) return start + 7;
    if (firstWeek == 3 && daysInYear < 7) return start + 7;
    return start;
  };
  const double day = dayNumber(date);
  int year = pvDateParts(date).year;
  double start = firstWeekStart(year);
  // A day before week 1 belongs to the last week of the year before: under rule 2, 1 January 2021
  // is 369 days after 29 December 2019, so week 369 / 7 + 1 = 53. The branch after it looks at the
  // next year's week 1 and stops at 9999, the last year with dates.
  if (day < start) start = firstWeekStart(--year);
  else if (year < 9999 && day >= firstWeekStart(year + 1)) start = firstWeekStart(year + 1);
  return static_cast<int>((day - start) / 7) + 1;
}

PVVbVariant datePart(Args& a) {
  const Interval interval = intervalArgument(a);
  const int firstDay = firstDayArgument(a, 2);
  LONG firstWeek = pvVbLongArgument(a, 3, 1);
  if (firstWeek < 0 || firstWeek > 3) pvVbFail(pvvberr::kInvalidProcedureCall);
  // 0 asks for the system's rule, which here is the week of 1 January.
  if (firstWeek == 0) firstWeek = 1;
  if (a[1].Type() == VT_NULL) return PVVbVariant::Null();
  const DATE date = dateArgument(a, 1);
  const PVDateParts p = pvDateParts(date);
  switch (interval) {
    case Interval::kYear: return integer(p.year);
    case Interval::kQuarter: return integer((p.month - 1) / 3 + 1);
    case Interval::kMonth: return integer(p.month);
    // 1 February is 31 days after 1 January, so day 32.
    case Interval::kDayOfYear: return integer(static_cast<int>(dayNumber(date) - fromParts(p.year, 1, 1)) + 1);
    case Interval::kDay: return integer(p.day);
    case Interval::kWeekday: return integer(weekdayOf(dayNumber(date), firstDay));
    case Interval::kWeek: return integer(weekOfYear(date, firstDay, firstWeek));
    case Interval::kHour: return integer(p.hour);
    case Interval::kMinute: return integer(p.minute);
    case Interval::kSecond: return integer(p.second);
  }
  return PVVbVariant();
}

// The short form is the first three letters, as in "Jan" or "Wed".
std::u16string nameOf(std::u16string_view name, bool abbreviate) {
  return std::u16string(abbreviate ? name.substr(0, 3) : name);
}

PVVbVariant monthName(Args& a) {
  const LONG month = pvVbToLong(a[0].Get());
  if (month < 1 || month > 12) pvVbFail(pvvberr::kInvalidProcedureCall);
  // The missing test comes first, so an omitted argument is never converted.
  const bool abbreviate = !pvVbIsMissing(a, 1) && pvVbToBoolean(a[1].Get());
  return PVVbVariant::String(nameOf(kPVMonthNames[month - 1], abbreviate));
}

PVVbVariant weekdayName(Args& a) {
  const LONG day = pvVbToLong(a[0].Get());
  if (day < 1 || day > 7) pvVbFail(pvvberr::kInvalidProcedureCall);
  const bool abbreviate = !pvVbIsMissing(a, 1) && pvVbToBoolean(a[1].Get());
  const int firstDay = firstDayArgument(a, 2);
  // The names start with Sunday at 0. Day 1 of a week from Monday (2) gives (0 + 1) % 7 = 1,
  // Monday; day 7 gives 7 % 7 = 0, Sunday.
  return PVVbVariant::String(nameOf(kPVWeekdayNames[(day - 1 + firstDay - 1) % 7], abbreviate));
}

// Needs a value from 0 to 99; a larger one would give a character beyond the digits.
std::u16string twoDigits(int value) {
  return std::u16string{static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
}

// Needs a value of 0 or more. The loop body runs before the test, so 0 gives "0" and not an empty
// text.
std::u16string decimal(int value) {
  std::u16string text;
  do text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
  while ((value /= 10) != 0);
  return text;
}

// FormatDateTime(date[, format]): vbGeneralDate (0), vbLongDate ("Sunday,
// January 7, 2024"), vbShortDate (m/d/yyyy), vbLongTime (h:mm:ss AM) or
// vbShortTime (hh:mm, 24 hours).
PVVbVariant formatDateTime(Args& a) {
  const LONG format = pvVbLongArgument(a, 1, 0);
  if (format < 0 || format > 4) pvVbFail(pvvberr::kInvalidProcedureCall);
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  const DATE date = dateArgument(a, 0);
  const PVDateParts p = pvDateParts(date);
  const DATE day = dayNumber(date);
  switch (format) {
    case 1:
      // weekdayOf counts from 1 at Sunday, the table of names from 0.
      return PVVbVariant::String(std::u16string(kPVWeekdayNames[weekdayOf(day, 1) - 1]) + u", " +
                                 std::u16string(kPVMonthNames[p.month - 1]) + u" " +
                                 decimal(p.day) + u", " + decimal(p.year));
    case 2: return PVVbVariant::String(decimal(p.month) + u"/" + decimal(p.day) + u"/" + decimal(p.year));
    case 3:
      // Hours 0 and 12 are both written 12, as AM and PM; 13 becomes 1 PM.
      return PVVbVariant::String(decimal(p.hour % 12 == 0 ? 12 : p.hour % 12) + u":" + twoDigits(p.minute) + u":" +
                                 twoDigits(p.second) + (p.hour < 12 ? u" AM" : u" PM"));
    case 4: return PVVbVariant::String(twoDigits(p.hour) + u":" + twoDigits(p.minute));
    default: return PVVbVariant::String(pvFormatDate(date));
  }
}

// No row takes objects as themselves, so an object argument arrives as its default value. The
// optional arguments are the gap between the two counts, and the functions supply their defaults.
constexpr PVVbBuiltin kDateFunctions[] = {
    {u"Date", 0, 0, false, dateFunction},
    {u"DateAdd", 3, 3, false, dateAdd},
    {u"DateDiff", 3, 5, false, dateDiff},
    {u"DatePart", 2, 4, false, datePart},
    {u"DateSerial", 3, 3, false, dateSerial},
    {u"DateValue", 1, 1, false, dateValueFunction},
    {u"Day", 1, 1, false, part<&PVDateParts::day>},
    {u"FormatDateTime", 1, 2, false, formatDateTime},
    {u"Hour", 1, 1, false, part<&PVDateParts::hour>},
    {u"IsDate", 1, 1, false, isDate},
    {u"Minute", 1, 1, false, part<&PVDateParts::minute>},
    {u"Month", 1, 1, false, part<&PVDateParts::month>},
    {u"MonthName", 1, 2, false, monthName},
    {u"Now", 0, 0, false, nowFunction},
    {u"Second", 1, 1, false, part<&PVDateParts::second>},
    {u"Time", 0, 0, false, timeFunction},
    {u"Timer", 0, 0, false, timer},
    {u"TimeSerial", 3, 3, false, timeSerial},
    {u"TimeValue", 1, 1, false, timeValueFunction},
    {u"Weekday", 1, 2, false, weekday},
    {u"WeekdayName", 1, 3, false, weekdayName},
    {u"Year", 1, 1, false, part<&PVDateParts::year>},
};

}  // namespace

// pvVbFindBuiltin keeps pointers to these rows, which is possible because the table is static.
std::span<const PVVbBuiltin> pvVbDateFunctions() { return kDateFunctions; }
