/*
 * Checks the regular expression engine: which patterns compile, what they match, what the groups
 * capture, and how templates and replacements use those captures. The tests set the syntax
 * options, call Compile, then Search; a search leaves captures behind that Expand uses up. Fixed
 * tables pin down exact positions and error messages, and further tests cover size limits, slices
 * and slow patterns. Towards the end, random patterns are compared with a simple backtracking
 * matcher written here, and others are run under random options.
 */
#include "base/encoding/pvcharclasses.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/regexp/pvregexp.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <random>
#include <string_view>
#include <vector>
#include <string>

namespace {

// The values are bits that a table row can combine. The two slice bits have no field in PVRegExp;
// they are passed as arguments to Search.
enum Option : unsigned {
  kDefault = 0,
  kLiteral = 1,       // fullSyntax and escapeSyntax off
  kEscapesOnly = 2,   // fullSyntax off, escapeSyntax on
  kCaseSensitive = 4,
  kWhitespaceRuns = 8,
  kMultiLine = 16,
  kBackward = 32,
  kSliceStart = 64,   // the text start is not a line start
  kSliceEnd = 128,    // the terminator is not a line end
};

struct MatchCase {
  const char16_t* pattern;
  const char16_t* text;
  unsigned options;
  int start;  // -1: no match
  int end;
};

// Call this before Compile, since the syntax flags decide how the pattern is read. Case is ignored
// unless kCaseSensitive is given, so default rows match "e" against "E". If both syntax bits are
// set, kLiteral wins, as it turns both flags off.
void applyOptions(PVRegExp& rx, unsigned options) {
  rx.fullSyntax = !(options & (kLiteral | kEscapesOnly));
  rx.escapeSyntax = !(options & kLiteral);
  rx.ignoreCase = !(options & kCaseSensitive);
  rx.whitespaceRuns = options & kWhitespaceRuns;
  rx.multiLine = options & kMultiLine;
  rx.backward = options & kBackward;
}

std::string describe(const MatchCase& c) {
  return "pattern \"" + pvToUtf8(c.pattern) + "\" text \"" + pvToUtf8(c.text) + "\" options " +
         std::to_string(c.options);
}

std::u16string str(const PVWChar* text) { return text ? std::u16string(text) : u"(null)"; }

// The captures are offsets, so text must be the one that was last searched.
std::u16string captureOf(const PVRegExp& rx, const std::u16string& text, int group) {
  const PVInt32 s = rx.CaptureStart(group);
  const PVInt32 e = rx.CaptureEnd(group);
  // An unset group has a negative start, which would turn into a huge offset in substr and make it
  // throw.
  if (s < 0 || e < s) return u"(unset)";
  return text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
}

// Expand's answer as a string, freed when it is a new one.
std::u16string expand(PVRegExp& rx, const PVWChar* templateText, bool resolve) {
  const PVWChar* result = rx.Expand(templateText, resolve);
  // The copy has to be made before the result is freed. Expand may hand back templateText itself,
  // often a literal, so the pointers are compared before freeing.
  std::u16string out = str(result);
  if (result != templateText) pvFree(const_cast<PVWChar*>(result));
  return out;
}

}  // namespace

