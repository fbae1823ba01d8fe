/*
 * Checks how text and command names become statements in the macro language in force, VBScript or
 * JScript. The functions under test find that language through the current recorder, so a
 * FakeMacroRecorder is built before the call and has to live through it. Statements come back as
 * heap text, which take() turns into UTF-8 and frees, so expected results can be plain char
 * literals. The quoting functions that fill a caller's buffer and the character counters name
 * their language themselves and are called directly.
 */
#include "base/memory/pvheap.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/tests/fake_macro_recorder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a heap statement and frees it.
std::string take(PVWChar* text) {
  // A null result becomes readable text, so a call that returned nothing shows up as a failed
  // comparison and not as a crash.
  if (!text) return "(null)";
  std::string result = pvToUtf8(pvU16View(text));
  pvFree(text);
  return result;
}

// With quoted false the result is the inside of a literal, for a caller that puts the quotes
// around it. In VBScript it may therefore begin by closing the caller's quote: &x gives
// "+chr(38)+"x.
struct LiteralCase {
  std::u16string text;
  bool quoted;
  const char* literal;
};

}  // namespace

// The first check has to run before a recorder exists. The name is compared without regard to case
// but in full, so "vbscript " with its trailing space counts as JScript.
TEST(MacroLanguage, VBScriptInAnyCaseElseJScript) {
  EXPECT_TRUE(pvMacroLangIsVBScript());  // the default, with no recorder
  struct Case {
    const char16_t* name;
    bool vb;
  } cases[] = {{u"VBScript", true}, {u"VBSCRIPT", true}, {u"vbScript", true}, {u"JScript", false},
               {u"Perl", false}, {u"", false}, {u"vbscript ", false}};
  for (const Case& c : cases) {
    FakeMacroRecorder recorder(c.name);
    EXPECT_EQ(pvMacroLangIsVBScript(), c.vb) << pvToUtf8(c.name);
  }
}

// VBScript has no escapes inside a string, so a special character leaves the literal as chr(n),
// joined with +. Two in a row get an empty literal between them: x, CR, LF, y becomes
// "x"+chr(13)+""+chr(10)+"y". The angle brackets stay text but stand in a literal of their own.
TEST(ScriptLiteral, VBScript) {
  const LiteralCase cases[] = {
      {u"abc", true, "\"abc\""},
      {u"a<b", true, "\"a\"+\"<\"+\"b\""},
      {u"a>", true, "\"a\"+\">\""},
      {u"say \"hi\"", true, "\"say \"+chr(34)+\"hi\"+chr(34)"},
      {u"A&B", true, "\"A\"+chr(38)+\"B\""},
      {u"x\r\ny", true, "\"x\"+chr(13)+\"\"+chr(10)+\"y\""},
      {u"\n", true, "chr(10)"},
      {u"\n\n", true, "chr(10)+\"\"+chr(10)"},
      {u"&x", true, "chr(38)+\"x\""},
      {u"a\\b", true, "\"a\\b\""},  // a backslash is plain text in VBScript
      {u"", true, "\"\""},
      // Other controls than line ends would break the replayed literal.
      {u"\b\bab", true, "chr(8)+\"\"+chr(8)+\"ab\""},
      {u"a\x01\x7F", true, "\"a\"+chr(1)+\"\"+chr(127)"},
      {u"a\tb\u2028", true, "\"a\tb\u2028\""},  // tab and the line separator are text here
      {u"A&B", false, "A\"+chr(38)+\"B"},
      {u"&x", false, "\"+chr(38)+\"x"},
      {u"", false, ""},
  };
  FakeMacroRecorder recorder(u"VBScript");
  for (const LiteralCase& c : cases)
    EXPECT_EQ(take(pvScriptStringLiteral(c.text.c_str(), c.quoted)), c.literal) << pvToUtf8(c.text);
}

TEST(ScriptLiteral, JScript) {
  const LiteralCase cases[] = {
      {u"a\"", true, "\"a\\\"\""},  // five characters
      {u"say \"hi\"", true, "\"say \\\"hi\\\"\""},
      {u"a<b&c", true, "\"a<b&c\""},
      {u"c:\\x\r\n", true, "\"c:\\\\x\\r\\n\""},
      // A raw line separator or control character is a syntax error in the replayed script.
      {u"a\u2028b\u2029", true, "\"a\\u2028b\\u2029\""},
      {u"\b\x1F\x7F\tx", true, "\"\\u0008\\u001F\\u007F\tx\""},
      {u"", true, "\"\""},
      {u"a\"", false, "a\\\""},
      {u"", false, ""},
  };
  FakeMacroRecorder recorder(u"JScript");
  for (const LiteralCase& c : cases)
    EXPECT_EQ(take(pvScriptStringLiteral(c.text.c_str(), c.quoted)), c.literal) << pvToUtf8(c.text);
  // Null text gives null and not an empty literal, so there is nothing to free.
  EXPECT_EQ(pvScriptStringLiteral(nullptr, true), nullptr);
}

