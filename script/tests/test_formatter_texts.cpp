/*
 * Checks the texts and word classes that the built-in VBScript and JScript formatters give:
 * keyword case, declarations, parameters, type names, statement pieces and function signatures.
 * Most tests put the same question to both, since VBScript rewrites case and writes types where
 * JScript leaves them out. Variant types are passed as plain numbers. The formatters are created
 * anew in each test, and the locale is the one piece of global state that is changed and restored.
 */
#include "script/sljscriptformater.h"
#include "script/slvbscriptformater.h"
#include "script/slvbscriptfunctions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The word is rewritten in place, and the result tells whether its text really changed: "DIM"
// gives true, "Dim" gives false.
TEST(ApplyKeywordCase, WritesOneCapitalForKeywordsOperatorsAndConstants) {
  struct Case {
    std::u16string word;
    PVUInt16 wordClass;
    std::u16string cased;
    bool changed;
  };
  // A constant that starts with a lower-case "vb" keeps it and gets its capital on the third
  // letter, as in "vbRed". "VBRED" does not start that way and becomes "Vbred", and "vb" alone has
  // no third letter. A keyword such as "vbx" gets the ordinary capital. Functions, plain words and
  // comments stay as typed.
  const Case cases[] = {
      {u"vbred", kSLConstant, u"vbRed", true},     {u"vbRed", kSLConstant, u"vbRed", false},
      {u"VBRED", kSLConstant, u"Vbred", true},     {u"vb", kSLConstant, u"Vb", true},
      {u"nothing", kSLConstant, u"Nothing", true}, {u"dim", kSLKeyword, u"Dim", true},
      {u"DIM", kSLKeyword, u"Dim", true},          {u"Dim", kSLKeyword, u"Dim", false},
      {u"vbx", kSLKeyword, u"Vbx", true},          {u"and", kSLOperator, u"And", true},
      {u"msgbox", kSLFunction, u"msgbox", false},  {u"foo", kSLPlain, u"foo", false},
      {u"x", kSLComment, u"x", false},
  };
  CSLVBScriptFormater vbscript;
  for (const Case& c : cases) {
    std::u16string word = c.word;
    EXPECT_EQ(vbscript.ApplyKeywordCase(word, c.wordClass), c.changed);
    EXPECT_EQ(word, c.cased);
  }
  CSLJScriptFormater jscript;
  std::u16string word = u"IF";
  EXPECT_FALSE(jscript.ApplyKeywordCase(word, kSLKeyword));
  EXPECT_EQ(word, u"IF");
}

// Return types 0 and 24 both count as no result and give a Sub; the others tried here give a
// Function. The end statement must be asked with the same type, or it will not match its opening
// line.
TEST(FormatDeclarations, ChooseSubOrFunctionByTheReturnType) {
  CSLVBScriptFormater vbscript;
  EXPECT_EQ(vbscript.FormatProcDeclaration(u"Foo", u"a, b", 0), u"Sub Foo(a, b)");
  EXPECT_EQ(vbscript.FormatProcDeclaration(u"Foo", u"", 24), u"Sub Foo()");
  // The type name follows the bracket directly, without "As". Event declarations, as two lines
  // below, do not name it at all.
  EXPECT_EQ(vbscript.FormatProcDeclaration(u"Foo", u"a", 8), u"Function Foo(a) String");
  EXPECT_EQ(vbscript.FormatEventDeclaration(u"Button1", u"Click", u"", 0), u"Sub Button1_Click()");
  EXPECT_EQ(vbscript.FormatEventDeclaration(u"Form", u"Unload", u"x", 11), u"Function Form_Unload(x)");
  EXPECT_EQ(vbscript.FormatEndStatement(u"Foo", u"", 0), u"End Sub");
  EXPECT_EQ(vbscript.FormatEndStatement(u"Foo", u"", 24), u"End Sub");
  EXPECT_EQ(vbscript.FormatEndStatement(u"Foo", u"", 3), u"End Function");

  CSLJScriptFormater jscript;
  EXPECT_EQ(jscript.FormatProcDeclaration(u"f", u"a", 0), u"function f(a)");
  // With a return type the blank before the type name is still written, but no name follows it in
  // JScript.
  EXPECT_EQ(jscript.FormatProcDeclaration(u"f", u"a", 3), u"function f(a) ");
  // The event header already opens the brace that FormatEndStatement closes, and the return type
  // makes no difference.
  EXPECT_EQ(jscript.FormatEventDeclaration(u"Form1", u"Load", u"", 0), u"function Form1::Load() {");
  EXPECT_EQ(jscript.FormatEventDeclaration(u"Form1", u"Load", u"", 3), u"function Form1::Load() {");
  EXPECT_EQ(jscript.FormatEndStatement(u"f", u"", 3), u"}");
}

