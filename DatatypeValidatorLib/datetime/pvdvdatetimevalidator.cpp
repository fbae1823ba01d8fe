/*
 * Parses date and time text into records, orders the records and checks them against the facets.
 * ValidateString runs ParseValue, which resets the shared parsing state and calls the concrete
 * type's ReadValue, and then CheckContent. The readers work on the stored text, leave their
 * position in start_ and an offset in zoneHours_ and zoneMinutes_, and Finish validates and
 * applies these. Facet bounds go through the same ParseValue, so both sides of a comparison have
 * been read and normalized alike.
 */
#include "DatatypeValidatorLib/datetime/pvdvdatetimevalidator.h"

#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <exception>
#include <limits>
#include <string>
#include <tuple>

namespace {

// The largest offset in either direction, used both to check a typed offset and to find the
// extreme instants of an unzoned value.
constexpr int kMaxZoneHours = 14;

}  // namespace

int PVDateTimeValidator::ValidateString(const PVDvString& text, void*) {
  PVDateTimeValue value;
  try {
    value = ParseValue(text);
  } catch (const std::exception&) {
    // Reached by exceptions thrown by value. The readers' own refusals are thrown as pointers,
    // which this handler does not match, so they travel on with their own message.
    throw new InvalidDatatypeValueException(pvDvMessage(32001).Concat(text).Concat(pvDvMessage(32002)));
  }
  CheckContent(value, text);
  return 0;
}

PVRangeFacetValidator::Value PVDateTimeValidator::ParseFacetValue(const PVDvString& text) {
  return std::make_shared<const PVDateTimeValue>(ParseValue(text));
}

PVDateTimeValue PVDateTimeValidator::ParseValue(const PVDvString& text) {
  text_ = text;
  start_ = 0;
  end_ = text.Length();
  // A 'Z' or a missing zone does not write these, so an offset left from the previous text would
  // otherwise be checked, and for a time even applied, with this one.
  zoneHours_ = zoneMinutes_ = 0;
  PVDateTimeValue value;
  ReadValue(value);
  return value;
}

// Patterns look at the text as typed, the other facets at the parsed value. An unset bound is a
// null pointer and is skipped.
void PVDateTimeValidator::CheckContent(const PVDateTimeValue& value, const PVDvString& text) {
  const auto refuse = [&](PVUInt16 message, const PVDvString& detail) {
    throw new InvalidDatatypeValueException(pvDvMessage(32001).Concat(text).Concat(pvDvMessage(message)).Concat(detail));
  };
  for (const PatternStep& step : Patterns())
    if (!step.regex->Matches(text.View())) refuse(32003, step.text);
  if (GetFacetsDefined() & kDvEnumeration) {
    bool listed = false;
    for (const Value& allowed : Enumeration())
      if ((listed = CompareDates(value, *allowed, false) == 0)) break;
    if (!listed) refuse(32004, PVDvString());
  }
  if (const Value& bound = MinInclusive()) {
    const int r = CompareDates(value, *bound, false);
    // An indeterminate result (2) counts as a failure: a value must be shown to lie within the
    // bound.
    if (r == -1 || r == 2) refuse(32005, ValueToText(*bound));
  }
  // Only a definite 1 passes. The strict flag matters to orders that use it, such as that of
  // durations.
  if (const Value& bound = MinExclusive(); bound && CompareDates(value, *bound, true) != 1)
    refuse(32006, ValueToText(*bound));
  if (const Value& bound = MaxInclusive()) {
    const int r = CompareDates(value, *bound, false);
    if (r == 1 || r == 2) refuse(32007, ValueToText(*bound));
  }
  if (const Value& bound = MaxExclusive(); bound && CompareDates(value, *bound, true) != -1)
    refuse(32008, ValueToText(*bound));
}