TEST(RegExp, MatchTable) {
  // Positions count from zero and the end is exclusive: the literal "a|b" in "xa|by" is 1..4,
  // while as alternatives it is 1..2. Backward search tries start positions from the end of the
  // text but still matches forwards, so "ab|b" in "abab" finds the "b" at 3..4 before position 2
  // is tried.
  const MatchCase cases[] = {
      // Syntax modes: the vertical bar is literal unless the full syntax is on.
      {u"a|b", u"xa|by", kLiteral, 1, 4},
      {u"a|b", u"xa|by", kDefault, 1, 2},
      {u"a|b", u"xbb", kDefault, 1, 2},
      {u"a(b)", u"ab a(b)", kEscapesOnly, 3, 7},
      {u"a.c", u"abc a.c", kEscapesOnly, 4, 7},
      {u"a*", u"aaa a*", kEscapesOnly, 4, 6},
      {u"x\\a*", u"xaaab", kEscapesOnly, 0, 4},  // an operator after an escape
      {u"^ab", u"ab", kEscapesOnly, 0, 2},
      {u"^ab", u"cab", kEscapesOnly, -1, -1},
      {u"^a.", u"^a.", kLiteral, 0, 3},
      {u"", u"abc", kDefault, 0, 0},
      {u"", u"abc", kLiteral, 0, 0},
      // Repetition: a run before an operator gives up its last character.
      {u"ab*", u"xabbbc", kDefault, 1, 5},
      {u"cab*", u"cababx", kDefault, 0, 3},
      {u"c(ab)*", u"cababx", kDefault, 0, 5},
      {u"c(ab)+", u"cx cab", kDefault, 3, 6},
      {u"colou?r", u"color colour", kDefault, 0, 5},
      {u"a+", u"bbaab", kDefault, 2, 4},
      {u"a*ab", u"aaab", kDefault, 0, 4},  // the star gives characters back
      {u"a.*c", u"abcbc", kDefault, 0, 5},
      {u"a|ab", u"ab", kDefault, 0, 1},  // the first match found, not the longest
      {u"(a|b)c|d", u"xbc", kDefault, 1, 3},
      {u"x(a|)y", u"xy", kDefault, 0, 2},
      {u"a.b", u"a\nb", kDefault, 0, 3},  // the full stop takes line breaks
      {u"\\*\\(", u"a*(", kDefault, 1, 3},
      {u"\\n", u"n\n", kDefault, 0, 1},  // no newline escapes
      // Bracket lists.
      {u"[]a]", u"x]", kDefault, 1, 2},
      {u"[a-]", u"x-", kDefault, 1, 2},
      {u"[-a]", u"x-", kDefault, 1, 2},
      {u"[^]a]", u"]ab", kDefault, 2, 3},
      {u"[a-c]+", u"xxbcad", kDefault, 2, 5},
      {u"[a-ce-g]", u"dfa", kDefault, 1, 2},
      {u"[\\]", u"a\\", kDefault, 1, 2},  // a backslash in brackets is ordinary
      {u"[^a-z]", u"abC1", kCaseSensitive, 2, 3},
      {u"[^a-z]", u"abC1", kDefault, 3, 4},
      // Case folding covers only A-Z and a-z.
      {u"e", u"E", kDefault, 0, 1},
      {u"e", u"\u00C9", kDefault, -1, -1},
      {u"e", u"E", kCaseSensitive, -1, -1},
      {u"^file:[c-z]:", u"FILE:D:/x", kDefault, 0, 7},
      {u"^file:[c-z]:", u"file:b:/x", kDefault, -1, -1},
      {u"^file:[c-z]:", u"x file:c:", kDefault, -1, -1},
      // White-space runs.
      {u"a b", u"a   b", kWhitespaceRuns, 0, 5},
      {u"a b", u"a\t\nb", kWhitespaceRuns, 0, 4},
      {u"a b", u"ab", kWhitespaceRuns, -1, -1},
      {u"a b", u"a   b", kDefault, -1, -1},
      {u"x*a b", u"xa  b", kWhitespaceRuns, 0, 5},  // the must-have literal lets runs differ
      // Lines.
      {u"^a", u"ba", kDefault, -1, -1},
      {u"^a", u"b\na", kDefault, -1, -1},
      {u"^a", u"b\na", kMultiLine, 2, 3},
      {u"^a", u"ab", kSliceStart, -1, -1},
      {u"^a", u"ab", kSliceStart | kMultiLine, -1, -1},
      {u"a$", u"aa", kDefault, 1, 2},
      {u"a$", u"aa", kSliceEnd, -1, -1},
      {u"a$", u"a\rb", kMultiLine, 0, 1},
      {u"b^", u"ab", kDefault, -1, -1},
      {u"$", u"ab", kDefault, 2, 2},
      // Backward search.
      {u"ab", u"abab", kBackward, 2, 4},
      {u"ab*", u"abab", kBackward, 2, 4},
      {u"a", u"abab", kBackward, 2, 3},
      {u"x*", u"ab", kBackward, 2, 2},
      {u"^ab", u"abab", kBackward, 0, 2},
      {u"ba", u"abab", kBackward, 1, 3},
      {u"ab|b", u"abab", kBackward, 3, 4},
  };
  for (const MatchCase& c : cases) {
    PVRegExp rx;
    applyOptions(rx, c.options);
    // A row whose pattern fails to compile ends the test here, with the engine's own message, as
    // its search results would mean nothing.
    ASSERT_NE(rx.Compile(c.pattern), 0) << describe(c) << ": " << pvToUtf8(str(rx.GetErrorText()));
    // No search can return -7, so a value that was not written is noticed. A failed search must
    // set both positions to 0.
    PVInt32 start = -7;
    PVInt32 end = -7;
    // The slice bits are inverted because Search asks whether the start and the end do count as
    // line boundaries.
    const bool found =
        rx.Search(c.text, &start, &end, !(c.options & kSliceStart), !(c.options & kSliceEnd));
    if (c.start < 0) {
      EXPECT_FALSE(found) << describe(c) << " matched " << start << ".." << end;
      EXPECT_EQ(start, 0) << describe(c);
      EXPECT_EQ(end, 0) << describe(c);
    } else {
      EXPECT_TRUE(found) << describe(c);
      EXPECT_EQ(start, c.start) << describe(c);
      EXPECT_EQ(end, c.end) << describe(c);
    }
  }
}

