#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// One line of an FTP directory listing read into its parts. Two line forms
// are read: the UNIX long listing (type and permissions, links, owner, group,
// size, month, day, year or time of day, name) and the MS-DOS listing (date,
// time with AM or PM, "<DIR>" or a size, name).
struct PVFtpListLine {
  char16_t type = 0;           // 'd' directory, 'l' symbolic link, else the first character lower-cased
  std::int64_t size = 0;
  int year = 0;                // 0 when the line gives a time of day in place of the year
  int month = -1;              // 1 to 12, -1 when unknown
  int day = 0;
  int hour = 0, minute = 0;
  std::u16string_view nameField;  // the rest of the line: the name (with " -> target" for links)
};

// The text of field n of a listing line: fields are separated by runs of
// blanks and tabs, field 0 is the start of the line. As one word, or as the
// rest of the line from the field's start.
std::u16string_view pvFtpListField(std::u16string_view line, int n);
std::u16string_view pvFtpListWord(std::u16string_view line, int n);
// The number of the leading decimal digits, 0 when there are none; a number
// beyond the 64-bit range stays at its largest value.
std::int64_t pvFtpListNumber(std::u16string_view field);
// 1 to 12 for the first of "Jan" … "Dec" found in the text, -1 for none.
int pvFtpListMonth(std::u16string_view field);

// The line read as a UNIX or an MS-DOS entry line; none when it is neither
// (the entry-line test: a size, a month 1 to 12, a day 1 to 31 and a year or time).
std::optional<PVFtpListLine> pvReadFtpListLine(std::u16string_view line);

// The time of the entry: its local calendar date and time. An entry with a
// time of day takes the year of `now`, or the year before when the date would
// lie more than a day after `now`.
std::time_t pvFtpListLineTime(const PVFtpListLine& line, std::time_t now);