// The last argument asks for the type in a single call; SetTypedParameters asks for it in all
// later ones, even where that argument is false.
TEST(FormatParameter, VBScriptWritesByValOptionalAndTheType) {
  CSLVBScriptFormater vbscript;
  EXPECT_EQ(vbscript.FormatParameter(u"x", 12, true, true, false), u"ByVal Optional x");
  // Type 8 is a String, so the request for Optional is dropped without an error. Type 12, the
  // Variant, keeps it.
  EXPECT_EQ(vbscript.FormatParameter(u"x", 8, false, true, false), u"x") << "Optional only for a Variant";
  EXPECT_EQ(vbscript.FormatParameter(u"x", 8, false, false, true), u"x As String");
  vbscript.SetTypedParameters(true);
  EXPECT_EQ(vbscript.FormatParameter(u"n", 3, true, false, false), u"ByVal n As Long");
  EXPECT_EQ(vbscript.FormatParameter(u"v", 12, false, true, false), u"Optional v As Variant");

  CSLJScriptFormater jscript;
  EXPECT_EQ(jscript.FormatParameter(u"x", 12, true, true, true), u"x");
}

TEST(GetTypeName, NamesTheVariantTypes) {
  // Several types share one name, so a name cannot be turned back into its number. Type 24, which
  // makes a Sub above, has no name of its own and reads "Unknown", as do 0 and 7.
  const std::pair<SLVarType, std::u16string_view> table[] = {
      {2, u"Integer"}, {18, u"Integer"}, {22, u"Integer"}, {23, u"Integer"}, {3, u"Long"},
      {19, u"Long"},   {4, u"Single"},   {5, u"Double"},   {8, u"String"},   {30, u"String"},
      {9, u"Object"},  {13, u"Object"},  {29, u"Object"},  {11, u"Boolean"}, {16, u"Boolean"},
      {17, u"Boolean"}, {12, u"Variant"}, {0, u"Unknown"}, {7, u"Unknown"},  {24, u"Unknown"},
  };
  CSLVBScriptFormater vbscript;
  for (const auto& [type, name] : table) EXPECT_EQ(vbscript.GetTypeName(type), name) << type;
  EXPECT_EQ(CSLJScriptFormater().GetTypeName(8), u"");
}

TEST(TextProvider, GivesTheStatementPiecesByCode) {
  // The position in this array is the code, so inserting a piece would shift all codes after it.
  // Blanks inside the pieces count.
  const std::u16string_view vbscript[] = {
      u"Boolean", u"Integer", u"Long", u"Single", u"Double", u"String", u"Variant", u"Object", u", ", u"(",
      u")", u"ByVal ", u" As ", u" As Object", u"Dim ", u"Sub ", u"Function ", u"End ", u"'", u"_"};
  // Taken from a temporary formatter, so the provider has to work after that object is gone.
  const SLTextProvider vb = CSLVBScriptFormater().GetTextProvider();
  const SLTextProvider generic = CSLJScriptFormater().GetTextProvider();
  for (PVInt32 code = 0; code < 20; ++code) {
    EXPECT_EQ(vb(code), vbscript[code]) << code;
    // These are the comma, the two brackets and the underscore. The other codes give an empty text
    // outside VBScript.
    const bool shared = code == 8 || code == 9 || code == 10 || code == 19;
    EXPECT_EQ(generic(code), shared ? vbscript[code] : u"") << code;
  }
  // One below and one above the valid range of 0 to 19, and one far outside: the answer is an
  // empty text, not an error.
  for (PVInt32 code : {-1, 20, 1000}) {
    EXPECT_EQ(vb(code), u"");
    EXPECT_EQ(generic(code), u"");
  }
}

