/*
 * Checks how parsed values are ordered: CompareDates gives -1, 0 or 1, or 2 when the order cannot
 * be decided. The table runs it over dates, times and durations. Durations have no fixed length,
 * so they are added to four reference instants and the results are combined; the later tests
 * exercise those two steps alone, through AddDuration and CombineOrder.
 */
#include "dv_datetime_support.h"

#include <gtest/gtest.h>

namespace {

// The strict flag matters when the reference instants disagree only between equal and one
// direction. P1Y against P365D is equal from 1696-09-01 but a day longer from 1903-03-01, which
// crosses 29 February 1904: strict gives 2, otherwise 1.
struct OrderCase {
  DvKind kind;
  const char16_t* a;
  const char16_t* b;
  bool strict;
  int expected;
};

// In the first two rows the gap is 13 hours, which gives 2, and 15 hours, which gives -1. P1M
// against P30D is 2 even without strict, because a month is 30 days from September, 28 from
// February and 31 from March.
const OrderCase kOrders[] = {
    // A zoned and an unzoned instant less than 14 hours apart cannot be ordered.
    {DvKind::DateTime, u"2000-01-15T12:00:00Z", u"2000-01-16T01:00:00", true, 2},
    {DvKind::DateTime, u"2000-01-15T12:00:00Z", u"2000-01-16T03:00:00", true, -1},
    {DvKind::DateTime, u"2000-01-16T03:00:00", u"2000-01-15T12:00:00Z", true, 1},
    {DvKind::DateTime, u"2000-01-15T12:00:00", u"2000-01-15T12:00:00Z", true, 2},
    {DvKind::DateTime, u"2000-01-15T12:00:00+01:00", u"2000-01-15T11:00:00Z", true, 0},
    {DvKind::DateTime, u"2000-01-15T12:00:00", u"2000-01-15T12:00:01", true, -1},
    {DvKind::Date, u"2000-02-29", u"2000-03-01", true, -1},
    // Fractions by value.
    {DvKind::Time, u"10:00:00.5", u"10:00:00.05", true, 1},
    {DvKind::Time, u"10:00:00.5", u"10:00:00.50", true, 0},
    {DvKind::Time, u"10:00:00.000000000001", u"10:00:00", true, 1},
    {DvKind::Time, u"10:00:00.123456789012", u"10:00:00.123456789013", true, -1},
    // gMonth: only the months count.
    {DvKind::GMonth, u"--05--Z", u"--06--", true, 2},
    {DvKind::GMonth, u"--05--Z", u"--04--", true, 2},
    {DvKind::GMonth, u"--05--Z", u"--08--", true, -1},
    {DvKind::GMonth, u"--08--Z", u"--05--", true, 1},
    {DvKind::GMonth, u"--05", u"--05--", true, 0},
    {DvKind::GMonth, u"--05--", u"--04--", true, 1},
    // Durations against the four reference instants.
    {DvKind::Duration, u"P1M", u"P30D", false, 2},
    {DvKind::Duration, u"P1Y", u"P365D", false, 1},
    {DvKind::Duration, u"P1Y", u"P365D", true, 2},
    {DvKind::Duration, u"P1Y", u"P366D", false, -1},
    {DvKind::Duration, u"P1D", u"P1DT0H", true, 0},
    {DvKind::Duration, u"PT24H", u"P1D", true, 0},
    {DvKind::Duration, u"PT1.5S", u"PT1S", true, 1},
    {DvKind::Duration, u"PT1.5S", u"PT1.50S", true, 0},
    {DvKind::Duration, u"PT1.5S", u"PT2S", true, -1},
    {DvKind::Duration, u"-PT1.5S", u"-PT1S", true, -1},
    {DvKind::Duration, u"-PT0.5S", u"PT0S", true, -1},
    {DvKind::Duration, u"-PT1.25S", u"-PT1.5S", true, 1},
    // Fields at the ends of their range neither overflow nor take long.
    {DvKind::Duration, u"P2147483647D", u"P1D", true, 1},
    {DvKind::Duration, u"-P2147483647D", u"P1D", true, -1},
    {DvKind::Duration, u"P2147483647Y", u"P2147483646Y", false, 1},
    {DvKind::Duration, u"PT2147483647H2147483647M2147483647S", u"P1D", true, 1},
    {DvKind::Duration, u"-PT2147483647S", u"PT0S", true, -1},
    {DvKind::DateTime, u"2147483647-12-31T23:00:00Z", u"2147483647-12-31T23:00:00", true, 2},
    {DvKind::DateTime, u"-2147483648-01-01T01:00:00Z", u"-2147483648-01-01T01:00:00", true, 2},
};

TEST(DvDateTimeOrder, Table) {
  for (const OrderCase& c : kOrders) {
    SCOPED_TRACE(std::string(c.a, c.a + std::char_traits<char16_t>::length(c.a)));
    const auto v = DvMake(c.kind);
    const PVDateTimeValue a = v->ParseValue(PVDvString(c.a));
    const PVDateTimeValue b = v->ParseValue(PVDvString(c.b));
    EXPECT_EQ(v->CompareDates(a, b, c.strict), c.expected);
  }
}

TEST(DvDateTimeOrder, DurationsReachTheirInstants) {
  PVDurationValidator duration;
  // Parses the duration and adds it to reference instant k, which runs from 0 to 3.
  const auto reached = [&](int k, const char16_t* text) {
    return duration.AddDuration(k, duration.ParseValue(PVDvString(text)));
  };
  // 1696-09-01 and 1697-02-01 plus a month: 30 and 28 days later.
  EXPECT_EQ(reached(0, u"P1M"), reached(0, u"P30D"));
  EXPECT_EQ(reached(1, u"P1M"), reached(1, u"P28D"));
  // 1903-03-01 minus a day falls on 28 February.
  const PVDateTimeValue back = reached(2, u"-P1D");
  EXPECT_EQ(back.year, 1903);
  EXPECT_EQ(back.month, 2);
  EXPECT_EQ(back.day, 28);
  // A negative fraction borrows a second.
  const PVDateTimeValue borrowed = reached(3, u"-PT0.25S");
  // The instant is a midnight on the first of a month, so taking 0.25 s away leaves 59.75 s and
  // the borrow runs up to the day, here the 30th of the month before.
  EXPECT_EQ(borrowed.day, 30);
  EXPECT_EQ(borrowed.second, 59);
  EXPECT_EQ(borrowed.fraction, PVDvFraction("75", false));
}

// Folds the order at one instant into the result so far. Opposite directions give 2, and an
// undecided 2 stays 2. Equal beside a direction gives that direction, or 2 when strict.
TEST(DvDateTimeOrder, CombineOrder) {
  struct Case {
    int previous, next;
    bool strict;
    int expected;
  };
  const Case cases[] = {{0, 2, false, 2}, {1, 1, true, 1}, {0, 1, true, 2}, {0, 1, false, 1},
                        {1, -1, false, 2}, {1, 0, false, 1}, {-1, 0, true, 2}};
  for (const Case& c : cases) EXPECT_EQ(PVDurationValidator::CombineOrder(c.previous, c.next, c.strict), c.expected);
}

}  // namespace