// The tuple comparison stops at the first field that differs, so the marker decides only between
// otherwise equal records.
int PVDateTimeValidator::CompareOrder(const PVDateTimeValue& a, const PVDateTimeValue& b) {
  const auto fields = [](const PVDateTimeValue& v) {
    return std::tie(v.year, v.month, v.day, v.hour, v.minute, v.second, v.fraction, v.marker);
  };
  const auto order = fields(a) <=> fields(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int PVDateTimeValidator::CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool) {
  if (a.marker == b.marker) return CompareOrder(a, b);
  if (a.marker != 'Z' && b.marker != 'Z') return 2;
  // The unzoned value at its earliest and its latest possible instants.
  const bool aZoned = a.marker == 'Z';
  // Marking the unzoned value '+' with 14 hours subtracts them and gives its earliest instant; '-'
  // adds them and gives its latest. Unzoned 2000-01-15T12:00 spans 14T22:00Z to 16T02:00Z, so it
  // is below 16T12:00Z, but against 15T20:00Z the two results disagree and the answer is 2.
  const auto shifted = [&](int marker) {
    PVDateTimeValue moved = aZoned ? b : a;
    moved.marker = marker;
    pvDvNormalize(moved, kMaxZoneHours, 0);
    return aZoned ? CompareOrder(a, moved) : CompareOrder(moved, b);
  };
  // The first comparison favours a, the second b, whichever of them has the zone.
  const int c1 = shifted(aZoned ? '+' : '-');
  const int c2 = shifted(aZoned ? '-' : '+');
  if (c1 == -1) return c2 == 1 ? 2 : -1;
  if (c1 == 1) return c2 == -1 ? 2 : 1;
  return c1 == 2 ? c2 : 0;
}

PVDvString PVDateTimeValidator::ClockText(const PVDateTimeValue& v) {
  const PVDvString text = PVDvString::FromInt(v.hour).Append(u':').Concat(PVDvString::FromInt(v.minute)).Append(u':');
  return text.Concat(PVDvString::FromInt(v.second)).Append(u'.').Concat(PVDvString(v.fraction.Text()));
}

PVDvStringRef PVDateTimeValidator::ValueToText(const PVDateTimeValue& v) const {
  PVDvString text = PVDvString::FromInt(v.year).Append(u'-').Concat(PVDvString::FromInt(v.month)).Append(u'-');
  text = text.Concat(PVDvString::FromInt(v.day)).Append(u'T').Concat(ClockText(v));
  if (v.marker) text = text.Append(PVWChar(v.marker));
  return text.Append(u' ');
}

int PVDateTimeValidator::IndexOf(int start, int end, PVWChar c) const {
  for (int i = start; i < end; ++i)
    if (At(i) == c) return i;
  return -1;
}

int PVDateTimeValidator::FindUTCSign(int start, int end) const {
  for (int i = start; i < end; ++i)
    if (At(i) == u'+' || At(i) == u'-' || At(i) == u'Z') return i;
  return -1;
}

void PVDateTimeValidator::RefuseText(PVUInt16 message) const {
  throw new InvalidDatatypeValueException(PVDvString(u"'").Concat(text_).Concat(pvDvMessage(message)));
}

void PVDateTimeValidator::Refuse(PVUInt16 message, const PVDvString& after) const {
  throw new InvalidDatatypeValueException(
      PVDvString(u"'").Concat(text_).Concat(PVDvString(u"'")).Concat(pvDvMessage(message)).Concat(after));
}

// An empty range gives 0, so a caller that needs digits must check for them. Text that is too
// short is refused, because positions past the end read as 0. Testing n after every digit keeps
// the long long itself from overflowing.
int PVDateTimeValidator::ParseInt(int start, int end) const {
  long long n = 0;
  for (int i = start; i < end; ++i) {
    if (!PVDvIsDigit(At(i))) RefuseText(32009);
    n = 10 * n + (At(i) - u'0');
    if (n > std::numeric_limits<int>::max()) RefuseText(32009);
  }
  return int(n);
}

int PVDateTimeValidator::ParseIntYear(int end) const {
  const bool negative = At(0) == u'-';
  if (negative && end <= 1) RefuseText(32010);
  // The negative range reaches one further, so -2147483648 is accepted and 2147483648 is not.
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  long long n = 0;
  for (int i = negative ? 1 : 0; i < end; ++i) {
    if (!PVDvIsDigit(At(i))) RefuseText(31016);
    n = 10 * n + (At(i) - u'0');
    if (n > limit) RefuseText(31016);
  }
  return int(negative ? -n : n);
}

PVDvFraction PVDateTimeValidator::ReadFraction(int start, int end) const {
  std::string digits;
  for (int i = start; i < end; ++i) {
    if (!PVDvIsDigit(At(i))) RefuseText(32009);
    digits += char(At(i));
  }
  return PVDvFraction(std::move(digits), false);
}

// The year must open the text, since its sign is looked for at 0 and ParseIntYear reads from
// there. In "-0044-03" s is 1 and p is 5, the month is read from 6 to 8 and start_ becomes 8.
void PVDateTimeValidator::GetYearMonth(int start, int end, PVDateTimeValue& value) {
  const int s = start + (At(0) == u'-' ? 1 : 0);
  const int p = IndexOf(s, end, u'-');
  if (p == -1) Refuse(31004);
  if (p - s < 4) Refuse(31005);
  // A year longer than four digits may not begin with 0: "12001" passes, "02001" does not.
  if (p - s > 4 && At(s) == u'0') Refuse(31006);
  value.year = ParseIntYear(p);
  value.month = ParseInt(p + 1, p + 3);
  start_ = p + 3;
}

// For "2001-10-26" the month leaves start_ at 7, the dash moves it to 8 and the day to 10, where a
// zone or the 'T' is expected.
void PVDateTimeValidator::GetDate(int start, int end, PVDateTimeValue& value) {
  GetYearMonth(start, end, value);
  if (At(start_) != u'-') Refuse(31003);
  ++start_;
  value.day = ParseInt(start_, start_ + 2);
  start_ += 2;
}

void PVDateTimeValidator::GetTime(int start, int end, PVDateTimeValue& value) {
  value.hour = ParseInt(start, start + 2);
  if (At(start + 2) != u':') Refuse(31001);
  value.minute = ParseInt(start + 3, start + 5);
  if (At(start + 5) != u':') Refuse(31001);
  value.second = ParseInt(start + 6, start + 8);
  const PVWChar next = start + 8 < end ? At(start + 8) : 0;
  if (next && next != u'.' && next != u'Z' && next != u'+' && next != u'-')
    throw new InvalidDatatypeValueException(pvDvMessage(31002));
  const int point = next == u'.' ? start + 8 : -1;
  // In "13:20:00.5-05:00" the point is at 8 and the sign at 10, so the fraction is the single
  // digit 5. Without a sign the fraction runs to the end of the text.
  const int sign = FindUTCSign(point != -1 ? point : start + 6, end);
  if (point != -1) {
    const int fractionEnd = sign != -1 ? sign : end_;
    // A point needs at least one digit after it.
    if (fractionEnd == point + 1) throw new InvalidDatatypeValueException(pvDvMessage(31002));
    value.fraction = ReadFraction(point + 1, fractionEnd);
  }
  if (sign != -1) {
    GetTimeZone(value, sign);
  } else if (point == -1 && start + 8 != end_) {
    throw new InvalidDatatypeValueException(pvDvMessage(31002));
  }
}

void PVDateTimeValidator::ParseTimeZone(PVDateTimeValue& value) {
  // No text left means no zone; the marker stays 0.
  if (start_ >= end_) return;
  // The zone must follow the last field at once.
  if (FindUTCSign(start_, end_) != start_) Refuse(31008);
  GetTimeZone(value, start_);
}

// The zone must end the text: 'Z' as its last character, or exactly six characters such as
// "+05:30". The offset is only stored here; Finish checks its size and applies it.
void PVDateTimeValidator::GetTimeZone(PVDateTimeValue& value, int sign) {
  value.marker = At(sign);
  if (value.marker == u'Z') {
    if (sign + 1 != end_) Refuse(31001);
    return;
  }
  if (sign + 6 != end_) Refuse(31001);
  zoneHours_ = ParseInt(sign + 1, sign + 3);
  if (At(sign + 3) != u':') Refuse(31001);
  zoneMinutes_ = ParseInt(sign + 4, sign + 6);
}

void PVDateTimeValidator::ValidateDateTime(const PVDateTimeValue& value) const {
  if (value.year == 0) Refuse(31009);
  if (value.month < 1 || value.month > 12) Refuse(31010);
  // Needs a month already known to be 1 to 12. Fields that a type does not read must hold valid
  // values too, as a day left at 0 is refused.
  const int monthLength = pvDvMaxDayInMonthFor(value.year, value.month);
  if (value.day < 1 || value.day > monthLength) Refuse(31011, PVDvString::FromInt(monthLength));
  if (value.hour < 0 || value.hour > 23) Refuse(31012);
  if (value.minute < 0 || value.minute > 59) Refuse(31013);
  if (value.second < 0 || value.second > 59) Refuse(31014);
  // Offsets reach ±14:00 and no further.
  if (zoneHours_ > kMaxZoneHours || (zoneHours_ == kMaxZoneHours && zoneMinutes_ != 0)) Refuse(31015);
  if (zoneMinutes_ > 59) Refuse(31013);
}

void PVDateTimeValidator::Finish(PVDateTimeValue& value, bool normalizeZ) const {
  // Checking comes first because it judges the fields as typed: 0001-01-01T00:00:00+01:00 is
  // valid, though moving it to UTC takes the year to 0.
  ValidateDateTime(value);
  if (value.marker && (normalizeZ || value.marker != 'Z')) Normalize(value);
}