// A failed Compile must leave no program, a message and a position. Error 4883 is the refusal to
// repeat something that can match empty text, as in "(a*)*".
TEST(RegExp, CompileErrors) {
  struct ErrorCase {
    const char16_t* pattern;
    PVUInt16 message;
    PVInt32 position;
  };
  // The position is the index of a character in the pattern. In "a**" it is 2, the second star; in
  // the row with ten groups it is 27, the tenth opening bracket, as each group before it takes
  // three characters.
  const ErrorCase cases[] = {
      {u"a**", 4884, 2},
      {u"a+?", 4884, 2},
      {u"*a", 4888, 0},
      {u"a|?", 4888, 2},
      {u"(a", 4882, 1},
      {u"a)", 4882, 1},
      {u"(a))", 4882, 3},
      {u"[z-a]", 4886, 3},
      {u"[ab", 4887, 0},
      {u"[]", 4887, 0},
      {u"a\\", 4885, 1},
      {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", 4881, 27},
      {u"(a*)*", 4883, 4},
      {u"(a|b?)+", 4883, 6},
      {u"^*", 4883, 1},
  };
  for (const ErrorCase& c : cases) {
    PVRegExp rx;
    EXPECT_EQ(rx.Compile(c.pattern), 0) << pvToUtf8(c.pattern);
    EXPECT_FALSE(rx.HasProgram());
    EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(c.message)) << pvToUtf8(c.pattern);
    EXPECT_EQ(rx.GetErrorPosition(), c.position) << pvToUtf8(c.pattern);
    // Searching without a program fails and replaces the compile error with message 4889, so the
    // checks of the compile error have to come first.
    EXPECT_FALSE(rx.Search(u"abc", nullptr, nullptr));
    EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4889));
  }
  // The same texts are plain literals in the literal modes.
  for (const ErrorCase& c : cases) {
    PVRegExp rx;
    // The flags must be off before Compile. Each pattern is then ordinary text and has to be found
    // in itself.
    rx.fullSyntax = rx.escapeSyntax = false;
    EXPECT_NE(rx.Compile(c.pattern), 0) << pvToUtf8(c.pattern);
    EXPECT_TRUE(rx.Search(c.pattern, nullptr, nullptr));
  }
  PVRegExp rx;
  EXPECT_EQ(rx.Compile(nullptr), 0);
  EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4889));
  // A successful compile clears the error left by the one before: the text is null and the
  // position -1 again.
  EXPECT_EQ(rx.Compile(u"a"), 1);
  EXPECT_EQ(rx.GetErrorText(), nullptr);
  EXPECT_EQ(rx.GetErrorPosition(), -1);
  // A null text fails with the same message, although a program is present this time.
  EXPECT_FALSE(rx.Search(nullptr, nullptr, nullptr));
  EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4889));
}

TEST(RegExp, GroupNumbering) {
  PVRegExp rx;
  // The return value is the next free group number. Numbering starts at 1 unless the second
  // argument says otherwise, so "(x)" from 3 gives 4, and 0 is left to mean failure.
  EXPECT_EQ(rx.Compile(u"abc"), 1);
  EXPECT_EQ(rx.Compile(u"(a)(b)"), 3);
  EXPECT_EQ(rx.Compile(u"(x)", 3), 4);
  EXPECT_EQ(rx.Compile(u"(a)", 9), 10);
  // The second group would be number 10, one more than is allowed, so the start number counts
  // towards the limit.
  EXPECT_EQ(rx.Compile(u"(a)(b)", 9), 0);
  EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4881));
  // Nine groups are the most.
  EXPECT_EQ(rx.Compile(u"(a)(b)(c)(d)(e)(f)(g)(h)(i)"), 10);

  // In "xabd" the repeated group takes "a" and then "b", and keeps the later one. The optional
  // group takes no part in the match and stays unset.
  ASSERT_EQ(rx.Compile(u"(a|b)+(c)?d"), 3);
  const std::u16string text = u"xabd";
  ASSERT_TRUE(rx.Search(text.c_str(), nullptr, nullptr));
  EXPECT_EQ(captureOf(rx, text, 0), u"abd");
  EXPECT_EQ(captureOf(rx, text, 1), u"b");  // the last iteration
  EXPECT_EQ(captureOf(rx, text, 2), u"(unset)");

  // A recompile keeps its own pattern text and forgets the captures.
  const std::u16string pattern = rx.GetPattern();
  // The argument points into the object's own storage, so Compile must not release or overwrite
  // that text before it has read it.
  EXPECT_EQ(rx.Compile(rx.GetPattern()), 3);
  EXPECT_EQ(str(rx.GetPattern()), pattern);
  EXPECT_EQ(rx.CaptureStart(0), -1);
}

