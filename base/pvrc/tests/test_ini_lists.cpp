// Numbered lists and ";"-separated arrays of configuration variables.
#include "base/pvrc/tests/rctestsupport.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvutf.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// Takes ownership of the value and frees it after copying. Null becomes nullopt, which keeps an
// unset variable apart from an empty one.
std::optional<std::u16string> text(PVWChar* value) {
  const HeapText owned(value);
  if (!owned) return std::nullopt;
  return std::u16string(owned.get());
}

// Copies the items up to the terminating null and then frees the array, so the caller must not use
// it again. A null array gives an empty vector.
std::vector<std::u16string> array(PVWChar** items) {
  std::vector<std::u16string> all;
  for (PVWChar** item = items; item && *item; ++item) all.emplace_back(*item);
  pvFreeIniArray(items);
  return all;
}

class IniListTest : public RcTest {};

TEST_F(IniListTest, NumberedListsEndAtTheFirstMissingOrEmptyItem) {
  // An empty first item ends the list at once but still counts as a list, giving "" and never
  // reaching X. With item 0001 missing there is no list, so the default is used.
  InitWith("ab_0001 = A\nab_0002 = B\nempty_0001 =\nempty_0002 = X\ngap_0002 = Y\n");
  EXPECT_EQ(text(pvGetIniList(u"ab", u"dflt")), u"A;B");
  EXPECT_EQ(text(pvGetIniList(u"empty", u"dflt")), u"");
  EXPECT_EQ(text(pvGetIniList(u"gap", u"dflt")), u"dflt");
  EXPECT_EQ(text(pvGetIniList(u"gap", nullptr)), std::nullopt);
}

TEST_F(IniListTest, SettingAListWritesItsItemsAndAnEmptyOneAfter) {
  InitWith("");
  pvSetIniList(u"l", u"A;B");
  EXPECT_EQ(Get(u"l_0001"), u"A");
  EXPECT_EQ(Get(u"l_0002"), u"B");
  // The empty item marks the end, so items left over from a longer list would not be read.
  EXPECT_EQ(Get(u"l_0003"), u"");
  EXPECT_EQ(text(pvGetIniList(u"l", nullptr)), u"A;B");
  pvSetIniList(u"n", nullptr);
  EXPECT_EQ(Get(u"n_0001"), u"");
}

TEST_F(IniListTest, ArraysKeepEveryItemHoweverLong) {
  // Blanks before an item are dropped, and the empty item between two semicolons is skipped.
  InitWith("paths = one; two;;three\n");
  EXPECT_EQ(array(pvGetIniArray(u"paths", nullptr)), (std::vector<std::u16string>{u"one", u"two", u"three"}));
  EXPECT_EQ(pvGetIniArray(u"unset", nullptr), nullptr);
  EXPECT_EQ(array(pvGetIniArray(u"unset", u"d")), std::vector<std::u16string>{u"d"});
  // Items past 1024 characters in all are kept, not dropped.
  const std::u16string longItem(1500, u'x');
  const PVWChar* items[] = {u"first", longItem.c_str(), u"last", nullptr};
  pvSetIniArray(u"big", items);
  EXPECT_EQ(array(pvGetIniArray(u"big", nullptr)), (std::vector<std::u16string>{u"first", longItem, u"last"}));
}

}  // namespace
