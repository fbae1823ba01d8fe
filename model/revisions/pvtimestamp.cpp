#include "model/revisions/pvtimestamp.h"

#include "platform/text/pvprintf.h"

#include <cstdlib>

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool readDigits(const PVWChar*& p, int count, int& value) {
  value = 0;
  for (int i = 0; i < count; ++i, ++p) {
    if (*p < u'0' || *p > u'9') return false;
    value = value * 10 + (*p - u'0');
  }
  return true;
}

}  // namespace

void PVTimeStamp::SetFromTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  fields = local;
  // tm_gmtoff is the offset in force at that moment, so summer time and
  // zones whose rules changed over the years come out right.
  const long offset = local.tm_gmtoff;
  offsetHours = PVInt32(offset / 3600);
  offsetMinutes = PVInt32((offset % 3600) / 60);
}

void PVTimeStamp::SetToNow() { SetFromTime(std::time(nullptr)); }

std::u16string PVTimeStamp::Format() const {
  const PVInt32 total = OffsetSeconds();
  const PVWChar* sign = total < 0 ? u"-" : u"+";
  return pvSprintf(u"%04d%02d%02dT%02d%02d%02d%s%02d%02d", fields.tm_year + 1900,
                   fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                   fields.tm_sec, sign, std::abs(offsetHours), std::abs(offsetMinutes));
}

bool PVTimeStamp::Parse(const PVWChar* text) {
  if (!text) return false;
  const PVWChar* p = text;
  int year, month, day, hour, minute, second;
  if (!readDigits(p, 4, year) || !readDigits(p, 2, month) || !readDigits(p, 2, day)) return false;
  if (*p++ != u'T') return false;
  if (!readDigits(p, 2, hour) || !readDigits(p, 2, minute) || !readDigits(p, 2, second))
    return false;
  int hours = 0, minutes = 0, sign = 1;
  if (*p == u'Z') {
    ++p;
  } else {
    if (*p == u'+' || *p == u'-') sign = *p++ == u'-' ? -1 : 1;
    if (!readDigits(p, 2, hours) || !readDigits(p, 2, minutes)) return false;
  }
  fields = std::tm{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  offsetHours = sign * hours;
  offsetMinutes = sign * minutes;
  return true;
}

std::time_t PVTimeStamp::ToUtcSeconds() const {
  // The fields are local time at the stored offset: compute their seconds as
  // if they were UTC, then take the offset away. No dependence on the zone
  // the program runs in.
  const long long days =
      daysFromCivil(fields.tm_year + 1900LL, unsigned(fields.tm_mon + 1), unsigned(fields.tm_mday));
  const long long seconds =
      days * 86400 + fields.tm_hour * 3600LL + fields.tm_min * 60LL + fields.tm_sec;
  return std::time_t(seconds - OffsetSeconds());
}
