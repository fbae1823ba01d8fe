/*
 * Exercises the table of numbered error texts, the way arguments are filled into them, and the
 * lifetime of the shared catalogue behind them. The catalogue hangs on a global count of live
 * validators, so the lifetime test insists on a count of zero at its start, while the fixture's
 * tests hold one validator throughout. Lookups go either through the catalogue, which throws on a
 * bad code, or through the validator's static function, which returns null instead.
 */
#include "DatatypeValidatorLib/pvdatatypeerrors.h"
#include "DatatypeValidatorLib/pvdatatypemessages.h"
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include "base/core/pvmessages.h"
#include "dv_test_support.h"

#include <gtest/gtest.h>

namespace {


// The catalogue lives while a validator does.
class DvMessages : public ::testing::Test {
protected:
  PVDvStringValidator keepsTheCatalogue;
};

TEST(DvMessageCatalogue, LivesWhileAValidatorLives) {
  ASSERT_EQ(gDvValidatorCount, 0);
  auto* first = new PVDvStringValidator;
  auto* second = new PVDvIntegerValidator;
  PVDatatypeMessages* catalogue = PVDatatypeMessages::Get();
  EXPECT_EQ(gDvMessages, catalogue);
  EXPECT_EQ(PVDatatypeMessages::Get(), catalogue);
  delete first;
  // One of two validators is gone and the catalogue stays; only the last deletion clears the
  // global pointer.
  EXPECT_EQ(gDvMessages, catalogue);
  delete second;
  EXPECT_EQ(gDvMessages, nullptr);

  PVDvStringValidator third;
  EXPECT_NE(PVDatatypeMessages::Get(), nullptr);  // built afresh
  EXPECT_EQ(std::u16string(PVDatatypeMessages::Get()->FormatMessage(OutOfBounds, u"7")),
            u"The value '7' lies outside the bounds of the type.");
}

TEST(DvMessageCatalogue, PairsAreLoadedOnce) {
  const PVDvMessagePair* pairs = initDatatypeMessages();
  EXPECT_EQ(initDatatypeMessages(), pairs);
  int count = 0;
  // The table ends at a null key. Position n must hold the text of message kDvFirstErrorMessage +
  // n, so a pair moved or inserted in the middle breaks this check.
  for (const PVDvMessagePair* pair = pairs; pair->key; ++pair, ++count)
    EXPECT_EQ(Text(pair->text), Message(PVUInt16(kDvFirstErrorMessage + count))) << count;
  EXPECT_EQ(count, 27);
  EXPECT_EQ(std::u16string(gDvErrorCodeNames[fractionDigitsLargerThantotalDigits]),
            u"fractionDigitsLargerThantotalDigits");
}

TEST_F(DvMessages, CodesOutsideTheTableThrowTheBadMajorCodeText) {
  // With 27 pairs the valid codes run from 0 to 26; these two lie just past either end.
  for (int code : {27, -1}) {
    const auto failure =
        Thrown<DatatypeException>([&] { PVDatatypeMessages::Get()->FormatMessage(code, u"x"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(Text(failure->GetMessage()), Message(31201));
    EXPECT_EQ(PVDatatypeValidator::GetErrorMessage(code, u"x"), nullptr);
  }
}

TEST_F(DvMessages, AMissingArgumentGivesTheUnformattedText) {
  // 31219 has two inserts; the second argument is the one tested.
  const std::u16string text(PVDatatypeValidator::GetErrorMessage(DoesNotMatchPattern, u"v"));
  // The fallback is a lead-in message, a space and the raw template with its inserts still
  // unfilled.
  EXPECT_EQ(text, Message(31202) + u" " + Message(31219));
  EXPECT_EQ(std::u16string(PVDatatypeValidator::GetErrorMessage(DoesNotMatchPattern, u"v", u"[a-z]")),
            u"The value 'v' does not match the pattern '[a-z]'.");
  // No insert: no argument is needed.
  EXPECT_EQ(std::u16string(PVDatatypeValidator::GetErrorMessage(ListLengthNotEqual)), Message(31227));
}

TEST(DvSubstitute, FillsEveryInsertAndReadsNoFormat) {
  struct Case {
    const char16_t* text;
    std::initializer_list<const PVWChar*> args;
    const char16_t* result;
  } cases[] = {
      {u"%s opens", {nullptr}, u" opens"},          // null fills in as nothing
      {u"%s and %s", {u"a"}, u"a and "},            // a missing argument too
      {u"100%d %x %%s", {u"q"}, u"100%d %x %q"},     // nothing but %s is read
      {u"no inserts", {u"a"}, u"no inserts"},
      {u"%s%s", {u"a", u"b"}, u"ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(pvDvSubstitute(PVDvString(c.text), c.args)), c.result) << std::string(c.result, c.result + 3);
}

TEST_F(DvMessages, ALongResultIsCut) {
  const std::u16string value(2000, u'x');
  // The value alone exceeds the limit, so the text is cut at 1023 characters rather than refused.
  EXPECT_EQ(std::u16string(PVDatatypeValidator::GetErrorMessage(OutOfBounds, value.c_str())).size(), 1023u);
}

}  // namespace
