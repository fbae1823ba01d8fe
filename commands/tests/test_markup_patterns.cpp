/*
 * Tests PVMarkupPattern in two stages: parsing typed snippets of tags and entity references into
 * items, and matching those items against nodes of a parsed document. Successive parses on one
 * pattern add items to a chain, so tests needing a clean start build a new pattern. For matching,
 * Reset sets the pattern to a node, after which EnterNode and LeaveNode move it step by step. Most
 * tests depend on the elements and declarations in find/walk.xml.
 */
#include <gtest/gtest.h>

#include "base/core/pvmessages.h"
#include "commands/find/pvmarkuppattern.h"
#include "commands/tests/test_documents.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

#include <string>
#include <vector>

namespace {

using cmdtest::ElementsNamed;
using cmdtest::Open;


// Each value stands for one parse method with fixed flags, so a table row can choose its call
// through ParseWith.
enum class Parse { kLeading, kLeadingTagOnly, kElement, kElementNoTrailing, kEntity };

struct SnippetCase {
  const char* label;
  const char16_t* text;
  Parse parse;
  PVInt32 answer;         // characters taken, 0 or -1
  PVUInt16 message;       // with -1
  PVInt32 errorPosition;  // with -1
};

// The group counter starts at 0 for each call and is thrown away, as these cases check only the
// characters taken and the errors.
PVInt32 ParseWith(PVMarkupPattern& pattern, const SnippetCase& c) {
  PVInt32 group = 0;
  switch (c.parse) {
    case Parse::kLeading: return pattern.ParseLeadingSnippet(c.text, false, true, group);
    case Parse::kLeadingTagOnly: return pattern.ParseLeadingSnippet(c.text, true, false, group);
    case Parse::kElement: return pattern.ParseElementSnippet(c.text, true, group);
    case Parse::kElementNoTrailing: return pattern.ParseElementSnippet(c.text, false, group);
    case Parse::kEntity: return pattern.ParseEntitySnippet(c.text, group);
  }
  return 0;
}

TEST(MarkupPattern, SnippetsAndTheirErrors) {
  auto document = Open("find/walk.xml");
  // Error positions count characters from 0. In "&product;x" the reference fills 0 to 8, so the
  // refused x is at 9; in "<  nosuch>" the name starts at 3. A missing closing quote is reported
  // at the end of the text, 14 for "<para role='x>". The same "<para>word" answers 6 where
  // trailing text is allowed and fails at 6 where it is not.
  const SnippetCase cases[] = {
      {"entity with ;", u"&product;", Parse::kEntity, 9, 0, -1},
      {"entity without ;", u"&product", Parse::kEntity, 8, 0, -1},
      {"text after ;", u"&product;x", Parse::kEntity, -1, 4871, 9},
      {"leading entity, text after ;", u"&product;x", Parse::kLeading, -1, 4871, 9},
      {"unknown entity", u"&nosuch;", Parse::kEntity, -1, 4873, 1},
      {"entity where a tag must be", u"&product;", Parse::kLeadingTagOnly, -1, 4870, 0},
      {"tag with trailing text", u"<para>word", Parse::kLeading, 6, 0, -1},
      {"trailing text refused", u"<para>word", Parse::kElementNoTrailing, -1, 4872, 6},
      {"blanks inside the brackets", u"<  para  >", Parse::kElementNoTrailing, 10, 0, -1},
      {"tag without its >", u"<para", Parse::kElement, 5, 0, -1},
      {"unknown element", u"<  nosuch>", Parse::kElement, -1, 4874, 3},
      {"no snippet", u"plain words", Parse::kLeading, 0, 0, -1},
      {"empty text", u"", Parse::kLeading, 0, 0, -1},
      {"blank text, tag only", u"  ", Parse::kLeadingTagOnly, 0, 0, -1},
      {"words where a tag must be", u"  words", Parse::kLeadingTagOnly, -1, 4870, 2},
      {"single quotes hold double", u"<para role='a\"b'>", Parse::kElement, 17, 0, -1},
      {"double quotes hold single", u"<para role=\"a'b\">", Parse::kElement, 17, 0, -1},
      {"undeclared attribute", u"<para colour='x'>", Parse::kElement, -1, 4875, 6},
      {"= missing", u"<para role 'x'>", Parse::kElement, -1, 4878, 11},
      {"quote missing", u"<para role=x>", Parse::kElement, -1, 4879, 11},
      {"closing quote missing", u"<para role='x>", Parse::kElement, -1, 4879, 14},
      {"comment pseudo element", u"<.COMMENT>", Parse::kElementNoTrailing, 10, 0, -1},
      {"pseudo element ends at its name", u"<.COMMENT x", Parse::kElementNoTrailing, -1, 4872, 9},
  };
  for (const SnippetCase& c : cases) {
    // A new pattern for each row keeps the items and the error of one case out of the next.
    PVMarkupPattern pattern(*document);
    EXPECT_EQ(ParseWith(pattern, c), c.answer) << c.label;
    if (c.answer < 0) {
      EXPECT_EQ(pattern.GetErrorText(), pvLoadMessage(c.message)) << c.label;
      EXPECT_EQ(pattern.GetErrorPosition(), c.errorPosition) << c.label;
      // A failed parse must leave no half-built item behind.
      EXPECT_FALSE(pattern.HasItems()) << c.label;
    } else {
      // An answer of 0 means that no snippet was found: no item is added, but it is not an error
      // either.
      EXPECT_EQ(pattern.HasItems(), c.answer > 0) << c.label;
      EXPECT_EQ(pattern.GetErrorText(), nullptr) << c.label;
    }
  }
}

TEST(MarkupPattern, NamesOfEntityAndElementItems) {
  auto document = Open("find/walk.xml");
  PVMarkupPattern pattern(*document);
  PVInt32 group = 0;
  // The closing semicolon is optional, so all 8 characters count as the reference.
  ASSERT_EQ(pattern.ParseLeadingSnippet(u"&product", false, true, group), 8);
  EXPECT_TRUE(pattern.GetHead()->IsEntity());
  EXPECT_GE(pattern.GetHead()->GetEntityId(), 0);  // declared by the document itself
  ASSERT_EQ(pattern.ParseElementSnippet(u"<  para>", false, group), 8);
  // The head is the item parsed last, while GetFirstItemName still answers with the entity from
  // the first parse. The blanks after the bracket count among the 8 characters taken but are not
  // part of the name.
  EXPECT_EQ(pattern.GetHead()->GetName(), u"para");
  EXPECT_EQ(std::u16string(pattern.GetFirstItemName()), u"product");
}

// The value must match whole; a literal unless patterns are on.
TEST(MarkupPattern, AttributeValuesMatchWhole) {
  auto document = Open("find/walk.xml");
  const std::vector<PVNode*> paras = ElementsNamed(*document, u"para");
  // The expected lists below are matched to these elements by index, so a para added near the
  // start of the test document would shift them.
  ASSERT_GE(paras.size(), 5u);  // roles a, ab, abb, xab, none
  const struct {
    const char16_t* snippet;
    bool patterns;
    std::vector<bool> matches;
  } cases[] = {
      {u"<para role=\"ab*\">", true, {true, true, true, false, false}},
      {u"<para role=\"ab*\">", false, {false, false, false, false, false}},
      {u"<para role='ab'>", false, {false, true, false, false, false}},
      {u"<para>", false, {true, true, true, true, true}},
  };
  // As a pattern, ab* is an a followed by any number of b, so it fits a, ab and abb; xab fails
  // because the match must start at the value's first character. As a literal the star stands for
  // itself and none of the roles has one. A tag without attributes matches each para, even the one
  // with no role.
  for (const auto& c : cases) {
    PVMarkupPattern pattern(*document);
    // Set before the parse, because that is when the value is read as a pattern and a bad one is
    // refused.
    pattern.SetPatterns(c.patterns);
    PVInt32 group = 0;
    ASSERT_GT(pattern.ParseElementSnippet(c.snippet, false, group), 0);
    for (std::size_t i = 0; i < c.matches.size(); ++i) {
      EXPECT_EQ(pattern.GetHead()->Matches(*paras[i]), c.matches[i])
          << std::string(c.snippet, c.snippet + std::char_traits<char16_t>::length(c.snippet)) << " #" << i;
    }
  }
}

TEST(MarkupPattern, AttributeGroupsNumberOnAndExpand) {
  auto document = Open("find/walk.xml");
  PVMarkupPattern pattern(*document);
  pattern.SetPatterns(true);
  PVInt32 group = 0;
  ASSERT_GT(pattern.ParseElementSnippet(u"<para role='(a)(b*)'>", false, group), 0);
  // The counter comes back as 3 for a value with two groups, since it goes on from the 0 passed
  // in.
  EXPECT_EQ(group, 3);
  // The third para has the role abb, so the first group takes a and the second takes bb.
  const PVNode* abb = ElementsNamed(*document, u"para")[2];
  pattern.Reset(*abb);
  ASSERT_TRUE(pattern.IsSatisfied());
  // A reference to a group that the value lacks, here the third, stays in the text as typed.
  EXPECT_EQ(pattern.ExpandAttributeGroups(u"[\\2|\\1|\\3]"), u"[bb|a|\\3]");
  // A value that is not a pattern: its own error, at the value's start.
  PVMarkupPattern bad(*document);
  bad.SetPatterns(true);
  EXPECT_EQ(bad.ParseElementSnippet(u"<para role='**'>", false, group), -1);
  // The 12 characters up to and including the opening quote come before the value.
  EXPECT_EQ(bad.GetErrorPosition(), 12);
  EXPECT_NE(bad.GetErrorText(), nullptr);
}

// Two parses make a chain: the first item must enclose the second.
TEST(MarkupPattern, ChainOfTwoItems) {
  auto document = Open("find/walk.xml");
  PVMarkupPattern pattern(*document);
  PVInt32 group = 0;
  ASSERT_GT(pattern.ParseElementSnippet(u"<note>", false, group), 0);
  ASSERT_GT(pattern.ParseElementSnippet(u"<para>", false, group), 0);
  const std::vector<PVNode*> paras = ElementsNamed(*document, u"para");
  // The third para lies inside a note and the second does not; both match the last item, so only
  // the enclosing element decides.
  PVNode* inNote = paras[2];
  PVNode* outside = paras[1];
  // Reset has to take the node's ancestors into account: the note is never entered by a call of
  // its own here.
  pattern.Reset(*outside);
  EXPECT_FALSE(pattern.IsSatisfied());
  pattern.Reset(*inNote);
  EXPECT_TRUE(pattern.IsSatisfied());
  pattern.LeaveNode(*inNote);
  EXPECT_FALSE(pattern.IsSatisfied());
  // Leaving the para drops only the inner item; the note still counts as open, so entering the
  // para again satisfies the chain.
  EXPECT_TRUE(pattern.EnterNode(*inNote));
  pattern.LeaveNode(*inNote);
  // Once the note is left as well, the same para no longer completes the chain, although its place
  // in the tree is unchanged.
  pattern.LeaveNode(*inNote->GetParent());  // the note
  EXPECT_FALSE(pattern.EnterNode(*inNote));  // no longer inside a note
}

// With no declarations to look names up in, both parsers answer 0 rather than -1, so the text
// counts as plain words and not as a faulty snippet.
TEST(MarkupPattern, DocumentWithoutDocumentTypeHasNoSnippets) {
  PVDocument document;
  PVMarkupPattern pattern(document);
  PVInt32 group = 0;
  EXPECT_EQ(pattern.ParseLeadingSnippet(u"<para>", false, true, group), 0);
  EXPECT_EQ(pattern.ParseEntitySnippet(u"&amp;", group), 0);
  EXPECT_FALSE(pattern.HasItems());
}

}  // namespace
