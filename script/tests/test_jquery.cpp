// A large real script: the JavaScript library that the system's packages ship.
#include "script/sljscriptformater.h"
#include "script/slscripttext.h"
#include "script/sltextparser.h"

#include "base/tests/temp_folder.h"
#include "platform/text/pvutf.h"

#include "class_pattern.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kJQuery = "/usr/share/javascript/jquery/jquery.js";

// The script as the editor holds it: UTF-16 with CR LF line breaks.
std::u16string jquery() { return slNormalizeLineBreaks(pvFromUtf8(TempFolder::ReadFile(kJQuery))); }

// Block comments found the plain way: outside strings and line comments, a
// "/*" opens one and the first "*/" after it closes it.
std::vector<SLBlockCommentRange> referenceBlockComments(std::u16string_view text) {
  std::vector<SLBlockCommentRange> ranges;
  std::size_t i = 0;
  while (i < text.size()) {
    const PVWChar c = text[i];
    const PVWChar next = i + 1 < text.size() ? text[i + 1] : 0;
    if (c == u'"') {
      // A string also ends at a carriage return, so an unclosed quote cannot swallow the lines
      // after it. Only the double quote opens a string in this scan.
      for (++i; i < text.size() && text[i] != u'\r'; ++i) {
        // A backslash takes the next character with it. In "a\"b" the backslash at 2 moves the
        // index to the quote at 3, the loop steps on to b, and the quote at 5 closes the string.
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] != u'\r') ++i;
        else if (text[i] == u'"') { ++i; break; }
      }
    } else if (c == u'/' && next == u'/') {
      // The scan resumes at the line feed after the carriage return, which the last branch passes
      // over as an ordinary character.
      i = text.find(u'\r', i);
      i = i == std::u16string_view::npos ? text.size() : i + 1;
    } else if (c == u'/' && next == u'*') {
      ranges.push_back({PVInt32(i), 2, 1, 0});
      const std::size_t close = text.find(u"*/", i + 2);
      // An unclosed comment leaves an opening without a closing and runs to the end of the text.
      if (close == std::u16string_view::npos) break;
      ranges.push_back({PVInt32(close), 2, 0, 0});
      i = close + 2;
    } else if (c == u'*' && next == u'/') {
      // A closing delimiter with no opening before it is recorded too.
      ranges.push_back({PVInt32(i), 2, 0, 0});
      i += 2;
    } else {
      ++i;
    }
  }
  return ranges;
}

TEST(JQuery, ColorizeClassesEveryCharacterButWhiteSpace) {
  const std::u16string text = jquery();
  ASSERT_GT(text.size(), 100000u) << kJQuery;
  CSLJScriptFormater formatter;
  // The filler marks what Colorize left alone; the loop accepts that for blanks, tabs and line
  // breaks only.
  std::vector<PVUInt16> classes(text.size(), kNotWritten);
  formatter.Colorize(text, classes);
  std::size_t comments = 0, keywords = 0, strings = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    const bool white = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    if (classes[i] == kNotWritten) {
      ASSERT_TRUE(white) << "character " << i << " was not classed";
      continue;
    }
    comments += classes[i] == kSLComment;
    keywords += classes[i] == kSLKeyword;
    strings += classes[i] == kSLString;
  }
  EXPECT_GT(comments, 10000u);
  EXPECT_GT(keywords, 10000u);
  EXPECT_GT(strings, 1000u);
}

TEST(JQuery, FindsTheBlockCommentsOfAReferenceScan) {
  const std::u16string text = jquery();
  CSLJScriptFormater formatter;
  std::vector<SLBlockCommentRange> ranges;
  formatter.FindBlockComments(text, ranges);
  EXPECT_GT(ranges.size(), 20u);
  EXPECT_EQ(ranges, referenceBlockComments(text));
}

TEST(JQuery, SplittingAndRebuildingKeepsTheText) {
  const std::u16string text = jquery();
  CSLScriptText script;
  script.SetText(text, CSLJScriptTextParser());
  ASSERT_EQ(script.Objects().size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of more than 100000
  // characters.
  EXPECT_TRUE(script.GetText() == text);
}

}  // namespace