TEST(ScriptLiteral, QuotingIntoABufferNeverWritesPastIt) {
  PVWChar buffer[8];
  // The size counts the terminator. On success the result points at that terminator, so end -
  // buffer is the text length.
  PVWChar* end = pvScriptQuoteJS(buffer, 8, u"abcde", true);  // 7 characters and the terminator
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end - buffer, 7);
  EXPECT_EQ(std::u16string(buffer), u"\"abcde\"");
  // One unit short: the 7 characters would fit but not their zero. The call fails as a whole and
  // leaves an empty string, not a cut literal.
  EXPECT_EQ(pvScriptQuoteJS(buffer, 7, u"abcde", true), nullptr);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(pvScriptQuoteVB(buffer, 8, u"&", true), buffer + 7);  // chr(38)
  EXPECT_EQ(pvScriptQuoteVB(buffer, 0, u"", true), nullptr);

  // The recorder's sizes hold for texts made only of special characters.
  FakeMacroRecorder recorder(u"VBScript");
  // These texts grow the most: <> goes from 2 characters to 10, and three 0x7F go from 3 to 32,
  // counting the empty literals and plus signs between them.
  EXPECT_EQ(take(pvScriptStringLiteral(u"<>", true)), "\"<\"+\"\"+\">\"");
  EXPECT_EQ(take(pvScriptStringLiteral(u"\x7F\x7F\x7F", true)), "chr(127)+\"\"+chr(127)+\"\"+chr(127)");
  // Built while the VBScript recorder is still alive; the newer one decides the language.
  FakeMacroRecorder js(u"JScript");
  EXPECT_EQ(take(pvScriptStringLiteral(u"\u2028\u2028", true)), "\"\\u2028\\u2028\"");
}

// The two languages differ in their sets. VBScript counts & < > " CR LF, which makes 6, and
// JScript counts " CR LF and the backslash, which makes 4.
TEST(ScriptLiteral, CountsSpecialCharacters) {
  EXPECT_EQ(pvCountChars(u"a&b<c>\"\r\n\\", pvIsVBSpecial), 6u);
  EXPECT_EQ(pvCountChars(u"a&b<c>\"\r\n\\", pvIsJSSpecial), 4u);
  EXPECT_EQ(pvCountChars(nullptr, pvIsJSSpecial), 0u);
}

// VBScript puts a space after the name even without arguments and uses no parentheses, while
// JScript needs both parentheses and the semicolon. A null or empty comment adds no comment mark.
// A quoted empty argument is left out in JScript, which gives empty parentheses.
TEST(ScriptCall, StatementShapes) {
  struct Case {
    const char16_t* language;
    const char16_t* arguments;
    bool quote;
    const char16_t* comment;
    const char* statement;
  } cases[] = {
      {u"VBScript", nullptr, false, nullptr, "ActiveDocument.ScrollToSelection "},
      {u"JScript", nullptr, false, nullptr, "ActiveDocument.ScrollToSelection();"},
      {u"VBScript", u"1", false, u"pvExtend", "ActiveDocument.ScrollToSelection 1 'pvExtend"},
      {u"JScript", u"1, 1", false, u"pvDocument, pvExtend",
       "ActiveDocument.ScrollToSelection(1, 1); //pvDocument, pvExtend"},
      {u"VBScript", u"a&b", true, u"", "ActiveDocument.ScrollToSelection \"a\"+chr(38)+\"b\""},
      {u"JScript", u"", true, nullptr, "ActiveDocument.ScrollToSelection();"},
  };
  for (const Case& c : cases) {
    FakeMacroRecorder recorder(c.language);
    EXPECT_EQ(take(pvScriptCallStatement(u"ActiveDocument.ScrollToSelection", c.arguments, c.quote, c.comment)),
              c.statement);
  }
  EXPECT_EQ(pvScriptCallStatement(nullptr, u"1", false, nullptr), nullptr);
  EXPECT_EQ(pvScriptCallStatement(u"", u"1", false, nullptr), nullptr);
}

TEST(ScriptCall, CallWithString) {
  {
    // The block ends this recorder before the VBScript one is built.
    FakeMacroRecorder recorder(u"JScript");
    EXPECT_EQ(take(pvScriptCallWithString(u"Selection.InsertElement", u"para", true)),
              "Selection.InsertElement(\"para\");");
    EXPECT_EQ(take(pvScriptCallWithString(u"Selection.MoveLeft", u"1", false)), "Selection.MoveLeft(1);");
    EXPECT_EQ(take(pvScriptCallWithString(u"Selection.MoveLeft", nullptr, true)), "Selection.MoveLeft();");
  }
  FakeMacroRecorder recorder(u"VBScript");
  // The escaped inside of the literal, between quotes.
  EXPECT_EQ(take(pvScriptCallWithString(u"Selection.TypeText", u"\n", true)),
            "Selection.TypeText \"\"+chr(10)+\"\"");
  // Empty text is still an argument here and becomes an empty literal; null is what leaves the
  // argument out.
  EXPECT_EQ(take(pvScriptCallWithString(u"Selection.TypeText", u"", true)), "Selection.TypeText \"\"");
  EXPECT_EQ(pvScriptCallWithString(u"", u"x", true), nullptr);
}
