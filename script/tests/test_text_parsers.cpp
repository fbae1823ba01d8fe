/*
 * Exercises the VBScript and JScript text parsers on literal lines and whole texts. One helper
 * runs a table of lines through ParseDeclaration and compares the names and kind it reports.
 * Another walks a text by handing NextProcedure the position it last returned, collecting one
 * piece per call until no position comes back; the tests then compare the parts of those pieces.
 */
#include "script/sltextparser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DeclarationCase {
  std::u16string_view line;
  bool declares;
  std::u16string_view object;
  std::u16string_view event;
  bool isFunction;
};

void expectDeclarations(const CSLTextParser& parser, std::initializer_list<DeclarationCase> cases) {
  for (const DeclarationCase& c : cases) {
    // The outputs start out different from what a declaring row expects, so a parser that returns
    // true without setting one of them fails below.
    std::u16string object = u"?", event = u"?";
    bool isFunction = !c.isFunction;
    const std::string shown(c.line.begin(), c.line.end());
    // A failed assertion leaves only this helper: the remaining rows are skipped, but the calling
    // test goes on.
    ASSERT_EQ(parser.ParseDeclaration(c.line, object, event, isFunction), c.declares) << shown;
    // The outputs of a refused line are not compared, so the last three columns of such a row have
    // no effect.
    if (!c.declares) continue;
    EXPECT_EQ(object, c.object) << shown;
    EXPECT_EQ(event, c.event) << shown;
    EXPECT_EQ(isFunction, c.isFunction) << shown;
  }
}

TEST(VBScriptTextParser, RecognisesDeclarations) {
  // The first underscore splits object from event and a second one ends the event: x_y_z gives x
  // and y. Without an underscore the whole name is the event, but one with nothing after it makes
  // the line no declaration.
  expectDeclarations(CSLVBScriptTextParser(), {
      {u"Sub Button1_Click()\r\n", true, u"Button1", u"Click", false},
      {u"Function Main()\r\n", true, u"", u"Main", true},
      {u" \tsub  x_y_z(a)", true, u"x", u"y", false},
      {u"FUNCTION F", true, u"", u"F", true},
      {u"Sub\tA2", true, u"", u"A2", false},
      {u"Sub Button1_()", false, u"", u"", false},
      {u"Private Sub A()", false, u"", u"", false},
      {u"Public Function A()", false, u"", u"", false},
      {u"Sub1 A", false, u"", u"", false},
      {u"Subroutine A", false, u"", u"", false},
      {u"Sub 1A", false, u"", u"", false},
      {u"Sub _A", false, u"", u"", false},
      {u"x = 1", false, u"", u"", false},
  });
}

TEST(VBScriptTextParser, RecognisesEndLines) {
  CSLVBScriptTextParser parser;
  EXPECT_TRUE(parser.IsEndLine(u"End Sub\r\n", false));
  // Case, runs of blanks and a trailing comment do not matter, but the kind asked for must match
  // and the keyword must end there, so Subx and Sub1 fail.
  EXPECT_TRUE(parser.IsEndLine(u" \tend \t SUB ' done\r\n", false));
  EXPECT_TRUE(parser.IsEndLine(u"End Function", true));
  EXPECT_FALSE(parser.IsEndLine(u"End Function\r\n", false));
  EXPECT_FALSE(parser.IsEndLine(u"End Sub\r\n", true));
  EXPECT_FALSE(parser.IsEndLine(u"End Subx\r\n", false));
  EXPECT_FALSE(parser.IsEndLine(u"End Sub1\r\n", false));
  EXPECT_FALSE(parser.IsEndLine(u"EndSub\r\n", false));
  EXPECT_EQ(parser.GetEndStatement(false), u"End Sub");
  EXPECT_EQ(parser.GetEndStatement(true), u"End Function");
}

std::vector<SLProcedurePiece> pieces(const CSLTextParser& parser, std::u16string_view text) {
  std::vector<SLProcedurePiece> all;
  // The condition asks whether a position is present, not whether it is nonzero, so the start at 0
  // enters the loop.
  for (std::optional<std::size_t> position = 0; position;) {
    // The piece is added before the call, so even an empty text yields one.
    all.emplace_back();
    position = parser.NextProcedure(text, *position, all.back());
  }
  return all;
}

