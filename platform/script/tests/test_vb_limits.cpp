/*
 * Feeds the engine generated programs whose nesting or length would exhaust a plainly recursive
 * implementation. Small builders assemble the text, the tests pass it to Parse, and the verdict is
 * read from the site's error list and the collected output. Two outcomes are kept apart: nesting
 * past the limit ends in error 28 and leaves the engine usable, while long flat chains and
 * moderate nesting have to run to their result. A last table does the same for array bounds at the
 * edge of LONG.
 */
#include "platform/script/tests/pvvbtestengine.h"

#include <functional>
#include <string>

namespace {

// Texts as long and as deep as a damaged or hostile macro brings them, made
// here: each once crashed the process (its stack overflowed in the parser,
// the evaluator or the tree's destruction) or ran for minutes.
std::u16string repeated(std::u16string_view piece, std::size_t times) {
  std::u16string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Gives times items with between in the gaps: "1", " + " and 3 make "1 + 1 + 1". times must be at
// least 1, because times - 1 is unsigned and would wrap to a huge count for 0.
std::u16string joined(std::u16string_view item, std::u16string_view between, std::size_t times) {
  return std::u16string(item) + repeated(std::u16string(between) + std::u16string(item), times - 1);
}

std::u16string parenthesised(std::size_t depth, std::u16string_view inner = u"1") {
  return repeated(u"(", depth) + std::u16string(inner) + repeated(u")", depth);
}

// Every condition is 1, so the single Print in the middle runs and its output proves that
// execution reached the innermost block.
std::u16string nestedIfs(std::size_t depth) {
  return repeated(u"If 1 Then\n", depth) + u"Print 1\n" + repeated(u"End If\n", depth);
}

// The text is a function, so each large string is built only when its turn comes and is gone
// before the next one.
struct DeepText {
  const char* name;
  std::function<std::u16string()> text;
};

class VbLimits : public PVVbEngineTest {
protected:
  // The text stops with error 28 at a place inside it, and the engine takes the next text.
  void ExpectOutOfStackSpace(const std::u16string& text) {
    ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    EXPECT_NE(Parse(text), S_OK);
    // Asserted, not just expected, because errors[0] is read next. A failed assertion leaves only
    // this helper, so a caller's loop goes on with its next text.
    ASSERT_EQ(site_.errors.size(), 1u);
    EXPECT_EQ(ErrorNumber(site_.errors[0]), pvvberr::kOutOfStackSpace) << pvToUtf8(site_.errors[0].description);
    EXPECT_EQ(site_.errors[0].description, u"Out of stack space");
    EXPECT_EQ(Parse(u"Print \"still usable\""), S_OK);
    EXPECT_EQ(out_.output, u"still usable");
  }
};

TEST_F(VbLimits, NestingPastTheLimitIsOutOfStackSpace) {
  // Each entry nests through a different construct. Eval and Execute hide the depth in a string
  // literal, so the outer text is shallow and the limit is met only when that string is parsed at
  // run time. The member chain is deep without brackets, as each .Pattern wraps the expression
  // before it.
  const DeepText kTexts[] = {
      {"parentheses", [] { return u"x = " + parenthesised(100000); }},
      {"signs", [] { return u"x = " + repeated(u"-", 100000) + u"1"; }},
      {"Not", [] { return u"x = " + repeated(u"Not ", 100000) + u"1"; }},
      {"an exponent's signs", [] { return u"x = 2 ^ " + repeated(u"-", 100000) + u"1"; }},
      {"a constant's parentheses", [] { return u"Const c = " + parenthesised(100000); }},
      {"arguments", [] { return u"x = " + repeated(u"Abs(", 100000) + u"1" + repeated(u")", 100000); }},
      {"If blocks", [] { return nestedIfs(50000); }},
      {"Ifs on one line", [] { return repeated(u"If 1 Then ", 50000) + u"x = 1"; }},
      {"loops", [] { return repeated(u"Do\n", 50000) + repeated(u"Loop\n", 50000); }},
      {"Eval's text", [] { return u"x = Eval(\"" + parenthesised(100000) + u"\")"; }},
      {"Execute's text", [] { return u"Execute \"x = " + parenthesised(100000) + u"\""; }},
      {"a member chain", [] { return u"Set r = New RegExp\nx = r" + repeated(u".Pattern", 100000); }},
  };
  for (const DeepText& deep : kTexts) {
    SCOPED_TRACE(deep.name);
    // The helper expects exactly one error and compares the whole output, so every text needs a
    // restarted engine.
    StopEngine();
    StartEngine();
    ExpectOutOfStackSpace(deep.text());
  }
}

TEST_F(VbLimits, TheErrorIsWhereTheTextGoesTooDeep) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_NE(Parse(u"Print 1\nx = 1 + " + parenthesised(100000)), S_OK);
  ASSERT_EQ(site_.errors.size(), 1u);
  // Lines and columns count from 0. "x = 1 + " fills columns 0 to 7 of the second line, so the
  // first parenthesis is at 8.
  EXPECT_EQ(site_.errors[0].line, 1u);
  EXPECT_GT(site_.errors[0].column, 8) << "inside the parentheses";
  EXPECT_EQ(out_.output, u"") << "a compile error: nothing of the text ran";
}

TEST_F(VbLimits, AnErrorHandlerTakesTheLimitOfEvalsText) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  EXPECT_EQ(Parse(u"On Error Resume Next\nx = Eval(\"" + parenthesised(100000) + u"\")\nPrint Err.Number"), S_OK);
  EXPECT_EQ(out_.output, u"28");
}

