#pragma once

#include "platform/com/pvcomtypes.h"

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

PVDateParts pvDateParts(DATE date);
// Null for a day that does not exist or a time out of range.
std::optional<DATE> pvMakeDate(const PVDateParts& parts);

// "M/D/YYYY", "h:mm:ss AM" or both; the date alone when the time is
// midnight, the time alone on day 0.
std::u16string pvFormatDate(DATE date);
// "M/D/YYYY" or "YYYY-MM-DD", then optionally "h:mm[:ss]" with AM or PM;
// or the time alone. Null when the text is no date.
std::optional<DATE> pvParseDate(std::u16string_view text);
