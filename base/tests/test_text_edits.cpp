/*
 * Checks two text edits by value: replacing every occurrence of a substring, and adding a closing
 * character to a text that lacks it.
 */
#include "base/memory/pvtextedits.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEdits, ReplaceAllScansLeftToRightAndNeverRescansWhatItPutIn) {
  struct Case {
    std::u16string_view text, find, replacement, expected;
  } const cases[] = {
      {u"a%ID%b%ID%", u"%ID%", u"7", u"a7b7"},
      {u"%Text%", u"%Text%", u"x%Text%y", u"x%Text%y"},  // not expanded again
      {u"aaa", u"aa", u"b", u"ba"},                       // left to right, no overlap
      {u"Case", u"case", u"x", u"Case"},                  // with case
      {u"abc", u"", u"x", u"abc"},                        // an empty find changes nothing
      {u"", u"a", u"b", u""},
  };
  // A failing row is named only by the length of its input.
  for (const Case& c : cases) EXPECT_EQ(pvReplaceAll(c.text, c.find, c.replacement), c.expected) << c.text.size();
}

TEST(TextEdits, EnsureTrailingCharAppendsOnlyWhenMissing) {
  EXPECT_EQ(pvEnsureTrailingChar(u"/a", u'/'), u"/a/");
  EXPECT_EQ(pvEnsureTrailingChar(u"/a/", u'/'), u"/a/");
  // Empty text has no last character to compare, so the slash is added.
  EXPECT_EQ(pvEnsureTrailingChar(u"", u'/'), u"/");
}

}  // namespace