TEST(BuiltinFunctions, NinetyNamesWithSignatures) {
  CSLVBScriptFormater vbscript;
  const std::vector<std::u16string> names = vbscript.GetFunctionNames();
  ASSERT_EQ(names.size(), 90u);
  EXPECT_EQ(names.front(), u"Abs");
  EXPECT_EQ(names.back(), u"Year");
  for (const SLBuiltinFunction& function : slVBScriptBuiltinFunctions()) {
    // Upper-casing the name first makes each lookup prove that case is ignored, besides checking
    // that the function is known as one.
    EXPECT_EQ(vbscript.GetWordClass(slUpper(function.name)), kSLFunction) << std::string(function.name.begin(), function.name.end());
    const std::u16string signature = vbscript.GetFunctionSignature(function.name);
    // The signature of Split is the one that lacks the leading word "Function", so it is compared
    // with its own opening.
    const std::u16string documented = function.name == u"Split" ? u"Split(" : u"Function " + std::u16string(function.name) + u"(";
    EXPECT_TRUE(signature.starts_with(documented)) << std::string(signature.begin(), signature.end());
  }
  // The four quoted exactly; names are looked up without regard to case.
  EXPECT_EQ(vbscript.GetFunctionSignature(u"asc"), u"Function Asc(String As String) As Integer");
  EXPECT_EQ(vbscript.GetFunctionSignature(u"MID"), u"Function Mid(String, Start As Long, [Length])");
  EXPECT_EQ(vbscript.GetFunctionSignature(u"MsgBox"),
            u"Function MsgBox(Prompt, [Buttons As VbMsgBoxStyle = vbOKOnly], [Title], [HelpFile], [Context]) As "
            u"VbMsgBoxResult");
  EXPECT_EQ(vbscript.GetFunctionSignature(u"Now"), u"Function Now()");
  EXPECT_EQ(vbscript.GetFunctionSignature(u"split"),
            u"Split(Expression[, Delimiter As String [, Count As Number[, Compare As Number]]])");
  // An unknown name gives an empty text, which is also JScript's answer to every name tried here.
  EXPECT_EQ(vbscript.GetFunctionSignature(u"NoSuchFunction"), u"");

  CSLJScriptFormater jscript;
  EXPECT_TRUE(jscript.GetFunctionNames().empty());
  EXPECT_EQ(jscript.GetFunctionSignature(u"Asc"), u"");
}

// A word has a single class, so for one that is listed more than once the later entry decides.
TEST(WordClasses, LaterEntriesReplaceEarlierOnes) {
  CSLVBScriptFormater vbscript;
  EXPECT_EQ(vbscript.GetWordClass(u"STRING"), kSLFunction);
  EXPECT_EQ(vbscript.GetWordClass(u"DIM"), kSLKeyword);
  EXPECT_EQ(vbscript.GetWordClass(u"XOR"), kSLOperator);
  EXPECT_EQ(vbscript.GetWordClass(u"VBARRAY"), kSLConstant);
  EXPECT_EQ(vbscript.GetWordClass(u"NOTAWORD"), kSLPlain);
  CSLJScriptFormater jscript;
  // The configurable formatter's default text has "delete" and "void" among its keywords instead,
  // so the two JScript formatters differ here.
  EXPECT_EQ(jscript.GetWordClass(u"delete"), kSLOperator);
  EXPECT_EQ(jscript.GetWordClass(u"void"), kSLOperator);
  EXPECT_EQ(jscript.GetWordClass(u"while"), kSLKeyword);
  EXPECT_EQ(jscript.GetWordClass(u"While"), kSLPlain);
}

TEST(WordClasses, CaseIsFoldedTheSameUnderEveryLocale) {
  // Under a Turkish locale the runtime upper-cases "i" to a dotted capital;
  // the formatters fold case by the program's own mapping.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // If the system lacks this locale, the call returns null and changes nothing; the expectations
  // below hold in either case.
  std::setlocale(LC_ALL, "tr_TR.UTF-8");
  CSLVBScriptFormater vbscript;
  // The words used here contain an "i", the letter whose case pair differs in Turkish.
  EXPECT_EQ(vbscript.GetWordClass(u"if"), kSLKeyword);
  EXPECT_EQ(vbscript.GetWordClass(u"instr"), kSLFunction);
  std::u16string word = u"INSTR";
  // A function's name is left as typed, so nothing changes and the result is false.
  EXPECT_FALSE(vbscript.ApplyKeywordCase(word, kSLFunction));
  word = u"DIM";
  EXPECT_TRUE(vbscript.ApplyKeywordCase(word, kSLKeyword));
  EXPECT_EQ(word, u"Dim");
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
