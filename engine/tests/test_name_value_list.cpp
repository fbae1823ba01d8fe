// Name-value argument lists: insertion order, lookup without case, absent
// texts read as empty.
#include <gtest/gtest.h>

#include "engine/settings/pvnamevaluelist.h"

#include <string>

// Builds small lists by hand and checks the indexes, counts and texts that come back. Each test
// starts from an empty list, so an expected index follows from the calls above it.
TEST(NameValueList, LookupIgnoresCaseAndKeepsTheFirstPair) {
  PVFxVariables list;
  EXPECT_EQ(0, pvAppendStringPair(list, u"src", u"a.png"));
  EXPECT_EQ(1, list.Append(u"alt", nullptr));
  // SRC meets the src pair at index 0, so that index comes back and a.png stays. The later Define
  // of width finds no such name, appends the pair and returns its new index, 2.
  EXPECT_EQ(0, list.Define(u"SRC", u"b.png"));
  EXPECT_EQ(2, list.Count());
  EXPECT_EQ(std::u16string(u"a.png"), list.Lookup(u"Src"));
  EXPECT_EQ(std::u16string(), list.Lookup(u"alt"));  // present without a value
  EXPECT_EQ(nullptr, list.Lookup(nullptr));
  EXPECT_EQ(nullptr, list.Lookup(u"width"));
  EXPECT_EQ(2, list.Define(u"width", u"10"));

  PVStringPair* alt = list.ItemAt(1);
  ASSERT_TRUE(alt);
  EXPECT_EQ(std::u16string(), alt->GetValue());
  alt->SetValue(u"logo");
  EXPECT_EQ(std::u16string(u"logo"), list.Lookup(u"ALT"));
  alt->SetName(nullptr);
  EXPECT_EQ(std::u16string(), alt->GetName());
  EXPECT_EQ(nullptr, list.ItemAt(3));
  EXPECT_EQ(nullptr, list.ItemAt(-1));
}

TEST(NameValueList, SetAndCopyFromChangeTheFirstPairOrAppend) {
  PVFxVariables list;
  list.Append(u"WDDIR", u"/a");
  list.Append(u"wddir", u"/b");
  list.Set(u"WdDir", u"/c");
  list.Set(u"DOCDIR", nullptr);
  EXPECT_EQ(std::u16string(u"/c"), list.Lookup(u"WDDIR"));
  EXPECT_EQ(std::u16string(u"/b"), list.ItemAt(1)->GetValue());
  EXPECT_EQ(std::u16string(), list.Lookup(u"DOCDIR"));

  PVFxVariables other;
  other.Append(u"docdir", u"/d");
  other.Append(u"CMDSRC", u"m.cmd");
  list.CopyFrom(other);
  // docdir has just given the DOCDIR pair its /d and CMDSRC was appended, which makes four pairs.
  // Copying the list onto itself must add none.
  list.CopyFrom(list);
  EXPECT_EQ(4, list.Count());
  EXPECT_EQ(std::u16string(u"/d"), list.Lookup(u"DocDir"));
  EXPECT_EQ(std::u16string(u"m.cmd"), list.Lookup(u"cmdsrc"));
  list.Clear();
  EXPECT_EQ(0, list.Count());
  EXPECT_EQ(nullptr, list.Lookup(u"WDDIR"));
}
