/*
 * Turns one line of LIST output into a type, size, date and name, trying the MS-DOS form first and
 * the UNIX form second. Both readers pick fields by position, convert them with the shared number
 * and month helpers, and return nothing when a required field does not fit. The name in the result
 * is a view into the caller's line, so that text must outlive the entry. A date without a year
 * stays incomplete until pvFtpListLineTime adds one from the current time.
 */
#include "remote/ftp/pvftplistline.h"

#include <array>
#include <limits>

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view firstWord(std::u16string_view text) {
  std::size_t end = 0;
  while (end < text.size() && !isBlank(text[end])) ++end;
  return text.substr(0, end);
}

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c; }

// The UNIX long listing: nine or more fields.
std::optional<PVFtpListLine> readUnixLine(std::u16string_view line) {
  const std::u16string_view size = pvFtpListWord(line, 4), yearOrTime = pvFtpListWord(line, 7);
  if (size.empty() || !isDigit(size[0]) || yearOrTime.empty() || !isDigit(yearOrTime[0])) return std::nullopt;
  PVFtpListLine entry;
  entry.month = pvFtpListMonth(pvFtpListWord(line, 5));
  const std::int64_t day = pvFtpListNumber(pvFtpListWord(line, 6));
  if (entry.month < 1 || day < 1 || day > 31) return std::nullopt;
  entry.day = int(day);
  entry.type = lower(line[0]);
  entry.size = pvFtpListNumber(size);
  // A colon tells a time from a year: "12:30" gives hour 12 and minute 30 and leaves year at 0,
  // the mark pvFtpListLineTime looks for, while "1999" sets the year. The upper limits also keep
  // the casts to int in range.
  if (const std::size_t colon = yearOrTime.find(u':'); colon == std::u16string_view::npos) {
    entry.year = int(std::min<std::int64_t>(pvFtpListNumber(yearOrTime), 9999));
  } else {
    entry.hour = int(std::min<std::int64_t>(pvFtpListNumber(yearOrTime), 23));
    entry.minute = int(std::min<std::int64_t>(pvFtpListNumber(yearOrTime.substr(colon + 1)), 59));
  }
  // Takes the rest of the line, not one word, so blanks inside a name survive. Without a ninth
  // field it is empty, and the parser's Next passes the entry over.
  entry.nameField = pvFtpListField(line, 8);
  return entry;
}

// Reads "a-b-c" of digits into three numbers; false for anything else.
bool readDashedDate(std::u16string_view word, std::array<std::int64_t, 3>& parts) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t start = at;
    while (at < word.size() && isDigit(word[at])) ++at;
    if (at == start || at - start > 4) return false;
    parts[i] = pvFtpListNumber(word.substr(start));
    // The first two numbers must be followed by a dash, which is stepped over here; the last must
    // end the word, as the final return checks.
    if (i + 1 < parts.size() && (at >= word.size() || word[at++] != u'-')) return false;
  }
  return at == word.size();
}