TEST(RegExp, ProgramSizeLimit) {
  // Signature, branch, literal node, characters, terminator and end node:
  // 32766 units is the largest program accepted.
  for (const bool literal : {false, true}) {
    PVRegExp rx;
    rx.fullSyntax = rx.escapeSyntax = !literal;
    // With 32755 characters the other parts take 11 units, which makes 32766 and just fits. One
    // more character is too many, in both syntax modes.
    const std::u16string fits(32755, u'a');
    EXPECT_EQ(rx.Compile(fits.c_str()), 1) << literal;
    EXPECT_TRUE(rx.Search((fits + u"b").c_str(), nullptr, nullptr));
    const std::u16string tooBig(32756, u'a');
    EXPECT_EQ(rx.Compile(tooBig.c_str()), 0);
    EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4880));
  }
  PVRegExp rx;
  // This single range has 65535 members, about twice what a program can hold.
  EXPECT_EQ(rx.Compile(u"[\u0001-\uFFFF]"), 0);
  EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4880));
  // A set of many ranges is counted without being expanded first.
  std::u16string many;
  // Written out, these sets would have some 131 million members, so the size must be found by
  // arithmetic on the range ends.
  for (int i = 0; i < 2000; ++i) many += u"[\u0001-\uFFFF]";
  EXPECT_EQ(rx.Compile(many.c_str()), 0);
  EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4880));
}

TEST(RegExp, LongLiteralNeedsWideLinks) {
  const std::u16string literal(300, u'q');
  // This constructor compiles the pattern at once, with the default options, so the program can be
  // checked straight away.
  PVRegExp rx(literal.c_str());
  ASSERT_TRUE(rx.HasProgram());
  const std::u16string text = u"xx" + literal + u"x";
  PVInt32 start = 0;
  PVInt32 end = 0;
  ASSERT_TRUE(rx.Search(text.c_str(), &start, &end));
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 302);
  // The same behind a group and before an alternative: links both ways exceed 255.
  ASSERT_NE(rx.Compile((u"(" + literal + u")*z|y").c_str()), 0);
  // The group is taken twice before the "z", so the match ends at 300 + 300 + 1 = 601.
  ASSERT_TRUE(rx.Search((literal + literal + u"z").c_str(), &start, &end));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 601);
}

TEST(RegExp, SearchFromGivesStartAndLength) {
  PVRegExp rx(u"a+");
  PVInt32 start = 0;
  PVInt32 length = 0;
  // The second result is a length, not an end, while the start still counts from the beginning of
  // the text. From position 1 the "X" is skipped and "aa" is found at 2.
  ASSERT_TRUE(rx.SearchFrom(u"aXaab", 1, &start, &length));
  EXPECT_EQ(start, 2);
  EXPECT_EQ(length, 2);
  // The text has five characters, so position 6 lies behind its terminator and is refused, as is a
  // negative one. Both results are then zero.
  EXPECT_FALSE(rx.SearchFrom(u"aXaab", 6, &start, &length));
  EXPECT_FALSE(rx.SearchFrom(u"aXaab", -1, &start, &length));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 0);
  // The text before the position still decides where lines start.
  rx.Compile(u"^a");
  // Position 1 follows an "a", so it is no line start although the search begins there.
  EXPECT_FALSE(rx.SearchFrom(u"aa", 1, &start, &length));
  rx.multiLine = true;
  ASSERT_TRUE(rx.SearchFrom(u"a\na", 1, &start, &length));
  EXPECT_EQ(start, 2);
}

