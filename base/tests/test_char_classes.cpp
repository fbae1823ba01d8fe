#include "base/encoding/pvcharclasses.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// About 140 KB: one instance for the whole file.
const PVCharClasses& classes() {
  static const auto instance = std::make_unique<PVCharClasses>();
  return *instance;
}

// The runs of word characters in a text, in order.
std::vector<std::string> wordsOf(const std::u16string& text) {
  std::vector<std::string> words;
  std::u16string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && classes().IsWordChar(text.c_str(), text.c_str() + i)) {
      word += text[i];
    } else if (!word.empty()) {
      words.push_back(pvToUtf8(word));
      word.clear();
    }
  }
  return words;
}

using Words = std::vector<std::string>;

}  // namespace

TEST(CharClasses, BuildsFiveRules) { EXPECT_EQ(classes().RuleCount(), 4); }

TEST(CharClasses, WordRunsKeepNumbersAndApostrophesTogether) {
  struct Case {
    std::u16string text;
    Words words;
  } cases[] = {
      {u"it's 1,000.5 km", {"it's", "1,000.5", "km"}},
      // A comma or full stop that ends a number before the sentence goes on is no word character.
      {u"sold 1,000, then 2.", {"sold", "1,000", "then", "2"}},
      {u"a,b 1,a", {"a", "b", "1", "a"}},  // the comma needs digits on both sides
      {u"'tis rock'n'roll'", {"tis", "rock'n'roll"}},
      {u"well - known", {"well", "-", "known"}},  // a hyphen alone is a word
      {u"$5 ¢ 20% £ ¥", {"$5", "¢", "20%", "£", "¥"}},
      {u".5 x.y", {".5", "x", "y"}},  // a decimal point needs only a digit after it
      {u"café Straße Þorn þ", {"café", "Stra", "e", "orn"}},  // ß and the thorns are not letters
  };
  for (const Case& c : cases) EXPECT_EQ(wordsOf(c.text), c.words) << pvToUtf8(c.text);
}

TEST(CharClasses, PositionsOutsideTheTextAreNoWordCharacters) {
  const std::u16string text = u"ab";
  const PVWChar* s = text.c_str();
  EXPECT_FALSE(classes().IsWordChar(s + 1, s));  // before the start
  EXPECT_FALSE(classes().IsWordChar(s, s + 2));  // the terminator
  EXPECT_FALSE(classes().IsWordChar(nullptr, s));
  EXPECT_FALSE(classes().IsWordStart(s, nullptr));
  // The start bounds the look-behind: from its own start, the comma has no digit before it.
  const std::u16string number = u"1,0";
  EXPECT_TRUE(classes().IsWordChar(number.c_str(), number.c_str() + 1));
  EXPECT_FALSE(classes().IsWordChar(number.c_str() + 1, number.c_str() + 1));
}

TEST(CharClasses, WordStartsAndEnds) {
  const std::u16string text = u"ab, cd";
  const PVWChar* s = text.c_str();
  EXPECT_TRUE(classes().IsWordStart(s, s));
  EXPECT_FALSE(classes().IsWordStart(s, s + 1));
  EXPECT_TRUE(classes().IsWordEnd(s, s + 1));
  EXPECT_FALSE(classes().IsWordEnd(s, s + 2));
  EXPECT_TRUE(classes().IsWordStart(s, s + 4));
  EXPECT_TRUE(classes().IsWordEnd(s, s + 5));  // followed by the terminator

  EXPECT_EQ(classes().NextWordStart(s), s + 4);
  EXPECT_EQ(classes().NextWordStart(u"ab"), nullptr);
  EXPECT_EQ(classes().NextWordStart(u""), nullptr);
  EXPECT_EQ(classes().LastWordStart(s), s + 4);
  EXPECT_EQ(classes().LastWordStart(u"  "), nullptr);
  // The last word end before a limit inside the second word is the first word's end.
  EXPECT_EQ(classes().LastWordEnd(s, s + 5), s + 1);
  EXPECT_EQ(classes().LastWordEnd(s, s + 6), s + 5);
  EXPECT_EQ(classes().LastWordEnd(s, s), nullptr);
}

TEST(CharClasses, FindWordBounds) {
  struct Case {
    std::u16string text;
    std::size_t offset, first, end;
  } cases[] = {
      {u"one   two", 4, 3, 6},          // a blank between words gives the run of blanks
      {u"one   two", 7, 6, 9},
      {u"it's 1,000.5 km", 7, 5, 12},
      {u"one", 3, 3, 3},                // at the terminator after a word: an empty run
      {u"ab  ", 4, 2, 4},               // at the terminator after blanks: the blanks
      {std::u16string(u"ab\0cd", 5), 4, 3, 5},  // a placeholder stops the walk back
      {std::u16string(u"ab\0cd", 5), 1, 0, 2},  // and the walk forward
  };
  for (const Case& c : cases) {
    std::size_t first = 99, end = 99;
    ASSERT_TRUE(classes().FindWordBounds(c.text, c.offset, first, end)) << pvToUtf8(c.text);
    EXPECT_EQ(first, c.first) << pvToUtf8(c.text) << " @" << c.offset;
    EXPECT_EQ(end, c.end) << pvToUtf8(c.text) << " @" << c.offset;
  }
  std::size_t first = 99, end = 99;
  EXPECT_FALSE(classes().FindWordBounds(u"ab", 3, first, end));
  EXPECT_EQ(first, 99u);
}

TEST(CharClasses, SpaceAndBreakSets) {
  for (const PVWChar* c : {u" ", u"\t", u"\r", u"\n"}) EXPECT_TRUE(classes().IsSpace(c));
  EXPECT_FALSE(classes().IsTabOrBreak(u" "));
  for (const PVWChar* c : {u"\t", u"\r", u"\n"}) EXPECT_TRUE(classes().IsTabOrBreak(c));
  EXPECT_FALSE(classes().IsSpace(u"\u00a0"));
  EXPECT_FALSE(classes().IsSpace(nullptr));
}

TEST(CharSet, AddingAMemberTwiceCountsItOnce) {
  auto set = std::make_unique<PVCharSet>();
  EXPECT_TRUE(set->IsEmpty());
  set->Add(u"aab\uffff");
  EXPECT_EQ(set->Count(), 3u);
  EXPECT_TRUE(set->Contains(u'\uffff'));
  EXPECT_FALSE(set->Contains(u'c'));
}
