/*
 * Converts a DATE, which counts days from 30 December 1899 with the time of day as a fraction, to
 * and from calendar parts and text. PVDateParts stands in the middle of every conversion. Parsing
 * moves one Reader over the text, first for a day and then for a time, and the reading functions
 * check form only; pvMakeDate checks the ranges at the end.
 */
#include "platform/com/pvdate.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr long kDaysTo1899_12_30 = 693899;  // days from 1 March of year 0 to 30 December 1899

// Days from 1 March of year 0 (the proleptic Gregorian calendar).
long daysFromCivil(int year, int month, int day) {
  // January and February count as the end of the year before, which puts the leap day last in its
  // year, where it shifts no other month.
  year -= month <= 2;
  // Rounds down for negative years too: year -1 gives era -1, not 0. An era is 400 years, or
  // 146097 days.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  // Months from March on repeat 31, 30, 31, 30, 31, which is 153 days in five months. For 1 April
  // this is (153 * 1 + 2) / 5 + 1 - 1 = 31, the days of March.
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

// The inverse of daysFromCivil, with the same years that begin in March.
void civilFromDays(long days, int& year, int& month, int& day) {
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460, the 29 February that ends the fourth
  // year, gives 1459 / 365 = 3; without the correction it would fall in year 4.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  // mp is 0 for March and 10 for January, so the last two months go back to the next calendar year
  // below.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// The month must be 1 to 12, as it indexes the table; pvMakeDate tests it before calling. 2000 is
// a leap year, 1900 is not.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The name's place (0 on) in the list, by the whole name or its first three
// letters in any case; -1 for none.
template <std::size_t N>
int nameIndex(std::u16string_view word, const std::array<std::u16string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::u16string_view name = names[i];
    // For the name "January", "jan" and "JANUARY" pass but "Janu" does not. An empty word fails
    // here as well, which is how readDayPart finds that there is no name.
    if (word.size() < 3 || word.size() > name.size() || (word.size() != 3 && word.size() != name.size())) continue;
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) same = lower(word[k]) == lower(name[k]);
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// A cursor over text owned by the caller, which must outlive it. Reads that may fail can leave the
// cursor moved, so a caller that wants another try keeps a Mark and goes back with Reset.
class Reader {
public:
  explicit Reader(std::u16string_view text) : text_(text) {}
  bool AtEnd() { SkipBlanks(); return at_ >= text_.size(); }
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == u' ') ++at_;
  }
  // A number of up to five digits; digits tells how many it had.
  std::optional<int> Number(std::size_t* digits = nullptr) {
    SkipBlanks();
    int value = 0;
    std::size_t count = 0;
    // The limit keeps the value far from overflowing an int; a sixth digit stays in the text for
    // the next read.
    while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9' && count < 5) {
      value = value * 10 + (text_[at_++] - u'0');
      ++count;
    }
    if (digits) *digits = count;
    if (count == 0) return std::nullopt;
    return value;
  }
  std::u16string_view Word() {
    SkipBlanks();
    const std::size_t start = at_;
    while (at_ < text_.size() && isLetter(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  // Does not pass over blanks, so "10 :30" is no time, while "10: 30" is, because Number skips
  // them.
  bool Take(char16_t c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  char16_t Peek() const { return at_ < text_.size() ? text_[at_] : u'\0'; }
  // Whether a time ("h:" ...) starts here, past blanks.
  bool AtTime() {
    // Looks ahead without taking the digits, so that readDayPart does not use up the hour of
    // "10:30" as a day.
    SkipBlanks();
    std::size_t i = at_;
    while (i < text_.size() && text_[i] >= u'0' && text_[i] <= u'9') ++i;
    return i > at_ && i < text_.size() && text_[i] == u':';
  }
  std::size_t Mark() const { return at_; }
  void Reset(std::size_t mark) { at_ = mark; }
  // AM or PM: 0 for AM, 12 for PM, -1 for neither.
  int Meridiem() {
    SkipBlanks();
    // Both letters are tested before the cursor moves, so other text stays for the caller to
    // refuse.
    if (at_ + 1 >= text_.size() || (text_[at_ + 1] != u'M' && text_[at_ + 1] != u'm')) return -1;
    const char16_t c = text_[at_];
    const int offset = c == u'A' || c == u'a' ? 0 : c == u'P' || c == u'p' ? 12 : -1;
    if (offset >= 0) at_ += 2;
    return offset;
  }

private:
  std::u16string_view text_;
  std::size_t at_ = 0;
};

// Seconds are optional and count as 0. The parts are written only when the whole time was read.
bool readTime(Reader& reader, PVDateParts& parts) {
  const std::optional<int> hour = reader.Number();
  if (!hour || !reader.Take(u':')) return false;
  const std::optional<int> minute = reader.Number();
  if (!minute) return false;
  int second = 0;
  if (reader.Take(u':')) {
    const std::optional<int> s = reader.Number();
    if (!s) return false;
    second = *s;
  }
  int h = *hour;
  const int meridiem = reader.Meridiem();
  if (meridiem >= 0) {
    if (h < 1 || h > 12) return false;
    // Taking the hour modulo 12 first makes 12 AM hour 0 and 12 PM hour 12; 3 PM becomes 15.
    h = h % 12 + meridiem;
  }
  parts.hour = h;
  parts.minute = *minute;
  parts.second = second;
  return true;
}

// One part of a day: a number (with its digit count) or a month (1 to 12).
struct DayPart {
  int value = 0;
  std::size_t digits = 0;
  bool month = false;
};

enum class Separator { kNone, kDate, kOther };

// Between two parts of a day: "/" or "-" (kDate), a comma or blanks alone
// (kOther); kNone at the end of the text.
Separator skipSeparator(Reader& reader) {
  reader.SkipBlanks();
  const bool date = reader.Take(u'/') || reader.Take(u'-');
  const bool comma = !date && reader.Take(u',');
  reader.SkipBlanks();
  if (date) return Separator::kDate;
  return comma || reader.Peek() != u'\0' ? Separator::kOther : Separator::kNone;
}

std::optional<DayPart> readDayPart(Reader& reader) {
  if (reader.AtTime()) return std::nullopt;
  DayPart part;
  if (const std::optional<int> number = reader.Number(&part.digits)) {
    part.value = *number;
    return part;
  }
  const int month = nameIndex(reader.Word(), kPVMonthNames);
  if (month < 0) return std::nullopt;
  // Allows a shortened name with a point, as in "Jan. 15, 2024".
  reader.Take(u'.');
  part.value = month + 1;
  part.month = true;
  return part;
}

// Below 100: 30 to 99 are 1930 to 1999, 0 to 29 are 2000 to 2029.
int fullYear(const DayPart& year) {
  if (year.value >= 100) return year.value;
  return year.value < 30 ? year.value + 2000 : year.value + 1900;
}

// The three parts as month, day and year; numbers alone only between "/" or
// "-" (a list of numbers is no date).
bool assignDay(const std::array<DayPart, 3>& p, bool dateSeparators, PVDateParts& parts) {
  // A number is surely a year when it has more than two digits or is too large for a day: "45/1/2"
  // is 2 January 1945.
  const auto isYear = [](const DayPart& part) { return !part.month && (part.digits > 2 || part.value > 31); };
  const int names = p[0].month + p[1].month + p[2].month;
  // "1 15 2024" is refused, "Jan 15 2024" is not: a month name makes the separators free.
  if (names > 1 || (names == 0 && !dateSeparators)) return false;
  if (p[1].month) {  // 15 January 2024; 2024 Jan 15
    // When the first number could be a day, it is taken as one: "24 Jan 15" is 24 January 2015.
    const bool yearFirst = isYear(p[0]);
    parts = {fullYear(yearFirst ? p[0] : p[2]), p[1].value, (yearFirst ? p[2] : p[0]).value};
  } else if (p[0].month) {  // January 15, 2024
    parts = {fullYear(p[2]), p[0].value, p[1].value};
  } else if (names == 0 && isYear(p[0])) {  // 2024/01/15
    parts = {fullYear(p[0]), p[1].value, p[2].value};
  } else if (names == 0) {  // 1/15/2024
    parts = {fullYear(p[2]), p[0].value, p[1].value};
  } else {  // 2024 15 January: no order of ours
    return false;
  }
  return true;
}

bool readDay(Reader& reader, PVDateParts& parts) {
  const std::size_t start = reader.Mark();
  // A weekday is passed over, not compared with the date that follows.
  if (nameIndex(reader.Word(), kPVWeekdayNames) >= 0) {
    reader.Take(u'.');
    reader.SkipBlanks();
    reader.Take(u',');
  } else {
    // The word may have been a month, as in "January 15, 2024", and has to be read again as the
    // first part.
    reader.Reset(start);
  }
  std::array<DayPart, 3> found;
  bool dateSeparators = true;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i > 0) {
      const Separator separator = skipSeparator(reader);
      if (separator == Separator::kNone) return false;
      // Stays true only when both gaps have "/" or "-".
      dateSeparators = dateSeparators && separator == Separator::kDate;
    }
    const std::optional<DayPart> part = readDayPart(reader);
    if (!part) return false;
    found[i] = *part;
  }
  return assignDay(found, dateSeparators, parts);
}

}  // namespace

