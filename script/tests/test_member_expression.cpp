/*
 * Checks which object and member are read from a text at a caret, first with the library's
 * formatters and then with the same formatters wrapped in PVScriptFormatter. Both tests feed rows
 * of marked text to one helper, which removes the mark, parses and compares every part of the
 * result. The two sets of rows differ on purpose: after an apostrophe the bare VBScript formatter
 * finds nothing, while the wrapped one still takes the member.
 */
#include "script/pvscriptformatter.h"
#include "script/sljscriptformater.h"
#include "script/slvbscriptformater.h"

#include <gtest/gtest.h>

namespace {

// A text with "|" where the caret stands.
struct MemberCase {
  std::u16string_view text;
  int answer;
  std::u16string_view object;
  std::u16string_view member;
  // Offsets count in the text without the bar, and -1 goes with a part that was not found or is
  // empty.
  PVInt32 objectStart;
  PVInt32 memberStart;
};

void expectParsed(CSLFormater& formatter, const MemberCase& c) {
  std::u16string text(c.text);
  const std::size_t caret = text.find(u'|');
  // With the bar gone its old index is the caret's offset. For "x = obj.|" the caret is 8, the
  // object starts at 4, and the member is still empty, so its start is -1.
  text.erase(caret, 1);
  SLMemberExpression result;
  // Narrowing each character to a char suits these rows because their texts are plain ASCII.
  const std::string shown(c.text.begin(), c.text.end());
  EXPECT_EQ(formatter.ParseMemberExpression(text, caret, result), c.answer != 0) << shown;
  EXPECT_EQ(result.object, c.object) << shown;
  EXPECT_EQ(result.member, c.member) << shown;
  EXPECT_EQ(result.objectStart, c.objectStart) << shown;
  EXPECT_EQ(result.memberStart, c.memberStart) << shown;
  EXPECT_EQ(result.reserved, -1);
}

TEST(ParseMemberExpression, LibraryVersion) {
  const MemberCase cases[] = {
      {u"x = Application.ActiveDocument.Na|me", 1, u"Application.ActiveDocument", u"Name", 4, 31},
      {u"x = obj.|", 1, u"obj", u"", 4, -1},
      {u"foo|", 1, u"", u"foo", -1, 0},
      {u"a_b|.c", 1, u"", u"a_b", -1, 0},
      {u"x = |", 0, u"", u"", -1, -1},
      {u"' obj.mem|", 0, u"", u"", -1, -1},
      {u"x = a.b ' c|", 0, u"", u"", -1, -1},
  };
  CSLVBScriptFormater vbscript;
  for (const MemberCase& c : cases) expectParsed(vbscript, c);

  // JScript's identifier character "@" belongs to the member's word, not to the object's.
  CSLJScriptFormater jscript;
  // The object leaves out its "@" and starts at 1, while the member keeps its own and starts at 3.
  expectParsed(jscript, {u"@a.@b|", 1, u"a", u"@b", 1, 3});
}

TEST(ParseMemberExpression, ProductVersion) {
  const MemberCase cases[] = {
      {u"x = Application.Active|Document", 1, u"Application", u"ActiveDocument", 4, 16},
      // Inside a comment the member is still taken, the object not.
      {u"' obj.mem|", 1, u"", u"mem", -1, 6},
      // A type query: "$$typeof name=Type".
      {u"' $$typeof doc=Docu|ment", 1, u"", u"Document", -1, 15},
      {u"$$TYPEOF  doc  =Ty|", 1, u"", u"Ty", -1, 16},
      {u"x = y=Val|ue", 0, u"", u"Value", -1, 6},
      {u"=|", 0, u"", u"", -1, -1},
      {u"x = |", 0, u"", u"", -1, -1},
  };
  PVScriptFormatter<CSLVBScriptFormater> vbscript;
  for (const MemberCase& c : cases) expectParsed(vbscript, c);

  // Word characters are letters, digits and "_" only, whatever the language's identifier characters.
  PVScriptFormatter<CSLJScriptFormater> jscript;
  // The same text as in the library's test now gives the member b at 4, without its "@", and no
  // object.
  expectParsed(jscript, {u"@a.@b|", 1, u"", u"b", -1, 4});
  SLMemberExpression result;
  // The caret 15 is the end of the text, just behind the T.
  EXPECT_EQ(pvParseMemberExpression(jscript, u"// $$typeof x=T", 15, result), 1);
  EXPECT_EQ(result.member, u"T");
}

}  // namespace
