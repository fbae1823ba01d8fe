/*
 * Tests the typed values that validators compare against facets: integers and decimals ordered by
 * their digits, floats ordered as doubles, and strings compared as text. A value is checked
 * against a lexical pattern when it is built or assigned, and a mismatch raises a FormatException
 * that carries the text and the type's label. The small helper functions pair each kind with its
 * pattern and label, and Order() checks that the six comparisons agree with one another.
 */
#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"
#include "DatatypeValidatorLib/pvdvvalue.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include "base/core/pvmessages.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

PVDvIntegerValue Integer(const char16_t* text) { return {text, gDvPatternInteger, PVDvString(u"integer")}; }
PVDvDecimalValue Decimal(const char16_t* text) { return {text, gDvPatternDecimal, PVDvString(u"decimal")}; }
PVDvDoubleValue Float(const char16_t* text) { return {text, gDvPatternReal, PVDvString(u"float")}; }
PVDvStringValue String(const char16_t* text) { return {text, gDvPatternAny, PVDvString(u"string")}; }

// -1, 0 or 1 from the six comparisons, which must agree.
template <class V>
int Order(const V& a, const V& b) {
  // Equality is inferred when neither Less nor Greater holds. That suits values with a total
  // order; NaN and the plain base value would come out as 0 while Equal says false, so they are
  // tested without this helper.
  const int order = a.Less(b) ? -1 : a.Greater(b) ? 1 : 0;
  EXPECT_EQ(a.Equal(b), order == 0);
  EXPECT_EQ(a.NotEqual(b), order != 0);
  EXPECT_EQ(a.LessOrEqual(b), order <= 0);
  EXPECT_EQ(a.GreaterOrEqual(b), order >= 0);
  return order;
}