// A slice of a longer text is searched where it lies: nothing at or past its
// end is read or matched, and its end may count as a line end.
TEST(RegExp, SearchBoundedStopsAtTheSliceEnd) {
  const std::u16string text = u"one two|three";  // the slice is "one two"
  const PVInt32 slice = 7;
  const struct {
    const char16_t* pattern;
    bool endIsLineEnd;
    bool found;
    PVInt32 start, end;
  } cases[] = {
      {u"two", true, true, 4, 7},
      {u"two$", true, true, 4, 7},
      {u"two$", false, false, 0, 0},
      {u"two.", true, false, 0, 0},   // the '|' beyond the slice is not read
      {u"three", true, false, 0, 0},
      {u"o*$", true, true, 6, 7},
      {u"$", true, true, 7, 7},       // an empty match at the slice end
  };
  for (const auto& c : cases) {
    PVRegExp rx(c.pattern);
    PVInt32 start = -1;
    PVInt32 end = -1;
    // The text is passed without a terminator at the slice end, so the length alone bounds the
    // search. A match may reach the end: "two" is 4..7 in a slice of 7.
    EXPECT_EQ(rx.SearchBounded(text.data(), slice, 0, &start, &end, true, c.endIsLineEnd),
              c.found)
        << std::string(c.pattern, c.pattern + std::char_traits<char16_t>::length(c.pattern));
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
  PVRegExp rx(u"o");
  PVInt32 start = 0;
  PVInt32 end = 0;
  // The "o" at 0 lies before the start position, so the next one, at 6, is found.
  ASSERT_TRUE(rx.SearchBounded(text.data(), slice, 1, &start, &end, true, true));
  EXPECT_EQ(start, 6);
  // A start behind the slice, a negative length and a null text are each refused.
  EXPECT_FALSE(rx.SearchBounded(text.data(), slice, 8, &start, &end, true, true));
  EXPECT_FALSE(rx.SearchBounded(text.data(), -1, 0, &start, &end, true, true));
  EXPECT_FALSE(rx.SearchBounded(nullptr, 0, 0, &start, &end, true, true));
  EXPECT_NE(rx.GetErrorText(), nullptr);
}

TEST(RegExp, WholeWords) {
  // Each expression is given a plain pointer to these classes, so they have to outlive the
  // expressions in the loop.
  const auto classes = std::make_unique<PVCharClasses>();
  const struct {
    const char16_t* pattern;
    const char16_t* text;
    int start;
    int end;
  } cases[] = {
      {u"cat", u"concat cats cat", 12, 15},
      {u"ca*t", u"caat", 0, 4},
      {u"ca*", u"caaat", -1, -1},
      {u"a|ab", u"ab", 0, 2},  // ending inside the word, the first alternative gives way
      {u"x*", u"yy", -1, -1},     // empty matches are never words
      {u"(do|dog)s?", u"dogs", 0, 4},
  };
  for (const auto& c : cases) {
    PVRegExp rx(c.pattern);
    // Setting the classes restricts matches to whole words: "cat" is passed over inside "concat"
    // and "cats" and found at 12. An end inside a word sends the matcher back for other choices,
    // so "(do|dog)s?" gives up "do" and goes on to take "dogs".
    rx.wordClasses = classes.get();
    PVInt32 start = 0;
    PVInt32 end = 0;
    const bool found = rx.Search(c.text, &start, &end);
    EXPECT_EQ(found, c.start >= 0) << pvToUtf8(c.pattern);
    if (found) {
      EXPECT_EQ(start, c.start) << pvToUtf8(c.pattern);
      EXPECT_EQ(end, c.end) << pvToUtf8(c.pattern);
    }
  }
}

TEST(RegExp, ExpandResolveAndKeepModes) {
  PVRegExp rx(u"x(.*)y");
  const std::u16string text = u"xa\\by";
  ASSERT_TRUE(rx.Search(text.c_str(), nullptr, nullptr));
  // Group 1 holds a, a backslash and b. When resolving, it is inserted as it is and the doubled
  // backslash of the template becomes a single one.
  EXPECT_EQ(expand(rx, u"\\1\\\\x", true), u"a\\b\\x");
  // Expanding forgets the captures.
  EXPECT_EQ(expand(rx, u"[\\1]", true), u"[]");

  ASSERT_TRUE(rx.Search(text.c_str(), nullptr, nullptr));
  // In keep mode the result is still a template: backslashes from the captured text are doubled
  // and those of the template stay, so a later resolving pass gives the right text.
  EXPECT_EQ(expand(rx, u"\\1\\\\x", false), u"a\\\\b\\\\x");

  ASSERT_TRUE(rx.Search(text.c_str(), nullptr, nullptr));
  // When resolving, a group that is not set gives nothing, an unknown escape loses its backslash,
  // and a single backslash at the end is dropped.
  EXPECT_EQ(expand(rx, u"<\\0|\\2|\\q|end\\", true), u"<xa\\by||q|end");
  ASSERT_TRUE(rx.Search(text.c_str(), nullptr, nullptr));
  // In keep mode the same pieces stay unchanged, including the closing backslash.
  EXPECT_EQ(expand(rx, u"<\\2|\\q|end\\", false), u"<\\2|\\q|end\\");

  // Without the full syntax, or without a program, the template itself comes back.
  const PVWChar* templateText = u"\\1";
  rx.fullSyntax = false;
  // This compares pointers: no new string is made here, so the caller must not free the result.
  EXPECT_EQ(rx.Expand(templateText, true), templateText);
  PVRegExp empty;
  EXPECT_EQ(empty.Expand(templateText, true), templateText);
}

TEST(RegExp, ExpandTemplateWithText) {
  // Here \0 alone is replaced, with the backslash of the inserted text doubled; other escapes stay
  // for a later pass. The new string belongs to the caller.
  PVWChar* result = pvExpandTemplateWithText(u"<\\0|\\1|\\n>", u"a\\b");
  EXPECT_EQ(str(result), u"<a\\\\b|\\1|\\n>");
  pvFree(result);
  EXPECT_EQ(pvExpandTemplateWithText(nullptr, u"a"), nullptr);
}

// Matches are found in the original text, so inserted text is not searched again. For "x*" in
// "axb" there is an empty match at 0, the "x" at 1, and empty matches at 2 and 3, giving "-a--b-".
TEST(RegExp, ReplaceAll) {
  const struct {
    const char16_t* pattern;
    const char16_t* text;
    const char16_t* templateText;
    const char16_t* expected;
  } cases[] = {
      {u"(a)(b)", u"abxab", u"\\2\\1", u"baxba"},
      {u"x*", u"axb", u"-", u"-a--b-"},  // empty matches move on one character
      {u"^a", u"aaa", u"b", u"baa"},      // ^ is the start of the original text only
      {u"a", u"banana", u"\\\\", u"b\\n\\n\\"},
      {u"z", u"abc", u"y", u"abc"},
      {u"b", u"abc", u"", u"ac"},
      {u"", u"ab", u".", u".a.b."},
  };
  for (const auto& c : cases) {
    PVRegExp rx(c.pattern);
    EXPECT_EQ(str(rx.ReplaceAll(c.text, c.templateText)), c.expected) << pvToUtf8(c.pattern);
  }
  PVRegExp rx(u"o");
  // The result is not freed by the caller, and it is read before the next call on the same object.
  const PVWChar* first = rx.ReplaceAll(u"foo", u"0");
  EXPECT_EQ(str(first), u"f00");
  EXPECT_EQ(str(rx.ReplaceAll(u"boo", u"O")), u"bOO");
  EXPECT_EQ(rx.ReplaceAll(nullptr, u"x"), nullptr);
  rx.multiLine = true;
  // With multi-line on, the line starts after "\n" and after "\r\n" both count, while the "a"
  // after a space stays.
  rx.Compile(u"^a");
  EXPECT_EQ(str(rx.ReplaceAll(u"ab\nab\r\nb a", u"x")), u"xb\nxb\r\nb a");
}

// Patterns whose plain backtracking takes exponential or high polynomial
// time, and inputs long enough to exhaust a recursive matcher's stack.
TEST(RegExp, PathologicalPatternsFinish) {
  // A run of 5000 letters can be split into "a" and "aa" in exponentially many ways. A failing
  // search must not try them one by one, or the test would never end.
  const std::u16string as(5000, u'a');
  struct {
    std::u16string pattern;
    std::u16string text;
    bool found;
  } cases[] = {
      {u"(a|aa)*[bc]$", as + u"d", false},
      {u"(a|a)*[bc]", as, false},
      {u"((a|b)*)*x", u"", false},  // refused: the operand can be empty
      {u"a*a*a*a*a*a*[xy]", as.substr(0, 2000), false},
      {u"(a|aa)+$", as, true},
  };
  for (const auto& c : cases) {
    PVRegExp rx;
    // A refused pattern is acceptable here if the reason is the repetition of something that may
    // be empty.
    if (!rx.Compile(c.pattern.c_str())) {
      EXPECT_EQ(rx.GetErrorText(), pvLoadMessage(4883));
      continue;
    }
    EXPECT_EQ(rx.Search(c.text.c_str(), nullptr, nullptr), c.found) << pvToUtf8(c.pattern);
  }
  std::u16string pairs;
  // This is 400000 characters and 200000 passes through the group, too deep for a matcher that
  // recurses once per pass. The last pass starts at 399998.
  for (int i = 0; i < 200000; ++i) pairs += u"ab";
  PVRegExp rx(u"(ab)*$");
  PVInt32 end = 0;
  ASSERT_TRUE(rx.Search(pairs.c_str(), nullptr, &end));
  EXPECT_EQ(end, 400000);
  EXPECT_EQ(rx.CaptureStart(1), 399998);
  // Backwards, the first start tried is the end of the text, where an empty match already
  // satisfies the pattern.
  rx.backward = true;
  ASSERT_TRUE(rx.Search(pairs.c_str(), nullptr, &end));
  EXPECT_EQ(end, 400000);
}

TEST(RegExp, OptionsChangeBetweenSearches) {
  PVRegExp rx(u"^b");
  EXPECT_FALSE(rx.Search(u"a\nb", nullptr, nullptr));
  rx.multiLine = true;  // no recompile needed
  EXPECT_TRUE(rx.Search(u"a\nb", nullptr, nullptr));
  // The program is compiled while case is ignored, yet the later change of ignoreCase applies to
  // it, so the search reads this option, like multiLine, when it runs.
  rx.Compile(u"B");
  EXPECT_TRUE(rx.Search(u"b", nullptr, nullptr));
  rx.ignoreCase = false;
  EXPECT_FALSE(rx.Search(u"b", nullptr, nullptr));
}

// A plain recursive backtracking matcher over letters, groups, bars and
// postfix operators: alternatives in order, greedy repetitions that give
// characters back. The engine's first match must be the one it finds.
class ReferenceMatcher {
public:
  // Parses the whole pattern into a tree. Characters left over, such as a closing bracket without
  // a partner, make the pattern invalid, because the parser stops in front of them.
  explicit ReferenceMatcher(const std::string& pattern) : pattern_(pattern) {
    root_ = Alternation();
    valid_ = valid_ && at_ == pattern_.size();
  }
  bool Valid() const { return valid_; }

  bool Search(const std::string& text, std::size_t& start, std::size_t& end) {
    text_ = &text;
    // Starts are tried from the left, including the position behind the last character, where an
    // empty match is possible. The final continuation accepts the first end it is given, which
    // makes the order of attempts in Match decide the result.
    for (start = 0; start <= text.size(); ++start)
      if (Match(root_, start, [&](std::size_t p) { end = p; return true; })) return true;
    return false;
  }

private:
  // One type serves the whole tree. An operator node has exactly one kid, the repeated part.
  struct Node {
    explicit Node(char k = 's', char ch = 0) : kind(k), c(ch) {}
    char kind;  // 'c' character, '|' alternatives, 's' sequence, or the operator
    char c;
    std::vector<Node> kids;
  };
  using Continuation = std::function<bool(std::size_t)>;

  // A bar always adds a sequence, even an empty one, so "a|" has a second branch that matches
  // nothing. A single branch is wrapped in the same way.
  Node Alternation() {
    Node alternatives('|');
    alternatives.kids.push_back(Sequence());
    while (at_ < pattern_.size() && pattern_[at_] == '|') {
      ++at_;
      alternatives.kids.push_back(Sequence());
    }
    return alternatives;
  }
  // Stops in front of a bar or closing bracket and leaves it to the caller: Alternation takes the
  // bar, and the group code below takes the bracket.
  Node Sequence() {
    Node sequence('s');
    while (at_ < pattern_.size() && pattern_[at_] != '|' && pattern_[at_] != ')') {
      Node atom('c', pattern_[at_]);
      if (pattern_[at_++] == '(') {
        atom = Alternation();
        // The bound is checked before the character is read, so a group that is never closed marks
        // the pattern invalid and reads nothing past the end.
        valid_ = valid_ && at_ < pattern_.size() && pattern_[at_++] == ')';
      } else if (atom.c == '*' || atom.c == '+' || atom.c == '?') {
        valid_ = false;
      }
      // At most one operator is attached to an atom. In "a**" the second star comes round as an
      // atom of its own and is rejected above.
      if (at_ < pattern_.size() && std::string_view("*+?").find(pattern_[at_]) != std::string_view::npos) {
        Node repeat(pattern_[at_++]);
        repeat.kids.push_back(std::move(atom));
        atom = std::move(repeat);
      }
      sequence.kids.push_back(std::move(atom));
    }
    return sequence;
  }

  // Calls next with each position where the node can end, in order of preference, and returns true
  // as soon as the rest of the pattern accepts one. A false answer from next means "try another
  // way", which is how characters are given back: for "a*ab" on "aaab" the star first takes three
  // letters, then settles for two.
  bool Match(const Node& node, std::size_t p, const Continuation& next) {
    switch (node.kind) {
      case 'c':
        return p < text_->size() && (*text_)[p] == node.c && next(p + 1);
      case '|':
        for (const Node& kid : node.kids)
          if (Match(kid, p, next)) return true;
        return false;
      case 's':
        return MatchFrom(node, 0, p, next);
      case '?':
        return Match(node.kids[0], p, next) || next(p);
      case '*':
        // A pass that consumed nothing is refused, since the same node would otherwise be entered
        // at the same position for ever. Going on without a further pass is tried last, which
        // makes the star greedy.
        return Match(node.kids[0], p, [&](std::size_t q) { return q != p && Match(node, q, next); }) ||
               next(p);
      default: {  // '+': one, then as for '*'
        // The local node stays alive long enough, because the continuation that refers to it runs
        // before this call returns.
        Node star('*');
        star.kids = node.kids;
        return Match(node.kids[0], p, [&](std::size_t q) { return Match(star, q, next); });
      }
    }
  }
  bool MatchFrom(const Node& sequence, std::size_t i, std::size_t p, const Continuation& next) {
    // Past the last kid the sequence is complete; an empty sequence gets here at once and matches
    // no characters.
    if (i == sequence.kids.size()) return next(p);
    return Match(sequence.kids[i], p, [&](std::size_t q) { return MatchFrom(sequence, i + 1, q, next); });
  }

  std::string pattern_;
  std::size_t at_ = 0;
  bool valid_ = true;
  Node root_;
  const std::string* text_ = nullptr;
};

TEST(RegExp, AgreesWithReferenceBacktracking) {
  // The fixed seed yields the same patterns in each run, so a failure can be repeated.
  std::mt19937 random(4711);
  const std::string patternAlphabet = "ab()|*+?";
  int compared = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string pattern;
    const auto patternLength = 1 + random() % 7;
    for (unsigned i = 0; i < patternLength; ++i) pattern += patternAlphabet[random() % patternAlphabet.size()];
    PVRegExp rx;
    rx.ignoreCase = false;
    // Refused patterns are skipped. The engine is the stricter side, rejecting for example
    // "(a*)*", which the reference accepts, so validity is checked in one direction.
    if (!rx.Compile(pvFromUtf8(pattern).c_str())) continue;
    ReferenceMatcher reference(pattern);
    ASSERT_TRUE(reference.Valid()) << pattern;
    for (int t = 0; t < 4; ++t) {
      std::string text;
      const auto textLength = random() % 7;
      for (unsigned i = 0; i < textLength; ++i) text += "ab"[random() % 2];
      std::size_t expectedStart = 0;
      std::size_t expectedEnd = 0;
      const bool referenceFound = reference.Search(text, expectedStart, expectedEnd);
      PVInt32 start = 0;
      PVInt32 end = 0;
      // The letters are ASCII and take one unit in either encoding, so positions from both
      // matchers can be compared directly.
      const bool found = rx.Search(pvFromUtf8(text).c_str(), &start, &end);
      ASSERT_EQ(found, referenceFound) << pattern << " on " << text;
      if (found) {
        EXPECT_EQ(start, static_cast<PVInt32>(expectedStart)) << pattern << " on " << text;
        EXPECT_EQ(end, static_cast<PVInt32>(expectedEnd)) << pattern << " on " << text;
      }
      ++compared;
    }
  }
  // Because refused patterns are skipped without a failure, this makes sure that enough of the at
  // most 16000 comparisons took place.
  EXPECT_GT(compared, 1000);
}

