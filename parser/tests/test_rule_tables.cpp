/*
 * Checks the tables that hold a DTD's elements, attributes and notations, mostly by filling them
 * directly and otherwise by parsing short documents. The tables are global, so the fixture starts
 * the parser and empties them for each of its tests. Attribute definitions share one list, in
 * which each element has an unbroken block, so a new definition can move the indexes of the blocks
 * behind it. The tests without the fixture go through PVEventLog, which runs a whole parse and
 * keeps its messages and its fatal code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/dtd/pvautomaton.h"
#include "parser/instance/pveventlog.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstatemachine.h"

namespace {

class RuleTables : public ::testing::Test {
protected:
  void SetUp() override {
    sgmlInitParser(1);
    // Emptied after the parser has started, so that the indexes the tests expect count from zero.
    clearRuleTables();
  }
  void TearDown() override { sgmlCleanupParser(); }
};

// Blocks stand in the order in which elements got their first definition, not in element order: b
// is given one first and holds 0, so a begins at 1.
TEST_F(RuleTables, InsertedDefinitionShiftsLaterElements) {
  PVInt16 a = addElement(u"a"), b = addElement(u"b");
  PVInt16 b1 = declareAttribute(u"x", b);
  PVInt16 a1 = declareAttribute(u"y", a);
  PVInt16 a2 = declareAttribute(u"z", a);
  EXPECT_EQ(b1, 0);
  EXPECT_EQ(a1, 1);
  EXPECT_EQ(a2, 2);
  EXPECT_EQ(ruleFirstAttribute(b), 0);
  EXPECT_EQ(ruleFirstAttribute(a), 1);
  // The second definition of a name is ignored; the first keeps its index.
  EXPECT_EQ(declareAttribute(u"y", a), -1);
  EXPECT_EQ(std::u16string(ruleAttributeName(ruleFindAttribute(nullptr, u"z", a, nullptr))), u"z");
  // The refused definition must not be counted either.
  EXPECT_EQ(ruleAttributeCount(a), 2);
}

// A name found once is found again where definitions inserted before it
// moved it, where its element took more, and under the other case rule;
// many elements and names looked up in turn each find their own.
TEST_F(RuleTables, AttributeFoundAgainAfterDefinitionsMove) {
  ASSERT_NE(gSGMLDec, nullptr);
  PVInt16 a = addElement(u"a"), b = addElement(u"b");
  declareAttribute(u"w", a);
  declareAttribute(u"x", b);
  declareAttribute(u"HREF", b);
  // The list is now w, x, HREF, which puts HREF at 2.
  EXPECT_EQ(ruleFindAttribute(nullptr, u"HREF", b, nullptr), 2);
  declareAttribute(u"y", a);  // before b's definitions: they move up one
  EXPECT_EQ(ruleFindAttribute(nullptr, u"HREF", b, nullptr), 3);
  const bool folds = gSGMLDec->namecaseGeneral;
  // The same name is asked for under each rule in turn, so an answer kept from one rule must not
  // be given under the other. The flag is global, and its first value is put back below.
  gSGMLDec->namecaseGeneral = false;
  EXPECT_EQ(ruleFindAttribute(nullptr, u"href", b, nullptr), -1);
  gSGMLDec->namecaseGeneral = true;
  EXPECT_EQ(ruleFindAttribute(nullptr, u"href", b, nullptr), 3);
  gSGMLDec->namecaseGeneral = false;
  EXPECT_EQ(ruleFindAttribute(nullptr, u"href", b, nullptr), -1);
  gSGMLDec->namecaseGeneral = folds;
  declareAttribute(u"z", b);
  EXPECT_EQ(ruleFindAttribute(nullptr, u"HREF", b, nullptr), 3);
  // Added at the end of b's block, so the list is w, y, x, HREF, z and nothing before it moves.
  EXPECT_EQ(ruleFindAttribute(nullptr, u"z", b, nullptr), 4);

  std::vector<PVInt16> elements;
  for (int e = 0; e < 40; ++e) {
    // The letters run from "A" through to "h", so some names, such as eA and ea, differ only in
    // case. The lookups below go by element index and are not affected.
    elements.push_back(addElement(u"e" + std::u16string(1, static_cast<char16_t>(u'A' + e))));
    for (int n = 0; n < 12; ++n) declareAttribute(u"n" + std::u16string(1, static_cast<char16_t>(u'a' + n)), elements.back());
  }
  // The second round asks for each name again after all 480 have been looked up.
  for (int round = 0; round < 2; ++round)
    for (std::size_t e = 0; e < elements.size(); ++e)
      for (int n = 0; n < 12; ++n) {
        const std::u16string name = u"n" + std::u16string(1, static_cast<char16_t>(u'a' + n));
        ASSERT_EQ(ruleFindAttribute(nullptr, name.c_str(), elements[e], nullptr), ruleFirstAttribute(elements[e]) + n);
      }
}

TEST_F(RuleTables, GroupOfTwoHundredValuesKeepsTheWideCount) {
  PVInt16 e = addElement(u"e");
  PVInt16 attribute = declareAttribute(u"v", e);
  std::vector<std::u16string> group;
  // The two letters make each value unique: number 199 is "vRh", from 199 % 26 = 17 and 199 / 26 =
  // 7.
  for (int i = 0; i < 200; ++i) group.push_back(u"v" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                                std::u16string(1, static_cast<char16_t>(u'a' + i / 26)));
  setDeclaredValue(kValueNameGroup, attribute, e);
  setValueGroup(group, attribute);
  // For a group of this size the byte count stays 0, so code that needs the size has to read
  // groupCount.
  EXPECT_EQ(gRuleTables.adList[attribute].groupCountByte, 0);
  EXPECT_EQ(gRuleTables.adList[attribute].groupCount, 200);
  EXPECT_TRUE(ruleTokenInGroup(group[199].c_str(), attribute));
  EXPECT_EQ(ruleAttributeForToken(group[150].c_str(), e), attribute);
}

TEST_F(RuleTables, SortedTableFindsTheExactCase) {
  // Capitals sort before small letters, so adding "Title" first leaves the table in order. The
  // flag set below only claims that order and does not sort anything.
  addElement(u"Title");
  addElement(u"title");
  gRuleTables.sortedNames = true;
  EXPECT_EQ(ruleFindElement(nullptr, u"title", -1, false), 1);
  EXPECT_EQ(ruleFindElement(nullptr, u"Title", -1, false), 0);
  // The last argument decides between the two answers for a name that differs only in case.
  EXPECT_EQ(ruleFindElement(nullptr, u"TITLE", -1, true), kRefusedElement);
  EXPECT_EQ(ruleFindElement(nullptr, u"TITLE", -1, false), kNoElement);
}

TEST_F(RuleTables, NotationsDeclaredTwice) {
  EXPECT_EQ(ruleDeclareNotation(u"gif", nullptr, u"gif.exe", true), 0);
  EXPECT_EQ(ruleDeclareNotation(u"gif", nullptr, nullptr, false), 0);  // no identifiers: accepted silently
  EXPECT_TRUE(ruleIsNotationDeclared(u"gif"));
  EXPECT_TRUE(isNotationInternal(0));
  // A first declaration without identifiers enters nothing, so the count stays at the one
  // notation, gif.
  ruleDeclareNotation(u"png", nullptr, nullptr, true);
  EXPECT_FALSE(ruleIsNotationDeclared(u"png"));
  EXPECT_EQ(ruleNotationCount(), 1);
}

TEST(RuleTablesInParse, NotationDeclaredTwiceWithIdentifiersIsFatal79) {
  PVEventLog log;
  EXPECT_FALSE(log.Parse("<!DOCTYPE a [<!NOTATION n SYSTEM \"x\"><!NOTATION n SYSTEM \"y\">]><a/>"));
  EXPECT_EQ(log.FatalCode(), 79);
}

// Fatal in SGML; in XML a validity error after which the parse goes on.
TEST(RuleTablesInParse, ElementDeclaredTwiceIsMessage32) {
  PVEventLog sgml;
  EXPECT_FALSE(sgml.Parse("<!DOCTYPE a [<!ELEMENT a - - ANY><!ELEMENT a - O EMPTY>]><a></a>"));
  EXPECT_EQ(sgml.FatalCode(), 32);
  PVEventLog xml;
  xml.Parse("<!DOCTYPE a [<!ELEMENT a ANY><!ELEMENT a EMPTY>]><a/>");
  EXPECT_EQ(xml.FatalCode(), 105);  // errors were reported, none fatal
  ASSERT_FALSE(xml.Messages().empty());
  // Searching backwards from position 0 can match only at the start, so this tests how the message
  // begins.
  EXPECT_EQ(xml.Messages().front().rfind("32 2 ", 0), 0u) << xml.Messages().front();
}

TEST_F(RuleTables, AllowedElementsNeverOverrunTheList) {
  // One state with 300 transitions.
  gRuleTables.dList.push_back(DListState{0, 1, -1});
  for (PVInt16 i = 0; i < 300; ++i) {
    addElement(u"e" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + std::u16string(1, static_cast<char16_t>(u'a' + i / 26)));
    gRuleTables.dTran.push_back(DTranRecord{i, 0});
  }
  // Element -1 closes the state's transitions.
  gRuleTables.dTran.push_back(DTranRecord{-1, 0});
  // Opens an entry on the state stack, which the next line points at the state built by hand.
  gParserCallbacks.import.startElement(kNoElement, nullptr, false, false);
  theStateStack.back().state = 0;
  const ElementId* allowed = allowedElements();
  int count = 0;
  while (allowed[count] != -1) ++count;
  // The closing -1 takes one place of the list, so one fewer than its size can be returned,
  // however many transitions there are.
  EXPECT_EQ(count, kAllowedListSize - 1);
}

// The comment and the two references divide the content into "abc", "def", "x" and "x", and the
// model accepts them all without a repeat sign.
TEST(RuleTablesInParse, PcdataModelTakesAnyNumberOfDataRuns) {
  PVEventLog log;
  ASSERT_TRUE(log.Parse("<!DOCTYPE d [<!ELEMENT d (#PCDATA)><!ENTITY e \"x\">]><d>abc<!--c-->def&e;&e;</d>"))
      << log.Messages().front();
}

}  // namespace