// Leading zeros, a plus sign and the sign of zero do not count. The last row lies beyond 64 bits,
// where machine integers could not tell the two values apart.
TEST(DvValue, IntegersCompareByTheirDigits) {
  struct Case {
    const char16_t *a, *b;
    int order;
  } cases[] = {
      {u"007", u"7", 0}, {u"+5", u"5", 0},   {u"-10", u"-9", -1}, {u"10", u"9", 1},
      {u"-0", u"0", 0},  {u"-1", u"+1", -1}, {u"18446744073709551616", u"18446744073709551615", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Order(Integer(c.a), Integer(c.b)), c.order) << std::string(c.a, c.a + 2);
}

TEST(DvValue, DecimalsCompareExactly) {
  struct Case {
    const char16_t *a, *b;
    int order;
  } cases[] = {
      {u"0.1", u"0.10", 0},
      {u"0.1", u"0.10000000000000000001", -1},  // equal as doubles
      {u"1.50", u"1.5", 0},
      {u"-2.5", u"-2.25", -1},
      {u"12345678901234567890.1", u"12345678901234567890", 1},
      {u".5", u"0.5", 0},
      {u"5.", u"5", 0},
      {u"-0.0", u"0", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Order(Decimal(c.a), Decimal(c.b)), c.order) << std::string(c.a, c.a + 3);
  // As strings the same two texts differ, because no numeric reading takes place.
  EXPECT_FALSE(String(u"0.1").Equal(String(u"0.10")));
}

TEST(DvValue, DigitsAreCountedFromTheValue) {
  struct Case {
    const char16_t* text;
    int total, fraction;
  } cases[] = {
      {u"1.50", 2, 1}, {u"-1.5", 2, 1}, {u"12", 2, 0},   {u"0012", 2, 0}, {u"-12.5", 3, 1},
      {u"0.012", 3, 3}, {u"0", 1, 0},   {u"100", 3, 0},  {u"+0.00", 1, 0},
  };
  for (const Case& c : cases) {
    const PVDvDecimalValue v = Decimal(c.text);
    EXPECT_EQ(v.TotalDigits(), c.total) << std::string(c.text, c.text + 4);
    EXPECT_EQ(v.FractionDigits(), c.fraction) << std::string(c.text, c.text + 4);
  }
  // A text kind answers -1, which sets it apart from a number without a fraction; the plain base
  // value answers 0.
  EXPECT_EQ(String(u"1.5").FractionDigits(), -1);
  EXPECT_EQ(PVDvValue().FractionDigits(), 0);
}

TEST(DvValue, FloatsCompareAsDoubles) {
  const PVDvDoubleValue inf = Float(u"INF"), nan = Float(u"NaN"), big = Float(u"1e308");
  EXPECT_TRUE(inf.Greater(big));
  EXPECT_TRUE(Float(u"-INF").Less(big));
  // The list includes NaN itself, which does not equal even its own value.
  for (const PVDvDoubleValue* other : {&inf, &big, &nan}) {
    EXPECT_FALSE(nan.Greater(*other));
    EXPECT_FALSE(nan.Less(*other));
    EXPECT_FALSE(nan.Equal(*other));
    EXPECT_TRUE(nan.NotEqual(*other));
  }
  EXPECT_EQ(Float(u"1e5").Number(), 100000.0);
  EXPECT_EQ(Float(u"+.5E-1").Number(), 0.05);
  // A number too large for a double becomes infinite and one too small becomes zero; neither is
  // refused as a wrong form.
  EXPECT_TRUE(std::isinf(Float(u"1e400").Number()));
  EXPECT_EQ(Float(u"-1e-400").Number(), 0.0);
}

TEST(DvValue, ThePlainValueOrdersNothing) {
  const PVDvValue a, b;
  EXPECT_FALSE(a.Equal(b));
  // Equal and NotEqual are both false here, so one must not be computed as the negation of the
  // other.
  EXPECT_FALSE(a.NotEqual(b));
  EXPECT_FALSE(a.LessOrEqual(b));
}

TEST(DvValue, TextsOfTheWrongFormAreRefused) {
  struct Case {
    const char16_t* text;
    bool decimalForm;
  } cases[] = {
      {u",5", false}, {u",12", false}, {u"1,5", false}, {u"+-1", false}, {u"1.5e", false}, {u"1.2.3", false},
      {u"\u0661\u0662", false}, {u"-.5", true}, {u"12", true},
  };
  for (const Case& c : cases) {
    if (c.decimalForm) {
      EXPECT_NO_THROW(Decimal(c.text));
    } else {
      // The exception keeps the refused text and the label unchanged, so that whoever catches it
      // can word the message. Digits outside ASCII are refused here, although \d in a schema
      // pattern accepts them.
      const auto failure = Thrown<FormatException>([&] { Decimal(c.text); });
      ASSERT_TRUE(failure);
      EXPECT_EQ(Text(failure->GetValue()), c.text);
      EXPECT_EQ(Text(failure->GetLabel()), u"decimal");
    }
  }
  EXPECT_TRUE(Thrown<FormatException>([] { Float(u"1.5e"); }));
  EXPECT_TRUE(Thrown<FormatException>([] { Integer(u",12"); }));
  EXPECT_NO_THROW(Float(u"-INF"));
}

TEST(DvValue, NumbersAreReadTheSameInEveryLocale) {
  // A locale with a decimal comma must not change how a number is read.
  const char* restore = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string behind the returned pointer.
  const std::string saved = restore ? restore : "C";
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    // Skips a locale that the machine does not have; "C" exists everywhere, so at least one round
    // runs. Under a decimal comma a locale-aware reader would stop at the point and read 2.5 as 2.
    if (!std::setlocale(LC_NUMERIC, name)) continue;
    EXPECT_EQ(Decimal(u"2.5").Number(), 2.5) << name;
    EXPECT_EQ(Float(u"-1.25e2").Number(), -125.0) << name;
  }
  // The locale belongs to the whole process, so leaving it changed would affect later tests. The
  // loop uses non-fatal checks so that a mismatch still reaches this line.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DvValue, AssignChecksAgainstItsOwnPattern) {
  // A null text makes a value without content, to be filled by Assign().
  PVDvIntegerValue bound(nullptr, gDvPatternInteger, PVDvString(u"integer"));
  bound.Assign(Integer(u"10"));
  EXPECT_EQ(Text(bound.Text()), u"10");
  EXPECT_EQ(bound.Integer(), 10);
  // A leading zero has no octal meaning here, unlike in PVDvString::ToInt, which reads 010 as 8.
  EXPECT_TRUE(bound.Equal(Integer(u"010")));
  PVDvIntegerValue counts(nullptr, gDvPatternUnsigned, PVDvString(u"positive integer"));
  // The source is a valid integer, but the target's pattern takes no sign, and the target's
  // pattern decides.
  EXPECT_TRUE(Thrown<FormatException>([&] { counts.Assign(Integer(u"-3")); }));
  // The machine integer stops at its largest value instead of wrapping, so it cannot stand in for
  // the digits in a comparison.
  EXPECT_EQ(Integer(u"99999999999999999999").Integer(), INT64_MAX);
}

TEST(DvValue, TextKindsTakeAnyText) {
  // The text does not fit the NCName pattern, yet nothing is thrown: string values do not enforce
  // the pattern they are given.
  EXPECT_NO_THROW((PVDvStringValue(u"1 not a name", gDvPatternNCName, PVDvString(u"ID"))));
  EXPECT_NO_THROW(String(u"two\nlines\r\n"));
  EXPECT_TRUE(Thrown<FormatException>([] { Integer(u"12\n"); }));  // "$" takes no line end
}

}  // namespace