// Random patterns over every metacharacter and random options: compiling,
// searching, expanding and replacing never read outside their texts.
TEST(RegExp, RandomPatternsStayInBounds) {
  const auto classes = std::make_unique<PVCharClasses>();
  std::mt19937 random(1234);
  const std::u16string patternAlphabet = u"aAb ()|*+?[]^$.\\-~";
  const std::u16string textAlphabet = u"aAb -\n\r\\]";
  for (int round = 0; round < 3000; ++round) {
    std::u16string pattern;
    const auto patternLength = random() % 10;
    for (unsigned i = 0; i < patternLength; ++i) pattern += patternAlphabet[random() % patternAlphabet.size()];
    std::u16string text;
    const auto textLength = random() % 12;
    for (unsigned i = 0; i < textLength; ++i) text += textAlphabet[random() % textAlphabet.size()];
    PVRegExp rx;
    // The mask keeps the six bits that applyOptions reads. The line-boundary choices are made at
    // random in the call to Search instead.
    applyOptions(rx, static_cast<unsigned>(random()) & 0x3F);
    if (random() % 4 == 0) rx.wordClasses = classes.get();
    if (!rx.Compile(pattern.c_str())) {
      EXPECT_NE(rx.GetErrorText(), nullptr);
      // The position must be -1 or lie inside the pattern.
      EXPECT_GE(rx.GetErrorPosition(), -1);
      EXPECT_LT(rx.GetErrorPosition(), static_cast<PVInt32>(pattern.size()));
      continue;
    }
    PVInt32 start = 0;
    PVInt32 end = 0;
    if (rx.Search(text.c_str(), &start, &end, random() % 2, random() % 2)) {
      EXPECT_LE(0, start);
      EXPECT_LE(start, end);
      EXPECT_LE(end, static_cast<PVInt32>(text.size()));
      // The template names a group that may not exist and ends in a single backslash, so expansion
      // has to stop correctly at the terminator.
      expand(rx, u"\\0\\1\\2\\", random() % 2);
    }
    // A text without a match still gives a result, not null.
    EXPECT_NE(rx.ReplaceAll(text.c_str(), u"<\\0>"), nullptr);
  }
}
