#pragma once

#include "platform/com/pvcomtypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Automation dates: days since 30 December 1899, the fraction (always
// counted forward from midnight, also before 1899) the time of day.
inline constexpr DATE kFirstDate = -657434.0;  // 1 January 100
inline constexpr DATE kLastDate = 2958465.0;   // 31 December 9999

struct PVDateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// The US English names that dates are written and read with.
inline constexpr std::array<std::u16string_view, 12> kPVMonthNames = {
    u"January", u"February", u"March", u"April", u"May", u"June",
    u"July", u"August", u"September", u"October", u"November", u"December"};
inline constexpr std::array<std::u16string_view, 7> kPVWeekdayNames = {
    u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};

PVDateParts pvDateParts(DATE date);
// Null for a day that does not exist or a time out of range.
std::optional<DATE> pvMakeDate(const PVDateParts& parts);

// "M/D/YYYY", "h:mm:ss AM" or both; the date alone when the time is
// midnight, the time alone on day 0.
std::u16string pvFormatDate(DATE date);
// A day, then optionally "h:mm[:ss]" with AM or PM; or the time alone.
// The day is three parts separated by "/", "-", "," or blanks: numbers as
// month, day, year ("1/15/2024", "1-15-24") or, when the first is a year of
// more than two digits or above 31, as year, month, day ("2024/01/15",
// "2024-01-15"); or a month by its English name or its first three letters
// with a day and a year ("January 15, 2024", "Jan 5 2024", "15 January
// 2024", "Jan. 5, 2024"), after an optional weekday name ("Monday, January
// 15, 2024"). Years below 100 are 30 to 99 for 1930 to 1999, 0 to 29 for
// 2000 to 2029. Null when the text is no date.
std::optional<DATE> pvParseDate(std::u16string_view text);