// The MS-DOS listing: "01-05-02  12:30PM  <DIR>  docs", "03-14-2001  09:00AM  1024 read me.txt".
std::optional<PVFtpListLine> readDosLine(std::u16string_view line) {
  std::array<std::int64_t, 3> date{};
  if (!readDashedDate(pvFtpListWord(line, 0), date)) return std::nullopt;
  const std::u16string_view time = pvFtpListWord(line, 1), sizeOrDir = pvFtpListWord(line, 2);
  const std::size_t colon = time.find(u':');
  if (time.empty() || !isDigit(time[0]) || colon == std::u16string_view::npos || sizeOrDir.empty())
    return std::nullopt;
  const bool isDirectory = sizeOrDir == u"<DIR>";
  if (!isDirectory && !isDigit(sizeOrDir[0])) return std::nullopt;
  if (date[0] < 1 || date[0] > 12 || date[1] < 1 || date[1] > 31) return std::nullopt;
  std::int64_t hour = pvFtpListNumber(time), minute = pvFtpListNumber(time.substr(colon + 1));
  const std::u16string_view half = time.substr(time.size() >= 2 ? time.size() - 2 : 0);
  const bool pm = half == u"PM" || half == u"pm", am = half == u"AM" || half == u"am";
  // With AM or PM the hour must be 1 to 12; without either it is read as a 24-hour time, 0 to 23.
  if (hour > 23 || minute > 59 || ((pm || am) && (hour < 1 || hour > 12))) return std::nullopt;
  // Twelve is the special case: 12:30AM becomes 0:30, 12:30PM stays 12:30, and 01:15PM becomes
  // 13:15.
  if (am && hour == 12) hour = 0;
  if (pm && hour != 12) hour += 12;
  PVFtpListLine entry;
  entry.type = isDirectory ? u'd' : u'-';
  entry.size = isDirectory ? 0 : pvFtpListNumber(sizeOrDir);
  entry.month = int(date[0]);
  entry.day = int(date[1]);
  // Two-digit years turn at 70: 02 is 2002, 69 is 2069 and 70 is 1970. The result is never 0, so
  // an MS-DOS date is never taken for one without a year.
  entry.year = int(date[2] >= 100 ? date[2] : date[2] < 70 ? 2000 + date[2] : 1900 + date[2]);
  entry.hour = int(hour);
  entry.minute = int(minute);
  entry.nameField = pvFtpListField(line, 3);
  return entry;
}

std::time_t localTime(int year, const PVFtpListLine& line) {
  std::tm calendar{};
  calendar.tm_year = year - 1900;
  calendar.tm_mon = line.month - 1;
  calendar.tm_mday = line.day;
  calendar.tm_hour = line.hour;
  calendar.tm_min = line.minute;
  // A negative value lets mktime work out whether summer time applies on that date. It also
  // carries days past the month's end, so 31 April becomes 1 May.
  calendar.tm_isdst = -1;
  return std::mktime(&calendar);
}

}  // namespace

std::u16string_view pvFtpListField(std::u16string_view line, int n) {
  for (int i = 0; i < n; ++i) {
    std::size_t at = 0;
    while (at < line.size() && !isBlank(line[at])) ++at;
    // The line ended before field n began. A line that starts with a blank has an empty field 0,
    // and its first word is field 1.
    if (at == line.size()) return {};
    while (at < line.size() && isBlank(line[at])) ++at;
    line.remove_prefix(at);
  }
  return line;
}

std::u16string_view pvFtpListWord(std::u16string_view line, int n) { return firstWord(pvFtpListField(line, n)); }

std::int64_t pvFtpListNumber(std::u16string_view field) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t number = 0;
  for (std::size_t i = 0; i < field.size() && isDigit(field[i]); ++i) {
    const int digit = field[i] - u'0';
    // Tests before multiplying, because signed overflow is undefined: this holds exactly when
    // number * 10 + digit would pass kMax.
    if (number > (kMax - digit) / 10) return kMax;
    number = number * 10 + digit;
  }
  return number;
}

int pvFtpListMonth(std::u16string_view field) {
  static constexpr std::array<std::u16string_view, 12> kMonths = {
      u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (field.find(kMonths[i]) != std::u16string_view::npos) return int(i) + 1;
  return -1;
}

std::optional<PVFtpListLine> pvReadFtpListLine(std::u16string_view line) {
  if (line.empty()) return std::nullopt;
  // A UNIX permissions field is never a dashed date: the MS-DOS form is the narrower test.
  if (auto entry = readDosLine(line)) return entry;
  return readUnixLine(line);
}

std::time_t pvFtpListLineTime(const PVFtpListLine& line, std::time_t now) {
  if (line.year != 0) return localTime(line.year, line);
  std::tm today{};
  localtime_r(&now, &today);
  const int year = today.tm_year + 1900;
  const std::time_t thisYear = localTime(year, line);
  constexpr std::time_t kOneDay = 24 * 60 * 60;
  // The day of slack keeps an entry dated slightly ahead of this machine's clock in the current
  // year. With now at 10 January 2024, "Dec 20" would lie far ahead and becomes 20 December 2023.
  return thisYear > now + kOneDay ? localTime(year - 1, line) : thisYear;
}
