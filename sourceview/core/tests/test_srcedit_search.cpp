/*
 * Checks searching forwards and backwards from a position, with and without wrapping round the
 * ends of the text. The search picks the lines and the part of the starting line to look at, and
 * hands each piece to a matcher, which knows nothing of lines. The matcher here records the
 * pieces, so the tests can check both the result and which text was looked at, and in what order.
 */
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/tests/srceditsampletext.h"
#include "sourceview/core/srceditsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Finds the first occurrence of a word and keeps every text it was asked with.
class WordMatcher : public SrcEditTextMatcher {
public:
  explicit WordMatcher(std::u16string word) : word_(std::move(word)) {}
  // The offsets count from the start of the piece given, and the search turns them into offsets of
  // the line. From offset 2 of "gamma key delta" the word is found at 4 of the piece, reported as
  // 6. Without a match, start and end stay untouched.
  bool Match(std::u16string_view text, std::size_t& start, std::size_t& end) override {
    asked.emplace_back(text);
    const std::size_t at = text.find(word_);
    if (at == std::u16string_view::npos) return false;
    start = at;
    end = at + word_.size();
    return true;
  }
  // Owns copies, since a view could outlive the text it points to.
  std::vector<std::u16string> asked;

private:
  std::u16string word_;
};

TEST(SrcEditSearch, ForwardAndBackwardWithAndWithoutWrap) {
  const SrcEditSampleText text(u"alpha key\r\nbeta\r\ngamma key delta\r\nkey last");
  struct Case {
    const char* what;
    bool forward;
    PVInt32 line, offset;
    bool wrap, found;
    SrcEditFound where;
  } cases[] = {
      {"forward in the starting line, offsets of the line", true, 3, 2, false, true, {3, 6, 9}},
      {"forward to a following line", true, 3, 7, false, true, {4, 0, 3}},
      {"forward past the last match", true, 4, 1, false, false, {}},
      {"forward wrapping to the first line", true, 4, 1, true, true, {1, 6, 9}},
      {"backward before the offset", false, 3, 9, false, true, {3, 6, 9}},
      {"backward to an earlier line", false, 3, 8, false, true, {1, 6, 9}},
      {"backward before the first match", false, 1, 6, false, false, {}},
      {"backward wrapping to the last line", false, 1, 6, true, true, {4, 0, 3}},
  };
  for (const Case& c : cases) {
    WordMatcher matcher(u"key");
    // Odd values that no search gives, to show that a failed search does not write to the result.
    SrcEditFound found{-7, -7, -7};
    const SrcEditLine* line = text.buffer.LineAt(c.line);
    const bool result = c.forward ? srcEditFindForward(text.buffer, line, c.offset, matcher, c.wrap, found)
                                  : srcEditFindBackward(text.buffer, line, c.offset, matcher, c.wrap, found);
    ASSERT_EQ(result, c.found) << c.what;
    const SrcEditFound expected = c.found ? c.where : SrcEditFound{-7, -7, -7};
    EXPECT_EQ(found.lineNumber, expected.lineNumber) << c.what;
    EXPECT_EQ(found.start, expected.start) << c.what;
    EXPECT_EQ(found.end, expected.end) << c.what;
  }
}

TEST(SrcEditSearch, AMatchBeforeTheStartOfTheLastLineIsFoundOnlyByWrapping) {
  const SrcEditSampleText text(u"one\r\ntwo\r\nkey and more");
  const SrcEditLine* last = text.buffer.LineAt(3);
  WordMatcher plain(u"key");
  SrcEditFound found;
  EXPECT_FALSE(srcEditFindForward(text.buffer, last, 8, plain, false, found));
  // A new matcher, because the list of pieces grows over all searches made with one.
  WordMatcher wrapping(u"key");
  // Offset 8 leaves only "more" of the last line. The wrap then takes that line whole, so the
  // match before the starting offset is found at 0.
  ASSERT_TRUE(srcEditFindForward(text.buffer, last, 8, wrapping, true, found));
  EXPECT_EQ(found.lineNumber, 3);
  EXPECT_EQ(found.start, 0);
  // The wrap asks every line up to and including the starting one, once.
  EXPECT_EQ(wrapping.asked, (std::vector<std::u16string>{u"more", u"one\r\n", u"two\r\n", u"key and more"}));
}

TEST(SrcEditSearch, BackwardFromOffsetZeroSkipsItsOwnLine) {
  const SrcEditSampleText text(u"key\r\nkey here");
  WordMatcher matcher(u"key");
  SrcEditFound found;
  ASSERT_TRUE(srcEditFindBackward(text.buffer, text.buffer.LineAt(2), 0, matcher, false, found));
  EXPECT_EQ(found.lineNumber, 1);
  EXPECT_EQ(matcher.asked, (std::vector<std::u16string>{u"key\r\n"}));
}

}  // namespace