PVDateParts pvDateParts(DATE date) {
  PVDateParts parts;
  double days = std::trunc(date);
  // The fraction is the time counted forward from midnight even when the date is negative: -1.25
  // is 29 December 1899, 6:00.
  double fraction = std::fabs(date - days);
  // Most times have no exact binary fraction, so cutting off instead of rounding could lose a
  // second.
  long seconds = std::lround(fraction * 86400.0);
  if (seconds >= 86400) {
    seconds -= 86400;
    days += date < 0 ? -1 : 1;
  }
  civilFromDays(static_cast<long>(days) + kDaysTo1899_12_30, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  return parts;
}

std::optional<DATE> pvMakeDate(const PVDateParts& parts) {
  if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > daysInMonth(parts.year, parts.month) ||
      parts.year < 100 || parts.year > 9999 || parts.hour < 0 || parts.hour > 23 || parts.minute < 0 ||
      parts.minute > 59 || parts.second < 0 || parts.second > 59)
    return std::nullopt;
  const double days = static_cast<double>(daysFromCivil(parts.year, parts.month, parts.day) - kDaysTo1899_12_30);
  const double time = (parts.hour * 3600.0 + parts.minute * 60.0 + parts.second) / 86400.0;
  // Before day 0 the time is taken away, so that its size stays in the fraction: 29 December 1899,
  // 6:00 is -1 - 0.25 = -1.25, as pvDateParts reads it.
  return days < 0 ? days - time : days + time;
}

