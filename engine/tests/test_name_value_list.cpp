// Name-value argument lists: insertion order, lookup without case, absent
// texts read as empty.
#include <gtest/gtest.h>

#include "engine/settings/pvnamevaluelist.h"

#include <string>

TEST(NameValueList, LookupIgnoresCaseAndKeepsTheFirstPair) {
  PVFxArgList list;
  EXPECT_EQ(0, pvAppendStringPair(list, u"src", u"a.png"));
  EXPECT_EQ(1, list.Append(u"alt", nullptr));
  EXPECT_EQ(0, list.FindOrAdd(u"SRC", u"b.png"));
  EXPECT_EQ(2, list.Count());
  EXPECT_EQ(std::u16string(u"a.png"), list.ValueOf(u"Src"));
  EXPECT_EQ(nullptr, list.ValueOf(u"alt"));
  EXPECT_EQ(nullptr, list.ValueOf(nullptr));
  EXPECT_EQ(nullptr, list.ValueOf(u"width"));
  EXPECT_EQ(2, list.FindOrAdd(u"width", u"10"));

  PVStringPair* alt = list.ItemAt(1);
  ASSERT_TRUE(alt);
  EXPECT_EQ(std::u16string(), alt->GetValue());
  alt->SetValue(u"logo");
  EXPECT_EQ(std::u16string(u"logo"), list.ValueOf(u"ALT"));
  alt->SetName(nullptr);
  EXPECT_EQ(std::u16string(), alt->GetName());
  EXPECT_EQ(nullptr, list.ItemAt(3));
  EXPECT_EQ(nullptr, list.ItemAt(-1));
}
