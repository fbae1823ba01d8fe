/*
 * Parses the text forms of dates, times and durations and checks what comes out: the fields of
 * accepted text, the message for refused text, and the text written back. Two tables hold most
 * cases; a row picks its validator through DvMake and then goes through ParseValue or
 * DvValueFailure. The tests after them pin whole messages, the written form, the grammar of
 * durations and the ends of the integer range.
 */
#include "dv_datetime_support.h"

#include <gtest/gtest.h>

namespace {

// A marker of 0 means that the text had no zone; 'Z' means that it had one and that the other
// fields are already shifted to UTC. The fraction holds the digits after the point without
// trailing zeros, so .50 and .5 both give 5 while .05 stays 05.
struct Fields {
  int year, month, day, hour, minute, second;
  const char* fraction;
  int marker;
};

// An offset is subtracted from the fixed fields, and the borrow can change the day: --05--+02:00
// starts as 2000-05-15 00:00 and ends as 2000-05-14 22:00.
struct ValidForm {
  DvKind kind;
  const char16_t* text;
  Fields expected;
};

// Fixed fields: gMonth and gMonthDay take 2000 and day 15, gDay 2000-01, gYear
// January 1, gYearMonth day 15, time 2000-01-15.
const ValidForm kValidForms[] = {
    {DvKind::GMonth, u"--02--", {2000, 2, 15, 0, 0, 0, "", 0}},
    {DvKind::GMonth, u"--02", {2000, 2, 15, 0, 0, 0, "", 0}},
    {DvKind::GMonth, u"--05--Z", {2000, 5, 15, 0, 0, 0, "", 'Z'}},
    {DvKind::GMonth, u"--05--+02:00", {2000, 5, 14, 22, 0, 0, "", 'Z'}},
    {DvKind::GMonth, u"--05+02:00", {2000, 5, 14, 22, 0, 0, "", 'Z'}},
    {DvKind::GMonth, u"--05-05:00", {2000, 5, 15, 5, 0, 0, "", 'Z'}},
    {DvKind::GDay, u"---31", {2000, 1, 31, 0, 0, 0, "", 0}},
    {DvKind::GDay, u"---01Z", {2000, 1, 1, 0, 0, 0, "", 'Z'}},
    {DvKind::GMonthDay, u"--02-29", {2000, 2, 29, 0, 0, 0, "", 0}},
    {DvKind::GMonthDay, u"--12-31-01:00", {2000, 12, 31, 1, 0, 0, "", 'Z'}},
    {DvKind::GYear, u"-0044", {-44, 1, 1, 0, 0, 0, "", 0}},
    {DvKind::GYear, u"7", {7, 1, 1, 0, 0, 0, "", 0}},
    {DvKind::GYear, u"12345", {12345, 1, 1, 0, 0, 0, "", 0}},
    {DvKind::GYear, u"2001Z", {2001, 1, 1, 0, 0, 0, "", 'Z'}},
    {DvKind::GYear, u"-2147483648", {-2147483647 - 1, 1, 1, 0, 0, 0, "", 0}},
    {DvKind::GYearMonth, u"2001-02", {2001, 2, 15, 0, 0, 0, "", 0}},
    {DvKind::GYearMonth, u"12345-02", {12345, 2, 15, 0, 0, 0, "", 0}},
    {DvKind::Date, u"2000-02-29", {2000, 2, 29, 0, 0, 0, "", 0}},
    {DvKind::Date, u"-0044-03-15", {-44, 3, 15, 0, 0, 0, "", 0}},
    {DvKind::Date, u"12345-01-01", {12345, 1, 1, 0, 0, 0, "", 0}},
    {DvKind::Date, u"2001-10-26+14:00", {2001, 10, 25, 10, 0, 0, "", 'Z'}},
    {DvKind::Date, u"2001-10-26-14:00", {2001, 10, 26, 14, 0, 0, "", 'Z'}},
    {DvKind::Time, u"13:20:00", {2000, 1, 15, 13, 20, 0, "", 0}},
    {DvKind::Time, u"13:20:00Z", {2000, 1, 15, 13, 20, 0, "", 'Z'}},
    {DvKind::Time, u"10:20:30.5", {2000, 1, 15, 10, 20, 30, "5", 0}},
    {DvKind::Time, u"10:20:30.50", {2000, 1, 15, 10, 20, 30, "5", 0}},
    {DvKind::Time, u"10:20:30.05", {2000, 1, 15, 10, 20, 30, "05", 0}},
    {DvKind::Time, u"10:20:30.123456789012", {2000, 1, 15, 10, 20, 30, "123456789012", 0}},
    {DvKind::Time, u"10:20:30.999999999999Z", {2000, 1, 15, 10, 20, 30, "999999999999", 'Z'}},
    {DvKind::Time, u"00:30:00+01:00", {2000, 1, 14, 23, 30, 0, "", 'Z'}},
    {DvKind::DateTime, u"2000-12-31T23:30:00-01:00", {2001, 1, 1, 0, 30, 0, "", 'Z'}},
    {DvKind::DateTime, u"2000-03-01T00:30:00+01:00", {2000, 2, 29, 23, 30, 0, "", 'Z'}},
    {DvKind::DateTime, u"2001-10-26T21:32:52.12679", {2001, 10, 26, 21, 32, 52, "12679", 0}},
};

TEST(DvDateTimeLexical, ValidFormsReadTheirFields) {
  for (const ValidForm& form : kValidForms) {
    // Building the string from a range narrows each char16_t to a char, which loses nothing here
    // because the table's texts are ASCII.
    SCOPED_TRACE(std::string(form.text, form.text + std::char_traits<char16_t>::length(form.text)));
    const auto v = DvMake(form.kind);
    const PVDateTimeValue value = v->ParseValue(PVDvString(form.text));
    const Fields& e = form.expected;
    EXPECT_EQ(value.year, e.year);
    EXPECT_EQ(value.month, e.month);
    EXPECT_EQ(value.day, e.day);
    EXPECT_EQ(value.hour, e.hour);
    EXPECT_EQ(value.minute, e.minute);
    EXPECT_EQ(value.second, e.second);
    EXPECT_EQ(value.fraction.Digits(), e.fraction);
    EXPECT_EQ(value.marker, e.marker);
    EXPECT_TRUE(DvAccepts(*v, form.text));
  }
}

// The message is a number that Message turns into text. One number can serve several kinds: month
// 13 gives 31010 for GMonth, GYearMonth and Date alike.
struct InvalidForm {
  DvKind kind;
  const char16_t* text;
  PVUInt16 message;
};

// Several rows sit just past a form accepted above: the offset +14:00 is valid but +14:01 gives
// 31015, and 2147483648 is one more than a 32-bit int holds. A year standing alone may be short,
// as in 7, but 123 is refused once a month follows it.
const InvalidForm kInvalidForms[] = {
    {DvKind::GMonth, u"--13--", 31010},
    {DvKind::GMonth, u"-02--", 31055},
    {DvKind::GMonth, u"--02--x+01:00", 63290},
    {DvKind::GMonth, u"--02x", 63290},
    {DvKind::GMonth, u"--02--Zx", 31001},
    {DvKind::GDay, u"--31", 31027},
    {DvKind::GDay, u"---32", 31011},
    {DvKind::GDay, u"---31xZ", 31027},
    {DvKind::GMonthDay, u"--02-30", 31011},
    {DvKind::GMonthDay, u"--0229", 31056},
    {DvKind::GMonthDay, u"--02-29 Z", 63291},
    {DvKind::GYear, u"0", 31009},
    {DvKind::GYear, u"0000", 31009},
    {DvKind::GYear, u"20x1", 31016},
    {DvKind::GYear, u"2147483648", 31016},
    {DvKind::GYear, u"-", 32010},
    {DvKind::GYearMonth, u"01234-01", 31006},
    {DvKind::GYearMonth, u"123-01", 31005},
    {DvKind::GYearMonth, u"2001", 31004},
    {DvKind::GYearMonth, u"2001-13", 31010},
    {DvKind::GYearMonth, u"2001-01x", 31008},
    {DvKind::Date, u"2001-02-29", 31011},
    {DvKind::Date, u"2001-13-01", 31010},
    {DvKind::Date, u"0000-01-01", 31009},
    {DvKind::Date, u"01234-01-01", 31006},
    {DvKind::Date, u"123-01-01", 31005},
    {DvKind::Date, u"2001-01-01x+01:00", 31008},
    {DvKind::Date, u"2001-01-01+14:01", 31015},
    {DvKind::Date, u"2001-01-01+15:00", 31015},
    {DvKind::Date, u"2001-01-01+01:60", 31013},
    {DvKind::Date, u"2001-0101", 31003},
    {DvKind::Time, u"10:20:30Zx", 31001},
    {DvKind::Time, u"10:20:30+05:3", 31001},
    {DvKind::Time, u"10:20:30+0500", 31001},
    {DvKind::Time, u"10-20:30", 31001},
    {DvKind::Time, u"10:20:30x", 31002},
    {DvKind::Time, u"10:20:30.", 31002},
    {DvKind::Time, u"10:20:30.5x", 32009},
    {DvKind::Time, u"24:00:00", 31012},
    {DvKind::Time, u"10:60:00", 31013},
    {DvKind::Time, u"10:20:60", 31014},
    {DvKind::Time, u"1a:20:30", 32009},
    {DvKind::DateTime, u"2001-10-26", 31004},
    {DvKind::DateTime, u"2001-10-26 21:32:52", 31004},
    {DvKind::DateTime, u"2001-10-261T21:32:52", 31008},
    {DvKind::DateTime, u"2001-10-26T21:32", 31001},
};

TEST(DvDateTimeLexical, InvalidFormsAreRefusedWithTheirMessage) {
  for (const InvalidForm& form : kInvalidForms) {
    SCOPED_TRACE(std::string(form.text, form.text + std::char_traits<char16_t>::length(form.text)));
    const auto v = DvMake(form.kind);
    // Looks for the message inside the failure text instead of comparing the two, since the
    // failure also carries the value and sometimes a detail after the message.
    EXPECT_PRED2(DvContains, DvValueFailure(*v, form.text), Message(form.message));
  }
}

TEST(DvDateTimeLexical, MessagesBeginWithTheValueAsTyped) {
  PVDateValidator date;
  // The trailing 28 is the last day of February 2001, added after the message.
  EXPECT_EQ(DvValueFailure(date, u"2001-02-29"), u"'2001-02-29'" + Message(31011) + u"28");
  // Month 13 and day 45 are both out of range; the month's message is the one expected, so the
  // month has to be checked before the day.
  EXPECT_EQ(DvValueFailure(date, u"2024-13-45"), u"'2024-13-45'" + Message(31010));
  PVGDayValidator day;
  EXPECT_EQ(DvValueFailure(day, u"--31"), u"'--31'" + Message(31027));
  PVDurationValidator duration;
  EXPECT_EQ(DvValueFailure(duration, u"P1Y2"), u"'P1Y2'" + Message(31028));
  PVGMonthValidator month;
  EXPECT_EQ(DvValueFailure(month, u"-02--"), u"-02--" + Message(31055));
  PVTimeValidator time;
  EXPECT_EQ(DvValueFailure(time, u"1a:00:00"), u"'1a:00:00" + Message(32009));
}

// The written form differs from the typed one: numbers lose leading zeros, a fraction loses
// trailing zeros, and a missing fraction is written as 0. Time and dateTime texts end in a space,
// and a negative duration writes the minus in front of each number.
TEST(DvDateTimeLexical, TextForms) {
  struct Case {
    DvKind kind;
    const char16_t* text;
    const char16_t* form;
  };
  const Case cases[] = {
      {DvKind::GMonth, u"--05--Z", u"--5--Z"},
      {DvKind::GDay, u"---07", u"---7"},
      {DvKind::GMonthDay, u"--02-29Z", u"--2-29Z"},
      {DvKind::GYear, u"-0044", u"-44"},
      {DvKind::Time, u"13:20:00Z", u"13:20:0.0Z "},
      {DvKind::Time, u"13:20:00.250", u"13:20:0.25 "},
      {DvKind::DateTime, u"2001-10-26T21:32:52Z", u"2001-10-26T21:32:52.0Z "},
      {DvKind::Duration, u"-P1Y2M3DT10H30M1.5S", u"-P-1--2--3T-10:-30:-1.-5S"},
  };
  for (const Case& c : cases) {
    const auto v = DvMake(c.kind);
    EXPECT_EQ(Text(v->ValueToText(v->ParseValue(PVDvString(c.text)))), c.form);
  }
}

TEST(DvDateTimeLexical, DurationForms) {
  PVDurationValidator duration;
  const PVDateTimeValue positive = duration.ParseValue(PVDvString(u"P1Y2M3DT10H30M"));
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(positive, (PVDateTimeValue{1, 2, 3, 10, 30, 0, {}, 0}));
  const PVDateTimeValue negative = duration.ParseValue(PVDvString(u"-P1Y2M3DT10H30M"));
  EXPECT_EQ(negative, (PVDateTimeValue{-1, -2, -3, -10, -30, 0, {}, '-'}));
  EXPECT_EQ(duration.ParseValue(PVDvString(u"PT1.5S")).fraction, PVDvFraction("5", false));
  EXPECT_EQ(duration.ParseValue(PVDvString(u"PT1.50S")).fraction, PVDvFraction("5", false));
  // Fields stay as typed and are not carried upward: 100 minutes remain 100 and do not become 1
  // hour 40.
  EXPECT_EQ(duration.ParseValue(PVDvString(u"PT100M")).minute, 100);
  EXPECT_EQ(duration.ParseValue(PVDvString(u"P25M")).month, 25);

  // Between them these texts have no field at all, a T with nothing after it, an hour without its
  // T, a missing P, a designator without digits, a point lacking digits on one side, a repeated
  // field and trailing text.
  for (const char16_t* refused : {u"P", u"P1DT", u"P1H", u"1Y", u"-1Y", u"PY", u"PT1.S", u"PT.5S", u"P1Y1Y", u"P1DT1Hx"}) {
    SCOPED_TRACE(std::string(refused, refused + std::char_traits<char16_t>::length(refused)));
    EXPECT_PRED2(DvContains, DvValueFailure(duration, refused), Message(31028));
  }
  // Designators out of order leave their text to the digits of another field.
  EXPECT_PRED2(DvContains, DvValueFailure(duration, u"P1D2Y"), Message(32009));
}

TEST(DvDateTimeLexical, IntegerLimits) {
  PVGYearValidator year;
  // The lowest int is written as a subtraction because 2147483648 does not fit a 32-bit int, so
  // the plain literal would take a wider type.
  EXPECT_EQ(year.ParseValue(PVDvString(u"-2147483648")).year, -2147483647 - 1);
  PVDurationValidator duration;
  EXPECT_EQ(duration.ParseValue(PVDvString(u"P2147483647D")).day, 2147483647);
  // One past the largest int has to be refused, not wrapped to a negative day.
  EXPECT_PRED2(DvContains, DvValueFailure(duration, u"P2147483648D"), Message(32009));
}

}  // namespace
