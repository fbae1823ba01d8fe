/*
 * Drives sgmlCheckAttrValue with pairs of declared type and value and compares the position it
 * reports for the first bad character. A null result means the value passes; any other result
 * carries an offset and a message. The calls run inside a PVAttrValueCheckScope, which sets up the
 * parser state they need and takes it down again at the end of its block.
 */
#include "parser/instance/pvattrvaluecheck.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/dtd/pvruletables.h"
#include "parser/input/pvparserstate.h"

namespace {

struct ValueCase {
  PVInt32 declaredValue;
  std::u16string value;
  PVInt32 badPosition;  // -1 when the value passes
};

}  // namespace

// Positions count from the start of the value as passed, with leading separators included. In "
// 9" the 9 cannot begin a name, so the answer is 2, and in "1 22 3x" the x stands at 6.
TEST(AttrValueCheck, ChecksEachTypeByItsTokenClass) {
  const ValueCase cases[] = {
      {kValueCdata, u"<&> any \"text\"", -1},
      {kValueNmtoken, u"1st", -1},
      {kValueNmtoken, u"a b", 1},          // one token only: the space is not a name character
      {kValueNmtoken, u" ab\t", -1},       // separators around the token are dropped
      {kValueId, u"  9", 2},
      {kValueNmtokens, u"1st  2nd\t3rd", -1},
      {kValueNmtokens, u"ok ba&d", 5},     // the offset is in the whole value
      {kValueNameGroup, u"9", -1},
      {kValueName, u"a9", -1},
      {kValueName, u"9a", 0},
      {kValueNames, u"a b 9c", 4},
      {kValueId, u"x-1", -1},
      {kValueId, u"-x", 0},
      {kValueIdrefs, u"a\nb", -1},
      {kValueEntity, u"pic.1", -1},
      {kValueNotation, u"gif", -1},
      {kValueNumber, u"042", -1},
      {kValueNumber, u"4a", 1},
      {kValueNumbers, u"1 22 3x", 6},
      {kValueNutoken, u"4a", -1},
      {kValueNutoken, u"a4", 0},
      {kValueNutokens, u"1a 2b c", 6},
      {16, u"<not checked>", -1},
      {-1, u"<not checked>", -1},
  };
  PVAttrValueCheckScope scope;
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.value.begin(), c.value.end()) + " as type " + std::to_string(c.declaredValue));
    const TokenCheckResult* result = sgmlCheckAttrValue(c.value.c_str(), c.declaredValue, 0, u"role");
    if (c.badPosition < 0) {
      EXPECT_EQ(result, nullptr);
    } else {
      // The assertion ends the test on null, before the lines below read through the pointer.
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(result->position, c.badPosition);
      EXPECT_FALSE(result->message.empty());
    }
  }
}

TEST(AttrValueCheck, TheMessageNamesTheCharacterAndTheScopeLeavesNoParseSetUp) {
  {
    PVAttrValueCheckScope scope;
    EXPECT_TRUE(gParserActive);
    const TokenCheckResult* result = sgmlCheckAttrValue(u"ab%c", kValueNmtoken, 0, u"role");
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result->message.find(u'%'), std::u16string::npos);
    EXPECT_NE(result->message.find(u"name token"), std::u16string::npos);
    // An empty list passes, as there is no token in it to refuse.
    EXPECT_EQ(sgmlCheckAttrValue(u"", kValueNmtokens, 0, u"role"), nullptr);
  }
  // The inner block has closed here, so the scope's destructor has already run.
  EXPECT_FALSE(gParserActive);
}