std::u16string pvFormatDate(DATE date) {
  const PVDateParts p = pvDateParts(date);
  char buffer[48];
  std::string text;
  const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
  // Day 0 is shown only when there is no time: 0.5 gives "12:00:00 PM", and 0 gives "12/30/1899".
  const bool hasDay = std::trunc(date) != 0 || !hasTime;
  if (hasDay) {
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d", p.month, p.day, p.year);
    text = buffer;
  }
  if (hasTime) {
    std::snprintf(buffer, sizeof buffer, "%s%d:%02d:%02d %s", hasDay ? " " : "", p.hour % 12 == 0 ? 12 : p.hour % 12,
                  p.minute, p.second, p.hour < 12 ? "AM" : "PM");
    text += buffer;
  }
  // The text is ASCII alone, so each char widens to one UTF-16 unit.
  return std::u16string(text.begin(), text.end());
}

std::optional<DATE> pvParseDate(std::u16string_view text) {
  Reader reader(text);
  PVDateParts parts;
  const std::size_t start = reader.Mark();
  bool hasDay = readDay(reader, parts);
  if (!hasDay) {
    // readDay may have moved the cursor before failing; a time alone, such as "10:30", is read
    // from the start.
    reader.Reset(start);
    parts = PVDateParts{};
  }
  if (!reader.AtEnd()) {
    // Whatever follows the day must be a time that reaches the end of the text, so trailing words
    // refuse the whole.
    if (!readTime(reader, parts) || !reader.AtEnd()) return std::nullopt;
  } else if (!hasDay) {
    return std::nullopt;
  }
  // Impossible values such as "2/30/2024" or "25:00" have the right form and are refused only
  // here.
  return pvMakeDate(parts);
}
