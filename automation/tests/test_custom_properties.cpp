// The custom document properties' table: its buckets fix the numbering.
#include "automation/document/pvcustomproperties.h"

#include <gtest/gtest.h>

TEST(CustomProperties, EntriesAreNumberedByBucketAndSettingAgainMovesToTheFront) {
  EXPECT_EQ(PVCustomProperties::BucketOf(u"Title"), 3u);
  EXPECT_EQ(PVCustomProperties::BucketOf(u"Author"), 9u);
  EXPECT_EQ(PVCustomProperties::BucketOf(u"Status"), 16u);
  PVCustomProperties table;
  for (const char16_t* name : {u"Status", u"Author", u"Title"}) table.Set(name, u"x");
  EXPECT_EQ(table.NameAt(1), u"Title");
  EXPECT_EQ(table.NameAt(2), u"Author");
  EXPECT_EQ(table.NameAt(3), u"Status");
  EXPECT_FALSE(table.NameAt(0));
  EXPECT_FALSE(table.NameAt(4));

  // Two names of one bucket: the one set last comes first.
  const std::u16string a = u"a";
  std::u16string other;
  for (char16_t c = u'b'; c <= u'z' && other.empty(); ++c)
    for (char16_t d = u'a'; d <= u'z' && other.empty(); ++d)
      if (PVCustomProperties::BucketOf(std::u16string{c, d}) == PVCustomProperties::BucketOf(a)) other = {c, d};
  ASSERT_FALSE(other.empty());
  PVCustomProperties pair;
  pair.Set(a, u"1");
  pair.Set(other, u"2");
  EXPECT_EQ(pair.NameAt(1), other);
  pair.Set(a, u"3");
  EXPECT_EQ(pair.NameAt(1), a);
  EXPECT_EQ(pair.Count(), 2u);
  EXPECT_EQ(pair.Find(a), u"3");
  pair.Remove(a);
  EXPECT_FALSE(pair.Find(a));
  EXPECT_EQ(pair.Count(), 1u);
  pair.Clear();
  EXPECT_TRUE(pair.IsEmpty());
}
