/*
 * Runs a table of short scripts through the script engine and checks what each one prints and how
 * it ends. The table is plain data: a script, its expected output and, for a script that must
 * fail, the error number and usually the line. One loop takes the rows in turn, replaces the
 * engine, connects it, parses the script and compares the text collected in out_ and the errors
 * collected in site_ with the row. No row builds on an earlier one, so rows can be added, moved or
 * removed freely. A new language rule needs a new row and no new code.
 */
#include "platform/script/tests/pvvbtestengine.h"

#include "platform/text/pvutf.h"

namespace {

// One script, run in a fresh engine: what it prints (joined by "|"), or the
// error it ends with, its number and its 0-based line (-1: not checked).
//
// Where the language's documentation is silent, the cases below fix the choice:
// - a comparison of a string with a number compares numerically when one side
//   is written in the text and the string reads as a number; between two
//   variables the number is the smaller;
// - 0 / 0 is Overflow (6), x / 0 Division by zero (11);
// - Resume Next after a failed If condition goes on inside the Then branch;
// - a For loop's limit and step are read once, its counter may be changed;
// - For Each walks an array of several dimensions in memory order (the first
//   index fastest);
// - Class_Terminate runs when the last reference goes, before the next statement;
// - an undefined procedure called is Type mismatch (13), an undefined variable
//   under Option Explicit Variable is undefined (500).
struct Case {
  // The text goes to the engine exactly as written here, so the line breaks inside the literal are
  // the script's own. A "\n" starts a new line for the error reports, a colon only a new
  // statement.
  const char16_t* script;
  // Compared for failing scripts too, where it holds what was printed before the error. The script
  // that divides by zero again after On Error GoTo 0 expects "0" here and then error 11.
  const char16_t* output;
  // Zero means that the script must succeed, so rows without an error can leave out this field and
  // the next. Any other value means that the script must fail with exactly this number.
  long error = 0;
  // Zero is a real line, the first one, which is why "not checked" needs a negative value. In "Dim
  // a(2)\na(3) = 1" the bad index stands on the second line, so the row gives 1. The unclosed If
  // and For rows leave the line open.
  long line = -1;
};

// Many rows join several results into one string, so read the expected text piece by piece. (6 And
// 3) & (6 Or 3) & (6 Xor 3) gives 2, 7 and 5, hence "275". The row with Grow expects "7100", a 7
// followed by the upper bound 100. It also fixes an order: Grow runs as the index expression and
// enlarges the array to 100 before element 50 is looked up, which the old bound of 1 would have
// refused.
const Case kCases[] = {
    // Empty, Null and the comparisons of mixed types.
    {u"Print Empty = 0", u"True"},
    {u"Print Empty = \"\"", u"True"},
    {u"Print Empty < 1", u"True"},
    {u"Print IsEmpty(neverAssigned)", u"True"},
    {u"Print IsNull(Null + 1)", u"True"},
    {u"Print Null + 1", u"Null"},
    {u"Print IsNull(Null * 2) & IsNull(-Null)", u"TrueTrue"},
    {u"Print IsNull(Null = Null)", u"True"},
    {u"If Null Then\nPrint \"t\"\nElse\nPrint \"f\"\nEnd If", u"f"},
    {u"Print \"10\" < \"9\"", u"True"},
    {u"Print 10 < 9", u"False"},
    {u"Print 10 = \"10\"", u"True"},
    {u"a = \"10\": b = 9: Print a < b", u"False"},
    {u"a = \"10\": Print a < 9", u"False"},
    {u"a = \"8\": Print a < 9", u"True"},
    {u"a = \"8\": b = 9: Print a < b", u"False"},
    {u"a = 10: b = \"10\": Print a = b", u"False"},
    {u"a = 10: Print a = \"10\"", u"True"},
    {u"Print \"abc\" = \"ABC\"", u"False"},
    {u"Print \"abc\" < \"abd\"", u"True"},
    {u"Print 1 = 1.0", u"True"},
    {u"Print True = -1", u"True"},
    // Types and their promotion.
    {u"Print TypeName(32767)", u"Integer"},
    {u"Print TypeName(32767 + 1)", u"Long"},
    {u"x = 200 * 200: Print TypeName(x)", u"Long"},
    {u"Print TypeName(2147483647 + 1) & \" \" & (2147483647 + 1)", u"Double 2147483648"},
    {u"Print TypeName(1.5)", u"Double"},
    {u"Print TypeName(\"x\") & TypeName(True) & TypeName(Empty) & TypeName(Null) & TypeName(Nothing)",
     u"StringBooleanEmptyNullNothing"},
    {u"Print TypeName(CByte(5)) & TypeName(CCur(1.5)) & TypeName(CSng(1.5))", u"ByteCurrencySingle"},
    {u"Print TypeName(CByte(200) + CByte(100))", u"Integer"},
    {u"Print TypeName(#1/2/2003#)", u"Date"},
    {u"Print #1/2/2003#", u"1/2/2003"},
    {u"Print TypeName(Array())", u"Variant()"},
    {u"Print VarType(\"x\") & VarType(1) & VarType(Empty) & VarType(Null)", u"8201"},
    {u"Print VarType(Array())", u"8204"},
    {u"Print CCur(0.1) + CCur(0.2)", u"0.3"},
    // Conversions round half to even.
    {u"Print CInt(2.5)", u"2"},
    {u"Print CInt(3.5)", u"4"},
    {u"Print CInt(-2.5)", u"-2"},
    {u"Print CLng(1.5)", u"2"},
    {u"Print CInt(\"12\") + 1", u"13"},
    {u"Print CDbl(\"1.5\")", u"1.5"},
    {u"Print CBool(5)", u"True"},
    {u"Print CInt(32768)", u"", 6, 0},
    {u"Print CLng(\"abc\")", u"", 13, 0},
    {u"Print CStr(Null)", u"", 94, 0},
    // Arithmetic.
    {u"Print -7 Mod 3", u"-1"},
    {u"Print 7 Mod -3", u"1"},
    {u"Print 7 Mod 2.5", u"1"},
    {u"Print 7 \\ 2", u"3"},
    {u"Print -7 \\ 2", u"-3"},
    {u"Print 5.5 \\ 1 & \" \" & 4.5 \\ 1", u"6 4"},
    {u"Print 7 / 2", u"3.5"},
    {u"Print 2 ^ 10", u"1024"},
    {u"Print -2 ^ 2", u"-4"},
    {u"Print 1 + 2 * 3 ^ 2", u"19"},
    {u"Print (1 + 2) * 3", u"9"},
    {u"Print 1 / 0", u"", 11, 0},
    {u"Print 0 / 0", u"", 6, 0},
    {u"Print 5 \\ 0", u"", 11, 0},
    {u"Print 3 Mod 0", u"", 11, 0},
    {u"Print \"3\" + 4", u"7"},
    {u"Print \"5\" * \"2\"", u"10"},
    {u"Print \"3\" & 4", u"34"},
    {u"Print 1 & 2", u"12"},
    {u"Print \"a\" + \"b\"", u"ab"},
    {u"Print 1 + \"a\"", u"", 13, 0},
    {u"Print \"a\" & Null", u"a"},
    {u"Print IsNull(Null & Null)", u"True"},
    {u"t = \"ab\"\nt = t & t\nt = t & Null\nt = t & 1.5\nPrint t", u"abab1.5"},
    {u"Function G\nt = \"changed\"\nG = \"g\"\nEnd Function\nt = \"a\"\nt = t & G\nPrint t", u"ag"},
    {u"Const K = \"a\"\nK = K & \"b\"", u"", 501, 1},
    // Logic is bitwise, Boolean on Booleans, three-valued with Null.
    {u"Print True + 1", u"0"},
    {u"Print Not True", u"False"},
    {u"Print Not 0", u"-1"},
    {u"Print (6 And 3) & (6 Or 3) & (6 Xor 3)", u"275"},
    {u"Print True Eqv False", u"False"},
    {u"Print False Imp True", u"True"},
    {u"Print Null And False", u"False"},
    {u"Print Null Or True", u"True"},
    {u"Print IsNull(Null And True)", u"True"},
    // The lexer.
    {u"Print &HFF & \" \" & &H7FFF & \" \" & &HFFFF & \" \" & &HFFFF& & \" \" & &O17", u"255 32767 -1 65535 15"},
    {u"Print 1.5E3", u"1500"},
    {u"Print \"say \"\"hi\"\"\"", u"say \"hi\""},
    {u"x = 1 + _\n  2\nPrint x", u"3"},
    {u"Print 1 ' a comment\nREM another\nPrint 2", u"1|2"},
    {u"Print 1\rPrint 2\r\nPrint 3\nPrint 4", u"1|2|3|4"},
    {u"DIM Abc\nabc = 1\nPRINT ABC", u"1"},
    {u"x = 1: y = 2: Print x + y", u"3"},
    // If and Select.
    {u"x = 2\nIf x = 1 Then\nPrint \"one\"\nElseIf x = 2 Then\nPrint \"two\"\nElse\nPrint \"other\"\nEnd If", u"two"},
    {u"If 1 < 2 Then Print \"a\" Else Print \"b\"", u"a"},
    {u"If False Then Print \"a\": Print \"b\"\nPrint \"c\"", u"c"},
    {u"Select Case 5\nCase 1, 2\nPrint \"low\"\nCase 3 To 6\nPrint \"mid\"\nCase Else\nPrint \"high\"\nEnd Select",
     u"mid"},
    {u"Select Case 10\nCase Is > 5\nPrint \"big\"\nEnd Select", u"big"},
    {u"Select Case \"b\"\nCase \"a\"\nPrint 1\nCase \"b\", \"c\"\nPrint 2\nEnd Select", u"2"},
    {u"Select Case 9\nCase 1\nPrint 1\nCase Else\nPrint \"else\"\nEnd Select", u"else"},
    {u"Select Case 9\nCase 1\nPrint 1\nEnd Select\nPrint \"none\"", u"none"},
    // Loops.
    {u"For i = 1 To 3: Print i: Next", u"1|2|3"},
    {u"For i = 1 To 0: Print i: Next: Print \"done\"", u"done"},
    {u"For i = 3 To 1 Step -1: Print i: Next", u"3|2|1"},
    {u"For i = 0 To 1 Step 0.5: Print i: Next", u"0|0.5|1"},
    {u"For i = 1 To 3: Next: Print i", u"4"},
    {u"s = 1\nFor i = 1 To 3 Step s\ns = 5\nPrint i\nNext", u"1|2|3"},
    {u"For i = 1 To 10\ni = i + 4\nPrint i\nNext", u"5|10"},
    {u"For i = 1 To 5\nDo\nIf i = 3 Then Exit For\nExit Do\nLoop\nPrint i\nNext\nPrint \"end \" & i", u"1|2|end 3"},
    {u"For i = 1 To 2\nFor j = 1 To 2\nPrint i & j\nNext\nNext", u"11|12|21|22"},
    {u"i = 0: Do While i < 3: i = i + 1: Loop: Print i", u"3"},
    {u"i = 0: Do Until i = 2: i = i + 1: Loop: Print i", u"2"},
    {u"i = 0\nDo\ni = i + 1\nLoop Until i >= 5\nPrint i", u"5"},
    {u"i = 10\nDo\ni = i + 1\nLoop While i < 5\nPrint i", u"11"},
    {u"Do\ni = i + 1\nIf i = 4 Then Exit Do\nLoop\nPrint i", u"4"},
    {u"i = 0\nWhile i < 3\ni = i + 1\nWend\nPrint i", u"3"},
    {u"a = Array(1, 2, 3)\nFor Each x In a\ns = s + x\nNext\nPrint s", u"6"},
    {u"Dim m(1, 1)\nm(0, 0) = 1: m(1, 0) = 2: m(0, 1) = 3: m(1, 1) = 4\nFor Each x In m: s = s & x: Next\nPrint s",
     u"1234"},
    {u"For Each x In Array(1, 2, 3)\nIf x = 2 Then Exit For\nNext\nPrint x", u"2"},
    {u"For Each x In 5\nNext", u"", 451, 0},
    // Arrays.
    {u"Dim a(2)\na(0) = \"x\"\nPrint UBound(a) & a(0)", u"2x"},
    {u"Dim a(2, 3)\nPrint UBound(a, 1) & \",\" & UBound(a, 2) & \",\" & LBound(a)", u"2,3,0"},
    {u"Dim a, b(1), c\nb(1) = 2\nPrint b(1)", u"2"},
    {u"Dim a(2)\na(3) = 1", u"", 9, 1},
    {u"Dim a(2)\nPrint UBound(a, 2)", u"", 9, 1},
    {u"ReDim a(2)\na(2) = 5\nReDim Preserve a(4)\nPrint a(2) & UBound(a)", u"54"},
    {u"ReDim a(2, 2)\nReDim Preserve a(3, 2)", u"", 9, 1},
    {u"ReDim a(2, 2)\na(1, 1) = 7\nReDim Preserve a(2, 5)\nPrint a(1, 1) & UBound(a, 2)", u"75"},
    {u"ReDim a(2)\na(1) = 3\nReDim a(2)\nPrint IsEmpty(a(1))", u"True"},
    {u"Dim a(2)\nReDim a(3)", u"", 10, 1},
    {u"Dim a(2)\na(0) = 1\nErase a\nPrint UBound(a) & IsEmpty(a(0))", u"2True"},
    {u"Print UBound(Array()) & \" \" & UBound(Array(1, 2))", u"-1 1"},
    {u"a = Array(Array(1, 2), 3)\nPrint a(0)(1)", u"2"},
    {u"x = Array(1, 2)\nx(0) = 5\nPrint x(0)", u"5"},
    {u"a = Array(1, 2)\nb = a\nb(0) = 9\nPrint a(0)", u"1"},
    {u"Print IsArray(Array(1)) & IsArray(1)", u"TrueFalse"},
    {u"x = 1\nPrint x(0)", u"", 13, 1},
    {u"Function Grow\nReDim Preserve a(100)\nGrow = 50\nEnd Function\nReDim a(1)\na(Grow) = 7\nPrint a(Grow) & UBound(a)", u"7100"},
    // Declarations.
    {u"Const K = 5\nPrint K * 2", u"10"},
    {u"Const K = -5, L = \"s\"\nPrint K & L", u"-5s"},
    {u"Const K = 5\nK = 6", u"", 501, 1},
    {u"Option Explicit\nDim x\nx = 1\ny = 2", u"", 500, 3},
    {u"Option Explicit\nPrint z", u"", 500, 1},
    {u"Private p\np = 2\nPublic q\nq = 3\nPrint p + q", u"5"},
    {u"Dim x\nDim x", u"", 1041, 1},
    {u"Sub A\nEnd Sub\nSub A\nEnd Sub", u"", 1041, 2},
    // Procedures.
    {u"Function Add(a, b)\nAdd = a + b\nEnd Function\nPrint Add(2, 3)", u"5"},
    {u"Print Twice(4)\nFunction Twice(x)\nTwice = x * 2\nEnd Function", u"8"},
    {u"Sub Inc(x)\nx = x + 1\nEnd Sub\nn = 1\nInc n\nPrint n", u"2"},
    {u"Sub Inc(ByVal x)\nx = x + 1\nEnd Sub\nn = 1\nInc n\nPrint n", u"1"},
    {u"Sub Inc(ByRef x)\nx = x + 1\nEnd Sub\nn = 1\nInc (n)\nPrint n", u"1"},
    {u"Sub Inc(x)\nx = x + 1\nEnd Sub\nn = 1\nCall Inc(n)\nPrint n", u"2"},
    {u"Sub Inc(x)\nx = x + 1\nEnd Sub\nDim a(1)\na(0) = 1\nInc a(0)\nPrint a(0)", u"2"},
    {u"Const K = 1\nSub Inc(x)\nx = x + 1\nEnd Sub\nInc K\nPrint K", u"1"},
    {u"Sub Grow(x)\nReDim a(5)\nEnd Sub\nReDim a(1)\nGrow a(0)", u"", 10, 1},
    {u"Function Fact(n)\nIf n <= 1 Then\nFact = 1\nElse\nFact = n * Fact(n - 1)\nEnd If\nEnd Function\nPrint Fact(10)",
     u"3628800"},
    {u"Function F()\nF = 1\nExit Function\nF = 2\nEnd Function\nPrint F()", u"1"},
    {u"Sub S\nPrint 1\nExit Sub\nPrint 2\nEnd Sub\nS", u"1"},
    {u"Function F\nEnd Function\nPrint IsEmpty(F)", u"True"},
    {u"Sub S(a)\nEnd Sub\nS 1, 2", u"", 450, 2},
    {u"Nope 1", u"", 13, 0},
    {u"Sub S\nDim v\nv = 5\nEnd Sub\nS\nPrint IsEmpty(v)", u"True"},
    {u"g = 3\nSub S\nPrint g\nEnd Sub\nS", u"3"},
    {u"Sub S\nq = 1\nEnd Sub\nS\nPrint IsEmpty(q)", u"True"},
    {u"Sub S\nPrint v\nDim v\nEnd Sub\nS", u""},
    {u"Function R(n)\nIf n < 10000 Then R = R(n + 1)\nEnd Function\nR 0", u"", 28, 1},
    {u"Function R(n)\nR = R(n + 1)\nEnd Function\nOn Error Resume Next\nR 0\nPrint Err.Number", u"28"},
    // Errors and the Err object.
    {u"On Error Resume Next\nx = 1 / 0\nPrint Err.Number\nErr.Clear\nPrint Err.Number", u"11|0"},
    {u"On Error Resume Next\nx = 1 / 0\nPrint Err.Description & \"|\" & Err.Source",
     u"Division by zero|VBScript runtime error"},
    {u"On Error Resume Next\nErr.Raise 1000, \"Me\", \"custom\"\nPrint Err.Number & Err.Source & Err.Description",
     u"1000Mecustom"},
    {u"Err.Raise 5", u"", 5, 0},
    {u"On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nPrint Err.Number\nx = 1 / 0", u"0", 11, 4},
    {u"Sub Bad\nx = 1 / 0\nPrint \"not here\"\nEnd Sub\nOn Error Resume Next\nBad\nPrint \"after \" & Err.Number",
     u"after 11"},
    {u"On Error Resume Next\nIf 1 / 0 Then\nPrint \"in\"\nEnd If", u"in"},
    {u"On Error Resume Next\nx = 1 / 0\nPrint Err", u"11"},
    {u"Sub S\nOn Error Resume Next\nx = 1 / 0\nEnd Sub\nS\nPrint \"ok\"", u"ok"},
    {u"On Error Resume Next\nPrint 1 / 0\nPrint \"next\"", u"next"},
    // Classes.
    {u"Class P\nPublic Name\nEnd Class\nSet o = New P\nWith o\n.Name = \"n\"\nPrint .Name\nEnd With", u"n"},
    {u"Class C\nPrivate v\nPublic Property Get Value\nValue = v\nEnd Property\n"
     u"Public Property Let Value(x)\nv = x * 2\nEnd Property\nEnd Class\nSet c = New C\nc.Value = 4\nPrint c.Value",
     u"8"},
    {u"Class C\nPublic n\nSub Class_Initialize\nn = 7\nEnd Sub\nEnd Class\nSet c = New C\nPrint c.n", u"7"},
    {u"Class C\nSub Class_Terminate\nPrint \"bye\"\nEnd Sub\nEnd Class\nSet c = New C\nSet d = c\n"
     u"Set c = Nothing\nPrint \"mid\"\nSet d = Nothing\nPrint \"end\"",
     u"mid|bye|end"},
    {u"Class C\nSub Class_Terminate\nPrint \"bye\"\nEnd Sub\nEnd Class\nSub S\nDim c\nSet c = New C\nEnd Sub\nS\nPrint \"after\"",
     u"bye|after"},
    {u"Class C\nPrivate s\nEnd Class\nSet c = New C\nPrint c.s", u"", 438, 4},
    {u"Class C\nPublic n\nFunction Twice\nTwice = Me.n * 2\nEnd Function\nEnd Class\nSet c = New C\nc.n = 5\nPrint c.Twice",
     u"10"},
    {u"Class C\nPublic n\nPrivate Function Hidden\nHidden = 3\nEnd Function\nFunction Shown\nShown = Hidden + n\n"
     u"End Function\nEnd Class\nSet c = New C\nc.n = 1\nPrint c.Shown",
     u"4"},
    {u"Class B\nEnd Class\nClass C\nPrivate o\nPublic Property Set Obj(x)\nSet o = x\nEnd Property\n"
     u"Public Property Get Obj\nSet Obj = o\nEnd Property\nEnd Class\nSet c = New C\nSet b = New B\nSet c.Obj = b\n"
     u"Print c.Obj Is b",
     u"True"},
    {u"Class C\nPublic Default Function Value\nValue = 42\nEnd Function\nEnd Class\nSet c = New C\nPrint c + 1", u"43"},
    {u"Class C\nPublic v\nEnd Class\nSet a = New C\nSet b = a\nb.v = 3\nPrint a.v", u"3"},
    {u"Class Thing\nEnd Class\nPrint TypeName(New Thing)", u"Thing"},
    {u"Class C\nEnd Class\nFunction Make\nSet Make = New C\nEnd Function\nPrint TypeName(Make)", u"C"},
    {u"Class C\nSub Boom\nx = 1 / 0\nEnd Sub\nEnd Class\nSet c = New C\nc.Boom", u"", 11, 2},
    {u"Set x = New Nope", u"", 506, 0},
    {u"Set x = 5", u"", 424, 0},
    {u"x = 5\nPrint x.Name", u"", 424, 1},
    {u"Set x = Nothing\nPrint x.Name", u"", 91, 1},
    {u"Set a = Nothing\nPrint a Is Nothing", u"True"},
    {u"Print IsObject(Nothing) & IsObject(1)", u"TrueFalse"},
    // Execute, ExecuteGlobal, Eval.
    {u"Execute \"Sub Hello : Print \"\"hi\"\" : End Sub\"\nHello", u"hi"},
    {u"x = 3\nPrint Eval(\"x * 2\")", u"6"},
    {u"Print Eval(\"1 = 1\")", u"True"},
    {u"Sub S\nExecuteGlobal \"gv = 9\"\nEnd Sub\nS\nPrint gv", u"9"},
    {u"Sub S\nExecute \"lv = 9\"\nPrint lv\nEnd Sub\nS\nPrint IsEmpty(lv)", u"9|True"},
    {u"Execute \"x = (\"", u"", 1023, 0},
    // Named items.
    {u"Out.Print \"via the item\"", u"via the item"},
    // Compile errors come before any statement runs.
    {u"Print \"first\"\nx = (1", u"", 1006, 1},
    {u"If x Then\nPrint 1", u"", 1014, -1},
    {u"For i = 1 To 2\nPrint i", u"", 1020, -1},
    {u"Print \"abc", u"", 1033, 0},
    {u"x = 1 +", u"", 1023, 0},
    {u"Exit For", u"", 1039, 0},
    {u"Sub S(a, b)\nEnd Sub\nS(1, 2)", u"", 1044, 2},
};

// Adds nothing to the shared fixture, which supplies the engine, the site and the output object.
// It only gives these cases a suite name of their own.
class VbConformance : public PVVbEngineTest {};

// The whole table is one test, so the fixture's set-up runs once and not once for each row. The
// loop therefore has to renew the engine itself. A failed EXPECT lets the remaining rows run,
// while a failed ASSERT ends the test and leaves them unchecked.
TEST_F(VbConformance, EveryCaseOfTheTable) {
  for (const Case& c : kCases) {
    // Puts the script into every failure message of this round. Without it a mismatch would not
    // tell which row it belongs to, as all rows share the same checks.
    SCOPED_TRACE(pvToUtf8(c.script));
    // Globals, constants and procedures of the previous row must be gone, because the rows reuse
    // names such as a, i and K. The row that leaves its loop at i = 4 counts on i starting Empty.
    // With the 11 left by the row before it, i would step to 12 and onwards and not meet 4. The
    // loop does not clear out_ or site_ either, so the checks below rely on this restart leaving
    // both empty.
    StopEngine();
    StartEngine();
    // Has to come before the parse. An engine that is not connected yet keeps the text for later
    // and answers S_OK, so the result below would say nothing about how the script ran.
    ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
    // Parses and runs in one call. Compile errors and run-time errors both come back through this
    // result, which is why the table needs no field to tell them apart.
    const HRESULT hr = Parse(c.script);
    // Stands before the branch on purpose, so that it covers successful and failing rows alike.
    // For a compile error it also proves that no earlier statement ran: the row with the unclosed
    // parenthesis starts with a Print whose text must not appear.
    EXPECT_EQ(pvToUtf8(out_.output), pvToUtf8(c.output));
    if (c.error == 0) {
      EXPECT_EQ(hr, S_OK);
      // Listing the reports, instead of comparing their count with zero, puts the description and
      // line of an unexpected error into the failure message.
      for (const auto& error : site_.errors) ADD_FAILURE() << pvToUtf8(error.description) << " at line " << error.line;
      // The checks below demand a failure, so a row that expects success must not reach them.
      continue;
    }
    // Only the fact of failing is checked on the result. The number to compare comes from the
    // error reported to the site.
    EXPECT_NE(hr, S_OK);
    // One failure must give one report, however many calls it passes through: the division by zero
    // inside Boom is reported once, not again for the statement that called Boom. The check also
    // guards the index 0 used below, so it has to be an ASSERT.
    ASSERT_EQ(site_.errors.size(), 1u);
    // The description is added to the message because a wrong number alone says little about which
    // error came instead.
    EXPECT_EQ(ErrorNumber(site_.errors[0]), c.error) << pvToUtf8(site_.errors[0].description);
    // Keeps the marker -1 away from the cast below, which would turn it into a huge unsigned line
    // number that no report matches.
    if (c.line >= 0) {
      EXPECT_EQ(site_.errors[0].line, static_cast<ULONG>(c.line));
    }
  }
}

}  // namespace
