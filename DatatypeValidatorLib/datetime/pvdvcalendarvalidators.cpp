/*
 * Turns the text of the eight calendar types into full date-time records and, for five of them,
 * back into text. Each ReadValue sets the fields its form lacks to constants or leaves them at
 * zero, reads the others by fixed position or with the inherited readers, and ends with Finish,
 * which checks the ranges and moves an offset to UTC. The inherited readers share a position kept
 * in the validator, so the date part must be read before ParseTimeZone. Complete records let the
 * inherited field-by-field order serve these types; only the month type brings its own.
 */
#include "DatatypeValidatorLib/datetime/pvdvcalendarvalidators.h"

#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <cstdlib>

namespace {

// Marker 0 means no time zone and adds nothing. After Finish the only other marker is 'Z', since
// offsets have been moved to UTC by then.
PVDvString WithMarker(const PVDvString& text, int marker) {
  return marker ? text.Append(PVWChar(marker)) : text;
}

// The year, month and day that a type without them takes.
constexpr int kFixedYear = 2000;
// January has 31 days, so "---31" passes the day check in ValidateDateTime.
constexpr int kFixedMonth = 1;
// Mid-month, so an offset of at most 14 hours may change the day by one but never the month:
// midnight on the 15th at +14:00 becomes 10:00 on the 14th.
constexpr int kFixedDay = 15;
// Text between the month (or the day) and the time zone.
constexpr PVUInt16 kOnlyZoneAfterMonth = 63290;
constexpr PVUInt16 kOnlyZoneAfterDay = 63291;

}  // namespace

PVGMonthValidator::PVGMonthValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"gMonth", base, facets, byList);
}

void PVGMonthValidator::ReadValue(PVDateTimeValue& value) {
  const auto refuse = [&](PVUInt16 message) {
    throw new InvalidDatatypeValueException(Text().Concat(pvDvMessage(message)));
  };
  value.year = kFixedYear;
  value.day = kFixedDay;
  if (At(0) != u'-' || At(1) != u'-') refuse(31055);
  // A one-digit month is refused here, because a position past the end reads as 0, which is no
  // digit.
  value.month = ParseInt(2, 4);
  // Both "--MM--" and the later "--MM" are in use.
  const int zoneAt = At(4) == u'-' && At(5) == u'-' ? 6 : 4;
  // "--05-05:00" has a digit after its third '-', so zoneAt is 4; "--05--Z" gives 6. Text that
  // ends at zoneAt has no zone and keeps marker 0.
  if (TextEnd() > zoneAt) {
    if (FindUTCSign(zoneAt, TextEnd()) != zoneAt) refuse(kOnlyZoneAfterMonth);
    GetTimeZone(value, zoneAt);
  }
  Finish(value);
}

PVDvStringRef PVGMonthValidator::ValueToText(const PVDateTimeValue& value) const {
  return WithMarker(PVDvString(u"--").Concat(PVDvString::FromInt(value.month)).Concat(PVDvString(u"--")), value.marker);
}

// With one zoned and one unzoned month, 5 against 5 or 6 gives 2, while 5 against 7 gives -1. The
// distance is a plain difference, so 12 and 1 are not neighbours.
int PVGMonthValidator::CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool) {
  if (a.marker == b.marker) return a.month > b.month ? 1 : a.month < b.month ? -1 : 0;
  if ((a.marker == 'Z' || b.marker == 'Z') && std::abs(a.month - b.month) <= 1) return 2;
  return a.month >= b.month ? 1 : -1;
}

PVGDayValidator::PVGDayValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"gDay", base, facets, byList);
}

void PVGDayValidator::ReadValue(PVDateTimeValue& value) {
  value.year = kFixedYear;
  value.month = kFixedMonth;
  if (At(0) != u'-' || At(1) != u'-' || At(2) != u'-') Refuse(31027);
  value.day = ParseInt(3, 5);
  if (TextEnd() > 5) {
    if (FindUTCSign(5, TextEnd()) != 5) Refuse(31027);
    GetTimeZone(value, 5);
  }
  Finish(value);
}

