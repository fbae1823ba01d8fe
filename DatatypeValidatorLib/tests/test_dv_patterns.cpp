/*
 * Checks the path from an XML Schema pattern to a match: the schema text is translated into the
 * engine's syntax, compiled, and run against whole values. Compile() feeds most of the tests,
 * while the translation and the code point arithmetic are also tested directly. A pattern that
 * cannot be translated fails at compile time with a facet error. A match the engine abandons fails
 * later, when a value is tested, with a different exception.
 */
#include "DatatypeValidatorLib/regex/pvdvcodepointset.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/regex/pvdvschemaregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include "dv_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The texts passed together count as the patterns of one derivation step, so a value needs to
// match just one of them.
std::shared_ptr<const PVDvRegex> Compile(std::initializer_list<const char16_t*> texts) {
  std::vector<PVDvStringRef> patterns;
  for (const char16_t* t : texts) patterns.emplace_back(t);
  return PVDvRegex::FromSchemaPatterns(patterns);
}

struct PatternCase {
  const char16_t* pattern;
  const char16_t* value;
  bool matches;
};

// Matched as XML Schema's Recommendation says, always against the whole value.
const PatternCase kPatternCases[] = {
    {u"\\i\\c*", u"_a1.b-c", true},
    {u"\\i\\c*", u"\u00E9t\u00E9", true},        // non-ASCII letters
    {u"\\i\\c*", u"1abc", false},
    {u"\\i\\c*", u"a:b", true},
    {u"\\I", u"1", true},
    {u"\\C", u"a", false},
    {u"\\d+", u"\u0661\u0662\u0663", true},      // Arabic-Indic digits are digits
    {u"\\d", u"a", false},
    {u"\\w+", u"\u00DFx\u4E2D1", true},
    {u"\\w", u"!", false},
    {u"\\w", u" ", false},
    {u"\\W", u"-", true},
    {u"\\s\\S", u"\tx", true},
    {u"\\p{Lu}+", u"AB\u00C9", true},
    {u"\\p{Lu}", u"a", false},
    {u"\\P{Lu}", u"a", true},
    {u"\\p{L}\\p{N}", u"x9", true},
    {u"\\p{IsBasicLatin}+", u"abc~", true},
    {u"\\p{IsBasicLatin}", u"\u00E9", false},
    {u"\\p{IsGreek}", u"\u03B1", true},
    {u"[a-z-[aeiou]]+", u"bcd", true},
    {u"[a-z-[aeiou]]", u"e", false},
    {u"[\\p{L}-[\\p{Lu}]]", u"a", true},
    {u"[\\p{L}-[\\p{Lu}]]", u"A", false},
    {u"[^a-c]", u"d", true},
    {u"[^a-c]", u"b", false},
    {u"[-a]", u"-", true},
    {u"[a-]", u"-", true},
    {u"[+\\-]?\\d", u"-5", true},
    {u"^a$", u"^a$", true},                      // "^" and "$" are ordinary characters
    {u"^a$", u"a", false},
    {u".", u"\n", false},
    {u".", u"\r", false},
    {u".", u"x", true},
    {u".", u"\U0001F600", true},                 // one character, two code units
    {u"\U0001D400", u"\U0001D400", true},
    {u"[\U00010000-\U0010FFFF]", u"\U0001F600", true},
    {u"[\U00010000-\U0010FFFF]", u"a", false},
    {u"", u"", true},
    {u"", u"a", false},
    {u"a|b", u"b", true},
    {u"ab|cd", u"abcd", false},
    {u"(ab)+", u"abab", true},
    {u"a{2,3}", u"aaa", true},
    {u"a{2,3}", u"aaaa", false},
    {u"a{2}", u"aa", true},
    {u"a{2,}", u"aaaaa", true},
    {u"\\.\\*\\?\\(\\)\\{\\}\\[\\]\\|\\\\\\^\\-\\+", u".*?(){}[]|\\^-+", true},
    {u"\\n\\t", u"\n\t", true},
    {u"a\\d", u"a\\d", false},
    {u"x*", u"x\ny", false},                      // no match by searching
};

TEST(DvSchemaPattern, MatchesAsTheRecommendationSays) {
  for (const PatternCase& c : kPatternCases) {
    const std::u16string pattern = c.pattern;
    // The label takes only the first code unit of the value; for an empty value that is its
    // terminator.
    EXPECT_EQ(Compile({c.pattern})->Matches(c.value), c.matches)
        << std::string(pattern.begin(), pattern.end()) << " against " << std::string(c.value, c.value + 1);
  }
}

