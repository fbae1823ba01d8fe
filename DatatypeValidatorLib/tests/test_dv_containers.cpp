/*
 * Tests the string list, the tokenizer and the facet table, with most weight on how they treat
 * empty input. Tokens and Names flatten a tokenizer and a table into vectors, so a test can
 * compare a whole result at once.
 */
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "DatatypeValidatorLib/util/pvdvstringlist.h"
#include "DatatypeValidatorLib/util/pvdvtokenizer.h"

#include "dv_test_support.h"

#include <xercesc/util/ArrayIndexOutOfBoundsException.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::u16string> Tokens(const char16_t* text) {
  PVDvStringTokenizer tokenizer{PVDvString(text)};
  // Position is tested before a token is taken and is not yet negative for an empty text, so that
  // still yields one empty token.
  std::vector<std::u16string> tokens;
  while (tokenizer.Position() >= 0) tokens.push_back(Text(tokenizer.NextToken()));
  return tokens;
}

std::vector<std::u16string> Names(const PVDvFacetTable& table) {
  std::vector<std::u16string> names;
  for (int i = 0; i < table.Names().Count(); ++i) names.push_back(Text(table.Names().Slot(i)));
  return names;
}

TEST(DvStringList, AFreshListHoldsOneEmptySlot) {
  PVDvStringList list(0);
  EXPECT_EQ(list.SlotCount(), 1);
  EXPECT_EQ(list.Find(u""), 0);
  // The empty string is already found in slot 0, so adding it changes nothing: Count stays 0
  // although SlotCount is 1.
  list.AddUnique(PVDvString(u""));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.HasSlots());
}

TEST(DvStringList, AddsUniqueJoinsAndRemoves) {
  PVDvStringList list;
  for (const char16_t* s : {u"a", u"b", u"a"}) list.AddUnique(PVDvString(s));
  EXPECT_EQ(list.Count(), 2);
  // Join puts no separator between the strings.
  EXPECT_EQ(Text(list.Join()), u"ab");
  EXPECT_EQ(Text(list.AddOrFind(PVDvString(u"b"))), u"b");
  EXPECT_EQ(list.Count(), 2);

  list.AddUnique(PVDvString(u"c"));
  // Removing "b" from a, b, c closes the gap, so "c" moves from slot 2 to slot 1.
  list.Remove(PVDvString(u"b"));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(Text(list.Slot(0)), u"a");
  EXPECT_EQ(Text(list.Slot(1)), u"c");

  PVDvStringList single;
  single.AddUnique(PVDvString(u"x"));
  single.Remove(PVDvString(u"x"));
  EXPECT_EQ(single.Count(), 0);
  // Removing the last string leaves one empty slot, the same state as a fresh list.
  EXPECT_EQ(single.SlotCount(), 1);
  EXPECT_EQ(Text(single.Slot(0)), u"");
}

TEST(DvStringList, NextPastTheLastSlotIsOutOfBounds) {
  PVDvStringList list;
  list.AddUnique(PVDvString(u"a"));
  EXPECT_EQ(Text(list.Next()), u"a");
  EXPECT_THROW(list.Next(), xercesc::ArrayIndexOutOfBoundsException);
  // The failed call must leave the cursor at 1, just past the only slot.
  EXPECT_EQ(list.Cursor(), 1);
}

TEST(DvTokenizer, SplitsAtRunsOfXmlSpace) {
  using T = std::vector<std::u16string>;
  EXPECT_EQ(Tokens(u"  "), T{u""});
  EXPECT_EQ(Tokens(u""), T{u""});
  EXPECT_EQ(Tokens(u"a b"), (T{u"a", u"b"}));
  // A trailing space produces a final empty token, while the leading tab in the next case produces
  // none.
  EXPECT_EQ(Tokens(u"a b "), (T{u"a", u"b", u""}));
  EXPECT_EQ(Tokens(u"\ta\r\nb  c"), (T{u"a", u"b", u"c"}));
  EXPECT_EQ(Tokens(u"a\u00A0b"), T{u"a\u00A0b"});  // a no-break space is not XML space
}

TEST(DvFacetTable, KeepsNamesInTheOrderFirstSet) {
  PVDvFacetTable table;
  EXPECT_FALSE(table.HasEntries());
  table.SetFacet(u"pattern", u"a");
  table.SetFacet(u"length", u"1");
  // Setting "pattern" again replaces its value but keeps its place ahead of "length".
  table.SetFacet(u"pattern", u"b");
  EXPECT_EQ(Names(table), (std::vector<std::u16string>{u"pattern", u"length"}));
  EXPECT_EQ(Text(table.GetFacetList(u"pattern").Join()), u"b");
  EXPECT_EQ(table.GetFacetList(u"pattern").Count(), 1);
  EXPECT_TRUE(table.HasEntries());
}

TEST(DvFacetTable, SetFacetValues) {
  PVDvFacetTable table;
  // The repeated "x" is dropped, leaving two values.
  table.SetFacetValues(u"enumeration", {u"x", u"y", u"x"});
  EXPECT_EQ(table.GetFacetList(u"enumeration").Count(), 2);

  table.SetFacetValues(u"minLength", {});  // never set: entered without a list
  EXPECT_TRUE(table.HasFacet(u"minLength"));
  EXPECT_EQ(table.GetFacetList(u"minLength").Count(), 0);

  table.SetFacetValues(u"enumeration", {});  // held: removed
  EXPECT_FALSE(table.HasFacet(u"enumeration"));
  EXPECT_EQ(Names(table), std::vector<std::u16string>{u"minLength"});
  // An absent name gives an empty list rather than a failure.
  EXPECT_EQ(table.GetFacetList(u"absent").Count(), 0);

  PVDvStringList list;
  list.AddUnique(PVDvString(u"q"));
  table.CopyFacetList(u"pattern", list);
  // The table holds a copy, so a string added to the source afterwards does not show up in it.
  list.AddUnique(PVDvString(u"r"));
  EXPECT_EQ(Text(table.GetFacetList(u"pattern").Join()), u"q");
}

}  // namespace