void expectPiece(const SLProcedurePiece& piece, std::u16string_view object, std::u16string_view event,
                 std::u16string_view declaration, std::u16string_view body, std::u16string_view endLine) {
  EXPECT_EQ(piece.objectName, object);
  EXPECT_EQ(piece.eventName, event);
  EXPECT_EQ(piece.declaration, declaration);
  EXPECT_EQ(piece.body, body);
  EXPECT_EQ(piece.endLine, endLine);
}

TEST(VBScriptTextParser, CutsATextIntoProcedures) {
  const auto all = pieces(CSLVBScriptTextParser(),
                          u"Dim a\r\nSub Button1_Click\r\n  a = 1\r\nEnd Sub\r\n\r\n\r\n  \r\nFunction F\r\nEnd Function");
  // Stops here on a wrong count, because the indexing below would run past the end of the vector.
  ASSERT_EQ(all.size(), 4u);
  expectPiece(all[0], u"", u"", u"", u"Dim a\r\n", u"");
  // The empty lines after the end line are consumed; a blank one is not empty.
  expectPiece(all[1], u"Button1", u"Click", u"Sub Button1_Click\r\n", u"  a = 1\r\n", u"End Sub\r\n");
  expectPiece(all[2], u"", u"", u"", u"  \r\n", u"");
  // The text stops right after End Function, yet the piece's end line carries a line break.
  expectPiece(all[3], u"", u"F", u"Function F\r\n", u"", u"End Function\r\n");
}

TEST(VBScriptTextParser, ClosesAProcedureThatTheTextEndsIn) {
  const auto sub = pieces(CSLVBScriptTextParser(), u"Sub A_B\r\nx = 1\r\ny = 2");
  ASSERT_EQ(sub.size(), 1u);
  // The parser completes both the unfinished last line and the missing end line, in the kind of
  // the declaration.
  expectPiece(sub[0], u"A", u"B", u"Sub A_B\r\n", u"x = 1\r\ny = 2\r\n", u"End Sub\r\n");

  const auto function = pieces(CSLVBScriptTextParser(), u"Function Main");
  ASSERT_EQ(function.size(), 1u);
  expectPiece(function[0], u"", u"Main", u"Function Main\r\n", u"", u"End Function\r\n");

  // The wrong kind of end line does not end the procedure.
  const auto wrong = pieces(CSLVBScriptTextParser(), u"Function G\r\nEnd Sub\r\n");
  ASSERT_EQ(wrong.size(), 1u);
  expectPiece(wrong[0], u"", u"G", u"Function G\r\n", u"End Sub\r\n", u"End Function\r\n");
}

TEST(VBScriptTextParser, ALoneLineFeedEndsNoLine) {
  const auto all = pieces(CSLVBScriptTextParser(), u"Sub A\nx\nEnd Sub\n");
  ASSERT_EQ(all.size(), 1u);
  // Only a carriage return with line feed separates lines, so the whole text is one declaration
  // line and the end line is supplied.
  expectPiece(all[0], u"", u"A", u"Sub A\nx\nEnd Sub\n\r\n", u"", u"End Sub\r\n");
}

TEST(JScriptTextParser, RecognisesDeclarations) {
  // Here the keyword is case-sensitive and a double colon separates object from event, so the
  // underscore in a_b stays part of the object name.
  expectDeclarations(CSLJScriptTextParser(), {
      {u"function Form1::Load() {", true, u"Form1", u"Load", true},
      {u"  function main(a, b)", true, u"", u"main", true},
      {u"function a_b::c2", true, u"a_b", u"c2", true},
      {u"Function Form1::Load() {", false, u"", u"", true},
      {u"function A::()", false, u"", u"", true},
      {u"function(a)", false, u"", u"", true},
      {u"functionA()", false, u"", u"", true},
  });
  EXPECT_EQ(CSLJScriptTextParser().GetEndStatement(false), u"}");
}

TEST(JScriptTextParser, AWholeTextIsOneGeneralPiece) {
  const std::u16string_view text = u"function Form1::Load() {\r\n}\r\nvar x;";
  const auto all = pieces(CSLJScriptTextParser(), text);
  ASSERT_EQ(all.size(), 1u);
  expectPiece(all[0], u"", u"", u"", text, u"");
  SLProcedurePiece rest;
  // Offset 29 is where "var x;" starts: 24 characters and a line break, then the brace and another
  // break. The false result means that no piece follows; this one is still filled.
  EXPECT_FALSE(CSLJScriptTextParser().NextProcedure(text, 29, rest));
  EXPECT_EQ(rest.body, u"var x;");
}

}  // namespace