TEST(DvSchemaPattern, WhatCannotBeTranslatedIsAFacetError) {
  // Among these are unbalanced brackets, repeats with nothing to repeat or with reversed bounds,
  // escapes that other regex dialects know but schema patterns do not, unknown categories and
  // blocks, and a lone surrogate.
  for (const char16_t* bad :
       {u"(", u"a)", u"[a", u"a]", u"*a", u"a**", u"a{3,2}", u"a{,2}", u"\\b", u"\\1", u"\\p{Xx}", u"\\p{IsNoSuchBlock}",
        u"[]", u"[z-a]", u"[a-c-e]", u"{", u"a{x}", u"\\$", u"[a-\\d]", u"\xD800", u"\\p{Lu"}) {
    const auto failure = Thrown<InvalidDatatypeFacetException>([&] { Compile({bad}); });
    ASSERT_TRUE(failure) << std::string(bad, bad + 1);
    // The message has to quote the offending pattern, so that a schema's author can find it.
    EXPECT_NE(Text(failure->GetMessage()).find(bad), std::u16string::npos);
  }
}

TEST(DvSchemaPattern, SeveralTextsOfOneStepAreAlternatives) {
  const auto pattern = Compile({u"[0-9]+", u"x|y"});
  for (const char16_t* value : {u"12", u"x", u"y"}) EXPECT_TRUE(pattern->Matches(value));
  // Joined without a separator the two texts would read [0-9]+x|y, which accepts 12x; refusing it
  // shows that each text is kept as a group of its own.
  for (const char16_t* value : {u"12x", u"[0-9]+x|y", u""}) EXPECT_FALSE(pattern->Matches(value));
}

TEST(DvSchemaPattern, NestedRepeatsAnswer) {
  // Twelve characters keep the backtracking of the nested repeat small enough for a definite
  // answer. The same pattern with forty is given up in the complexity test further down.
  const std::u16string many(12, u'a');
  EXPECT_FALSE(Compile({u"(a*)*b"})->Matches(many));
  EXPECT_TRUE(Compile({u"(a*)*"})->Matches(many));
}

TEST(DvSchemaPattern, TheTranslationIsPlainAscii) {
  const auto translated = pvDvTranslateSchemaRegex(u"\u00E9$^");
  ASSERT_TRUE(translated);
  // The dollar sign and the caret come out as code points because the engine would otherwise read
  // them as anchors, whereas a schema pattern means the characters themselves.
  EXPECT_EQ(*translated, "\\x{E9}\\x{24}\\x{5E}");
}

TEST(DvCodePointSet, Arithmetic) {
  PVDvCodePointSet set;
  set.Add(U'd', U'f');
  set.Add(U'a', U'c');  // touches: merged
  set.Add(U'x', U'z');
  // The range a-c was added after d-f and ends right before it, so both become a-f; with x-z that
  // leaves two ranges.
  ASSERT_EQ(set.Ranges().size(), 2u);
  EXPECT_EQ(set.Ranges()[0], PVDvCodePointSet::Range(U'a', U'f'));
  const PVDvCodePointSet less = set.Minus(PVDvCodePointSet::Of(U'c', U'y'));
  // Taking c-y away cuts the tail off a-f and all but the last character off x-z.
  EXPECT_EQ(less.Ranges(), (std::vector<PVDvCodePointSet::Range>{{U'a', U'b'}, {U'z', U'z'}}));
  const PVDvCodePointSet complement = set.Complement();
  // The complement is taken over the full code point range, 0 to 0x10FFFF, and both ends belong to
  // it here because the set holds neither.
  EXPECT_TRUE(complement.Contains(0));
  EXPECT_FALSE(complement.Contains(U'b'));
  EXPECT_TRUE(complement.Contains(0x10FFFF));
  // Complementing twice must restore the same list of ranges, which holds only if ranges are kept
  // sorted and merged.
  EXPECT_EQ(complement.Complement().Ranges(), set.Ranges());
}

}  // namespace

namespace {

// A pattern that backtracks without end on a long value: the engine gives up
// within its bound and the value is reported as not checked, neither valid
// nor invalid.
TEST(DvPatternComplexity, AnAbandonedMatchLeavesTheValueNotChecked) {
  const auto pattern = Compile({u"(a*)*b"});
  const std::u16string value(40, u'a');
  // The nested repeat can split forty letters in a huge number of ways, and each fails for want of
  // a b. Returning false here would pass the value off as invalid.
  const auto failure = Thrown<ValueNotCheckedException>([&] { pattern->Matches(value); });
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(Text(failure->GetMessage()), Message(31090));
  // The compiled pattern stays usable after an abandoned match.
  EXPECT_TRUE(pattern->Matches(u"aaab"));
}

}  // namespace