TEST_F(VbLimits, MacrosNestedAsDeepAsPeopleWriteThemRun) {
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // Not -2 is 1, since -2 has every bit set but the lowest; the second 1 comes from the nested
  // Ifs.
  EXPECT_EQ(Parse(u"Print " + parenthesised(300, u"Not -" + parenthesised(100, u"2")) + u"\n" + nestedIfs(300)), S_OK);
  EXPECT_EQ(out_.output, u"1|1");
}

// Chains are evaluated in a loop, whatever their length; a run of & makes one text.
const PVVbScriptCase kChainCases[] = {
    {u"Print 1 & 2 + 3 & 4", u"154"},
    {u"Print IsNull(Null & Null & Null) & (Null & 1 & Null & 2)", u"True12"},
    {u"Print 10 - 2 - 3 & \"|\" & 2 ^ 3 ^ 2 & \"|\" & 100 / 10 / 5", u"5|64|2"},
    {u"Set a = New RegExp\nSet b = a\nPrint a Is b = True", u"True"},
    {u"x = \"a\" & (1 / 0) & \"b\"", u"", 11, 0},
    {u"Set o = New RegExp\nx = \"a\" & \"b\" & o", u"", 438, 1},
};

// In the first case + binds tighter than &, so it joins 1, 5 and 4. Is and = have equal rank and
// group to the left, giving (a Is b) = True. A case's last two numbers are the error and its line,
// from 0.
TEST_F(VbLimits, ChainsKeepTheLanguagesRules) { ExpectEveryCase(kChainCases); }

TEST_F(VbLimits, ChainsOfAnyLengthAreEvaluated) {
  struct Chain {
    const char* name;
    std::u16string text;
    std::u16string output;
  };
  // The comparisons group to the left: 1 = 1 is True, which is -1, so the next = 1 gives False,
  // and False = 1 stays False to the end.
  const Chain kChains[] = {
      {"sums", u"Print " + joined(u"1", u" + ", 100000), u"100000"},
      {"texts", u"Print Len(\"\" & " + joined(u"\"a\"", u" & ", 200000) + u")", u"200000"},
      {"comparisons", u"Print " + joined(u"1", u" = ", 100000), u"False"},
      {"an appended text", u"y = 1\nx = \"\"\nx = x & (" + joined(u"y", u" + ", 200000) + u")\nPrint x", u"200000"},
  };
  for (const Chain& chain : kChains) {
    SCOPED_TRACE(chain.name);
    StopEngine();
    StartEngine();
    ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    EXPECT_EQ(Parse(chain.text), S_OK);
    EXPECT_EQ(out_.output, chain.output);
  }
}

// An array's count is one more than its upper bound, which may be LONG's largest.
const PVVbScriptCase kArrayCases[] = {
    {u"ReDim a(2147483647)", u"", 7, 0},
    {u"ReDim a(1)\nReDim Preserve a(2147483647)", u"", 7, 1},
    {u"Dim a(2147483647)", u"", 7, 0},
    {u"On Error Resume Next\nReDim a(2147483647)\nPrint Err.Number", u"7"},
};

TEST_F(VbLimits, AnArrayUpToTheLargestBoundIsOutOfMemory) { ExpectEveryCase(kArrayCases); }

}  // namespace
