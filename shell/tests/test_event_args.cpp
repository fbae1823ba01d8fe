/*
 * Pins down the name list by itself, then the event arguments that build such a list from an
 * active editor's names. The list cases fix slot growth, where an insert lands and when an equal
 * name is recognised. The event argument cases show that the list and the check data are made on
 * first request and then returned again as the same object.
 */
#include "shell/scripting/pveventargs.h"
#include "shell/scripting/pvnamelist.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::u16string> names(const PVNameList& list) {
  std::vector<std::u16string> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetItem(i).name);
  return out;
}

TEST(NameList, StartsWithTenEmptySlotsAndGrowsByFour) {
  PVNameList list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetSlotCount(), 10u);
  // Ten inserts fill the initial slots. The eleventh forces one growth step, 10 + 4 = 14 slots for
  // 11 names.
  for (int i = 0; i < 11; ++i) list.Insert(-1, u"n", false);
  EXPECT_EQ(list.GetCount(), 11);
  EXPECT_EQ(list.GetSlotCount(), 14u);
}

TEST(NameList, InsertsBelowTheCountAndAppendsForAnyOtherIndex) {
  PVNameList list;
  EXPECT_EQ(list.Insert(-1, u"a", false), 0);
  // Index 5 lies past the count of 1, so the name is appended and the call returns its real
  // position, 1.
  EXPECT_EQ(list.Insert(5, u"c", false), 1);
  // Index 1 is below the count of 2, so the new name takes that place and the old one moves up to
  // 2.
  EXPECT_EQ(list.Insert(1, u"b", false), 1);
  EXPECT_EQ(list.Insert(2, u"c", false), 2);  // no duplicate test without the flag
  EXPECT_EQ(names(list), (std::vector<std::u16string>{u"a", u"b", u"c", u"c"}));
  EXPECT_EQ(list.GetItem(0).value, 0);
}

TEST(NameList, WithTheFlagAnEqualNameGivesItsIndex) {
  PVNameList list;
  list.Insert(-1, u"Para", true);
  list.Insert(-1, u"para", true);  // exact comparison
  // The equal name already at 1 wins over the requested index 0, and the count stays 2.
  EXPECT_EQ(list.Insert(0, u"para", true), 1);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(1).value, 1);
}

TEST(EventArgs, TheTextListIsMadeFromTheActiveEditorsNames) {
  PVEventArgs args;
  EXPECT_EQ(args.GetNameList(true, nullptr), nullptr);  // no active editor
  const PVEditorNames editor{{u"b", u"a", u"b"}, u"chosen"};
  EXPECT_EQ(args.GetNameList(false, &editor), nullptr);
  PVNameList* list = args.GetNameList(true, &editor);
  ASSERT_NE(list, nullptr);
  // The editor's order and its repeated name both survive, so the list is filled without sorting
  // or the duplicate test.
  EXPECT_EQ(names(*list), (std::vector<std::u16string>{u"b", u"a", u"b"}));
  EXPECT_EQ(list->GetText(), u"chosen");
  EXPECT_EQ(args.GetNameList(true, &editor), list);
}

TEST(EventArgs, QualifiedNamesAndCheckData) {
  PVEventArgs args;
  args.SetQualifiedName(u"urn:x", u"p");
  EXPECT_EQ(args.qualifiedName, u"{urn:x}p");
  args.SetQualifiedName(u"", u"p");
  EXPECT_EQ(args.qualifiedName, u"{}p");
  // An empty local name empties the whole result, while an empty namespace above still left its
  // braces.
  args.SetQualifiedName(u"urn:x", u"");
  EXPECT_EQ(args.qualifiedName, u"");
  PVCheckData& data = args.GetCheckData();
  EXPECT_EQ(&args.GetCheckData(), &data);
  EXPECT_EQ(data.elementNumber, -1);
  EXPECT_EQ(data.attributeNumber, -1);
  EXPECT_EQ(data.first, 0);
  EXPECT_EQ(data.automationString, nullptr);
}

}  // namespace