PVDvStringRef PVGDayValidator::ValueToText(const PVDateTimeValue& value) const {
  return WithMarker(PVDvString(u"---").Concat(PVDvString::FromInt(value.day)), value.marker);
}

PVGMonthDayValidator::PVGMonthDayValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"gMonthDay", base, facets, byList);
}

void PVGMonthDayValidator::ReadValue(PVDateTimeValue& value) {
  const auto refuse = [&](PVUInt16 message) {
    throw new InvalidDatatypeValueException(Text().Concat(pvDvMessage(message)));
  };
  value.year = kFixedYear;
  if (At(0) != u'-' || At(1) != u'-') refuse(31056);
  value.month = ParseInt(2, 4);
  if (At(4) != u'-') refuse(31056);
  // The year is already the leap year 2000, so "--02-29" passes the length check in Finish.
  value.day = ParseInt(5, 7);
  if (TextEnd() > 7) {
    if (FindUTCSign(7, TextEnd()) != 7) refuse(kOnlyZoneAfterDay);
    GetTimeZone(value, 7);
  }
  Finish(value);
}

PVDvStringRef PVGMonthDayValidator::ValueToText(const PVDateTimeValue& value) const {
  return WithMarker(PVDvString(u"--").Concat(PVDvString::FromInt(value.month)).Append(u'-').Concat(PVDvString::FromInt(value.day)),
                    value.marker);
}

PVGYearValidator::PVGYearValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"gYear", base, facets, byList);
}

void PVGYearValidator::ReadValue(PVDateTimeValue& value) {
  value.month = 1;
  value.day = 1;
  // A leading '-' belongs to the year and must be skipped, as FindUTCSign would take it for an
  // offset. In "-0044-05:00" the search starts at 1 and finds 5, so the year is -44.
  const int sign = FindUTCSign(At(0) == u'-' ? 1 : 0, TextEnd());
  value.year = ParseIntYear(sign == -1 ? TextEnd() : sign);
  if (sign != -1) GetTimeZone(value, sign);
  Finish(value);
}

PVDvStringRef PVGYearValidator::ValueToText(const PVDateTimeValue& value) const {
  return WithMarker(PVDvString::FromInt(value.year), value.marker);
}

PVGYearMonthValidator::PVGYearMonthValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"gYearMonth", base, facets, byList);
}

void PVGYearMonthValidator::ReadValue(PVDateTimeValue& value) {
  value.day = kFixedDay;
  GetYearMonth(0, TextEnd(), value);
  // Relies on GetYearMonth having left the position just after the month, 7 in "2001-10Z".
  ParseTimeZone(value);
  Finish(value);
}

PVDateValidator::PVDateValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"date", base, facets, byList);
}

void PVDateValidator::ReadValue(PVDateTimeValue& value) {
  GetDate(0, TextEnd(), value);
  ParseTimeZone(value);
  Finish(value);
}

PVTimeValidator::PVTimeValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  Init(u"time", base, facets, byList);
}

// The fixed date takes part in the order once an offset is applied: 01:00:00+02:00 becomes 23:00
// on the 14th and so lies before 00:30:00Z on the 15th.
void PVTimeValidator::ReadValue(PVDateTimeValue& value) {
  value.year = kFixedYear;
  value.month = kFixedMonth;
  value.day = kFixedDay;
  GetTime(0, TextEnd(), value);
  Finish(value, true);
}

PVDvStringRef PVTimeValidator::ValueToText(const PVDateTimeValue& value) const {
  return WithMarker(ClockText(value), value.marker).Append(u' ');
}

PVDateTimeTypeValidator::PVDateTimeTypeValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets,
                                                 bool byList) {
  Init(u"dateTime", base, facets, byList);
}

void PVDateTimeTypeValidator::ReadValue(PVDateTimeValue& value) {
  // Without a 'T', t is -1; GetDate then searches an empty range for the dash after the year and
  // refuses the text.
  const int t = IndexOf(0, TextEnd(), u'T');
  GetDate(0, t, value);
  // The time must follow the day at once.
  if (Position() != t) Refuse(31008);
  GetTime(t + 1, TextEnd(), value);
  Finish(value);
}
