#include "parser/instance/pvidvalues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(IdValues, AddFindsEqualValuesAndKeepsTheFirstFields) {
  PVIdValues ids;
  const auto [first, added] = ids.Add(u"s1", true, 3);
  EXPECT_TRUE(added);
  std::u16string again = u"s1";  // an equal value from other memory
  const auto [found, addedAgain] = ids.Add(again, false, 7);
  EXPECT_FALSE(addedAgain);
  EXPECT_EQ(found, first);
  EXPECT_TRUE(found->referencedOnly);
  EXPECT_EQ(found->element, 3);
  EXPECT_NE(ids.Add(u"s10", false, 1).first, first);
  EXPECT_TRUE(ids.Add(u"", false, 2).second);   // an empty value is a value too
  EXPECT_FALSE(ids.Add(u"", false, 2).second);
}

TEST(IdValues, ManyShortAndSomeVeryLongValuesStayFindableThroughGrowth) {
  PVIdValues ids;
  std::map<std::u16string, ElementId> expected;
  // Long values: one that fills a block with its length, the longest and
  // shortest lengths of one and of two units (both on blocks of their own),
  // and one far longer than a block.
  const std::size_t longLengths[] = {16383, 0x7FFF, 0x8000, 40000};
  for (int i = 0; i < 50000; ++i) {
    const std::string digits = std::to_string(i);
    std::u16string value = u"id" + std::u16string(digits.begin(), digits.end());
    if (i % 10000 == 5) value += std::u16string(longLengths[i / 10000 % 4] - value.size(), u'x');
    ASSERT_TRUE(ids.Add(value, i % 2 == 0, ElementId(i % 100)).second);
    expected[value] = ElementId(i % 100);
  }
  std::size_t seen = 0;
  ids.ForEach([&](std::u16string_view value, const PVIdValues::Entry& entry) {
    const auto it = expected.find(std::u16string(value));
    ASSERT_NE(it, expected.end());
    EXPECT_EQ(entry.element, it->second);
    ++seen;
  });
  EXPECT_EQ(seen, expected.size());
  for (const auto& [value, element] : expected) {
    const auto [entry, added] = ids.Add(value, false, -1);
    EXPECT_FALSE(added);
    EXPECT_EQ(entry->element, element);
  }
  ids.Clear();
  EXPECT_TRUE(ids.Add(u"id1", false, 0).second);
}
