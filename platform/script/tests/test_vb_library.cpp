#include "platform/com/pvrunningobjects.h"
#include "platform/script/tests/pvvbtestengine.h"

namespace {

// The run-time library's cases.
//
// Where the language's documentation is silent, the cases below fix the choice:
// - GetObject with a path is error 432: objects are not found by a file here.
const PVVbScriptCase kLibraryCases[] = {
    // Objects come only from the program's class registry.
    {u"Set o = CreateObject(\"Scripting.FileSystemObject\")", u"", 429, 0},
    {u"Set o = CreateObject(\"WScript.Shell\")", u"", 429, 0},
    {u"Set o = CreateObject(\"{00000000-0000-0000-0000-000000000001}\")", u"", 429, 0},
    {u"Set o = CreateObject(\"\")", u"", 429, 0},
    {u"Set o = GetObject(\"/etc/passwd\")", u"", 432, 0},
    {u"Set o = GetObject(, \"WScript.Shell\")", u"", 429, 0},
    {u"Set o = GetObject()", u"", 432, 0},
    {u"Set o = LoadPicture(\"x.bmp\")", u"", 429, 0},
    {u"On Error Resume Next\nSet o = CreateObject(\"WScript.Shell\")\nPrint Err.Number & \" \" & IsEmpty(o)",
     u"429 True"},
    // The type tests on the edges the documentation names.
    {u"Print IsNumeric(\"1e3\") & IsNumeric(\"x\") & TypeName(Nothing) & VarType(Empty)", u"TrueFalseNothing0"},
    // The predeclared constants.
    {u"Print Len(vbCrLf) & AscW(vbTab) & Len(vbNullChar) & (vbNewLine = Chr(13) & Chr(10)) & vbOKCancel & vbYesNo & vbNo & vbRed & "
     u"vbBlue & TypeName(vbSunday) & vbTextCompare",
     u"291True14725516711680Long1"},
    {u"Print FormatDateTime(#1/7/2024#, vbLongDate) & Weekday(#1/7/2024#, vbMonday) & InStr(1, \"aB\", \"b\", vbTextCompare)",
     u"Sunday, January 7, 202472"},
    {u"vbRed = 5", u"", 501, 0},
    {u"Option Explicit\nPrint vbYes\nPrint notDeclared", u"6", 500, 2},
    // Strings.
    {u"Print Len(\"abc\") & Len(\"\") & Len(123) & Len(Empty)", u"3030"},
    {u"Print IsNull(Len(Null))", u"True"},
    {u"Print Left(\"abc\", 2) & \"|\" & Left(\"abc\", 9) & \"|\" & Right(\"abc\", 2) & Right(\"abc\", 0)", u"ab|abc|bc"},
    {u"Print Left(\"abc\", -1)", u"", 5, 0},
    {u"Print Left(\"abc\", Null)", u"", 94, 0},
    {u"Print IsNull(Left(Null, 1))", u"True"},
    {u"Print Mid(\"abc\", 5) & \"|\" & Mid(\"abcdef\", 2, 3) & \"|\" & Mid(\"abc\", 2)", u"|bcd|bc"},
    {u"Print Mid(\"abc\", 0)", u"", 5, 0},
    {u"Print InStr(1, \"aXa\", \"x\", 1) & InStr(\"aXa\", \"x\") & InStr(\"abcabc\", \"c\") & InStr(4, \"abcabc\", \"c\")",
     u"2036"},
    {u"Print InStr(\"abc\", \"\") & InStr(3, \"abc\", \"\") & InStr(9, \"abc\", \"a\") & InStr(\"\", \"a\")", u"1300"},
    {u"Print InStr(0, \"abc\", \"a\")", u"", 5, 0},
    {u"Print InStr(1, \"abc\", \"a\", 2)", u"", 5, 0},
    {u"Print IsNull(InStr(Null, \"a\")) & IsNull(InStr(\"a\", Null))", u"TrueTrue"},
    {u"Print InStrRev(\"abcabc\", \"bc\") & InStrRev(\"abcabc\", \"bc\", 4) & InStrRev(\"aXa\", \"x\", -1, 1) & "
     u"InStrRev(\"abc\", \"c\", 9)",
     u"5220"},
    {u"Print InStrRev(\"abc\", \"a\", 0)", u"", 5, 0},
    {u"Print LCase(\"AbÇ\") & UCase(\"aBç\")", u"abçABÇ"},
    {u"Print \"[\" & Trim(\"  a b  \") & \"][\" & LTrim(\"  a \") & \"][\" & RTrim(\" a  \") & \"]\"", u"[a b][a ][ a]"},
    {u"Print Replace(\"aaa\", \"a\", \"b\", 2, 1) & \"|\" & Replace(\"aXax\", \"x\", \"-\") & \"|\" & "
     u"Replace(\"aXax\", \"x\", \"-\", 1, -1, 1) & \"|\" & Replace(\"abc\", \"\", \"-\")",
     u"ba|aXa-|a-a-|abc"},
    {u"Print Replace(\"abc\", \"b\", \"\", 5) & \"|\" & Replace(\"abab\", \"ab\", \"x\", 1, 0)", u"|abab"},
    {u"Print Replace(Null, \"a\", \"b\")", u"", 94, 0},
    {u"Print Replace(\"a\", \"a\", \"b\", 0)", u"", 5, 0},
    {u"s = Split(\"a,b,c\", \",\", 2): Print UBound(s) & s(0) & \"|\" & s(1)", u"1a|b,c"},
    {u"s = Split(\"a b  c\"): Print UBound(s) & \"[\" & s(2) & \"]\"", u"3[]"},
    {u"s = Split(\"\"): Print UBound(s)", u"-1"},
    {u"s = Split(\"aXbxc\", \"x\", -1, 1): Print Join(s, \"+\")", u"a+b+c"},
    {u"Print Join(Array(1, \"b\", Null)) & \"|\" & Join(Array(), \",\") & \"|\" & Join(Array(\"x\"), \"\")", u"1 b ||x"},
    {u"Print Join(\"abc\")", u"", 13, 0},
    {u"Print Join(Filter(Array(\"ab\", \"cd\", \"AB\"), \"b\"), \",\") & \"|\" & "
     u"Join(Filter(Array(\"ab\", \"cd\", \"AB\"), \"b\", False), \",\") & \"|\" & "
     u"Join(Filter(Array(\"ab\", \"cd\", \"AB\"), \"b\", True, 1), \",\")",
     u"ab|cd,AB|ab,AB"},
    {u"Print StrComp(\"a\", \"B\") & StrComp(\"a\", \"B\", 1) & StrComp(\"A\", \"a\", 1) & StrComp(\"b\", \"a\")",
     u"1-101"},
    {u"Print IsNull(StrComp(Null, \"a\"))", u"True"},
    {u"Print String(3, \"xy\") & String(2, 65) & \"[\" & Space(2) & \"]\" & StrReverse(\"abc\")", u"xxxAA[  ]cba"},
    {u"Print Space(-1)", u"", 5, 0},
    {u"Print String(2, \"\")", u"", 5, 0},
    {u"Print StrReverse(Null)", u"", 94, 0},
    {u"Print Asc(\"A\") & \" \" & Asc(\"abc\") & \" \" & TypeName(Asc(\"a\"))", u"65 97 Integer"},
    {u"Print Asc(\"\")", u"", 5, 0},
    {u"Print Asc(Null)", u"", 94, 0},
    {u"Print Hex(255) & \" \" & Hex(-1) & \" \" & Hex(65536) & \" \" & Hex(-65536) & \" \" & Hex(10.5) & \" \" & Hex(Empty)",
     u"FF FFFF 10000 FFFF0000 A 0"},
    {u"Print Oct(8) & \" \" & Oct(-1) & \" \" & IsNull(Hex(Null))", u"10 177777 True"},
    {u"Print Hex(\"x\")", u"", 13, 0},
    // Maths.
    {u"Print Round(2.5) & Round(3.5) & Round(-2.5) & \" \" & Round(1.2345, 2) & \" \" & Round(2.675, 2) & \" \" & Round(0.125, 2)",
     u"24-2 1.23 2.68 0.12"},
    {u"Print TypeName(Round(5)) & TypeName(Round(2.5)) & TypeName(Round(\"2.5\"))", u"IntegerDoubleDouble"},
    {u"Print Round(1, -1)", u"", 5, 0},
    {u"Print Fix(-2.5) & \" \" & Int(-2.5) & \" \" & Fix(2.7) & \" \" & Int(2.7) & \" \" & TypeName(Int(-2.5))", u"-2 -3 2 2 Double"},
    {u"Print TypeName(Int(7)) & TypeName(Fix(CLng(7))) & TypeName(Int(CCur(2.5))) & IsNull(Int(Null))", u"IntegerLongCurrencyTrue"},
    {u"Print Abs(-3) & Abs(2.5) & TypeName(Abs(-32768)) & Abs(Empty) & IsNull(Abs(Null))", u"32.5Long0True"},
    {u"Print Abs(\"x\")", u"", 13, 0},
    {u"Print Sgn(-0.5) & Sgn(0) & Sgn(7) & TypeName(Sgn(7))", u"-101Integer"},
    {u"Print Sgn(Null)", u"", 94, 0},
    {u"Print Sqr(16) & \" \" & Exp(0) & \" \" & Log(1) & \" \" & Sin(0) & Cos(0) & Tan(0) & \" \" & Round(Atn(1) * 4, 6)",
     u"4 1 0 010 3.141593"},
    {u"Print Sqr(-1)", u"", 5, 0},
    {u"Print Log(0)", u"", 5, 0},
    {u"Print Exp(1000)", u"", 6, 0},
    {u"x = Rnd: Print TypeName(x) & (x >= 0 And x < 1) & (Rnd(0) = x)", u"SingleTrueTrue"},
    {u"a = Rnd(-1): b = Rnd: c = Rnd(-1): d = Rnd: Print (a = c) & (b = d) & (a <> b)", u"TrueTrueTrue"},
    {u"Randomize 7: a = Rnd: Randomize 7: Print (a = Rnd)", u"False"},
    {u"Print RGB(255, 0, 0) & \" \" & RGB(0, 0, 255) & \" \" & RGB(300, 1, 0)", u"255 16711680 511"},
    {u"Print RGB(-1, 0, 0)", u"", 5, 0},
    {u"Print ScriptEngine & \" \" & ScriptEngineMajorVersion & \".\" & ScriptEngineMinorVersion & \" \" & "
     u"TypeName(ScriptEngineBuildVersion)",
     u"VBScript 5.8 Long"},
    // Dates and times.
    {u"Print DateAdd(\"m\", 1, #1/31/2024#) & \"|\" & DateAdd(\"yyyy\", 1, #2/29/2024#) & \"|\" & DateAdd(\"q\", -1, #5/31/2024#)",
     u"2/29/2024|2/28/2025|2/29/2024"},
    {u"Print DateAdd(\"d\", 1, #12/31/2024#) & \"|\" & DateAdd(\"ww\", 2, #1/1/2024#) & \"|\" & "
     u"DateAdd(\"h\", 25, #1/1/2024#) & \"|\" & DateAdd(\"n\", -1, #1/1/2024#)",
     u"1/1/2025|1/15/2024|1/2/2024 1:00:00 AM|12/31/2023 11:59:00 PM"},
    {u"Print DateAdd(\"x\", 1, Now)", u"", 5, 0},
    {u"Print DateAdd(\"yyyy\", 9000, #1/1/2024#)", u"", 5, 0},
    {u"Print DateSerial(2024, 13, 1) & \"|\" & DateSerial(2024, 3, 0) & \"|\" & DateSerial(2024, 0, 1) & \"|\" & "
     u"DateSerial(24, 1, 1) & \"|\" & DateSerial(99, 1, 1)",
     u"1/1/2025|2/29/2024|12/1/2023|1/1/2024|1/1/1999"},
    {u"Print TimeSerial(13, 30, 0) & \"|\" & TimeSerial(0, 90, 0) & \"|\" & TimeSerial(12, 0, -1)",
     u"1:30:00 PM|1:30:00 AM|11:59:59 AM"},
    {u"Print DateDiff(\"d\", #1/1/2024#, #3/1/2024#) & \" \" & DateDiff(\"m\", #1/31/2024#, #2/1/2024#) & \" \" & "
     u"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#) & \" \" & DateDiff(\"d\", #3/1/2024#, #1/1/2024#)",
     u"60 1 1 -60"},
    {u"Print DateDiff(\"ww\", #1/6/2024#, #1/7/2024#) & DateDiff(\"w\", #1/6/2024#, #1/7/2024#) & "
     u"DateDiff(\"ww\", #1/1/2024#, #1/31/2024#) & DateDiff(\"ww\", #1/7/2024#, #1/8/2024#, vbMonday)",
     u"1041"},
    {u"Print DateDiff(\"h\", #1/1/2024 11:59:00 PM#, #1/2/2024#) & \" \" & DateDiff(\"s\", #1/1/2024#, #1/1/2024 0:01:00#) & "
     u"\" \" & DateDiff(\"q\", #3/31/2024#, #4/1/2024#)",
     u"1 60 1"},
    {u"Print Weekday(#1/7/2024#) & Weekday(#1/7/2024#, 2) & Weekday(#1/6/2024#) & Weekday(#1/8/2024#, vbMonday) & Weekday(#1/7/2024#, 0)",
     u"17711"},
    {u"Print Weekday(#1/7/2024#, 8)", u"", 5, 0},
    {u"Print DatePart(\"y\", #3/1/2024#) & \" \" & DatePart(\"q\", #8/1/2024#) & \" \" & DatePart(\"ww\", #1/7/2024#) & \" \" & "
     u"DatePart(\"ww\", #12/31/2024#, 2, 2) & \" \" & DatePart(\"ww\", #1/1/2021#, 2, 2) & \" \" & DatePart(\"w\", #1/7/2024#, 2)",
     u"61 3 2 1 53 7"},
    {u"d = #2/3/2024 4:05:06 PM#: Print Year(d) & \" \" & Month(d) & \" \" & Day(d) & \" \" & Hour(d) & \" \" & Minute(d) & \" \" & "
     u"Second(d) & \" \" & TypeName(Year(d))",
     u"2024 2 3 16 5 6 Integer"},
    {u"Print Year(\"2/3/2024\") & IsNull(Month(Null))", u"2024True"},
    {u"Print Year(\"x\")", u"", 13, 0},
    {u"Print MonthName(2) & MonthName(12, True) & WeekdayName(1) & WeekdayName(2, True) & WeekdayName(1, False, vbMonday)",
     u"FebruaryDecSundayMonMonday"},
    {u"Print MonthName(13)", u"", 5, 0},
    {u"d = #1/7/2024 9:05:03 PM#: Print FormatDateTime(d) & \"|\" & FormatDateTime(d, 1) & \"|\" & FormatDateTime(d, 2) & "
     u"\"|\" & FormatDateTime(d, 3) & \"|\" & FormatDateTime(d, 4)",
     u"1/7/2024 9:05:03 PM|Sunday, January 7, 2024|1/7/2024|9:05:03 PM|21:05"},
    {u"Print FormatDateTime(Now, 5)", u"", 5, 0},
    {u"Print IsDate(\"1/2/2024\") & IsDate(\"2024-01-02\") & IsDate(\"x\") & IsDate(#1/2/2024#) & IsDate(5) & IsDate(Null)",
     u"TrueTrueFalseTrueFalseFalse"},
    {u"Print DateValue(\"1/2/2024 3:00 PM\") & \"|\" & TimeValue(\"1/2/2024 3:00 PM\") & \"|\" & CDate(\"1/2/2024\")",
     u"1/2/2024|3:00:00 PM|1/2/2024"},
    {u"Print DateValue(\"x\")", u"", 13, 0},
    {u"n = Now: Print TypeName(n) & TypeName(Date) & TypeName(Time) & (Date = Int(n) Or Date = Int(n) + 1) & (Time < 1)",
     u"DateDateDateTrueTrue"},
    // Number formats.
    {u"Print FormatNumber(1234567.891) & \"|\" & FormatNumber(-0.5, 0) & \"|\" & FormatNumber(0.125, 2) & \"|\" & "
     u"FormatNumber(0.5, 1, vbFalse) & \"|\" & FormatNumber(-3, 1, , vbTrue) & \"|\" & FormatNumber(1234.5, 0, , , vbFalse)",
     u"1,234,567.89|-1|0.13|.5|(3.0)|1235"},
    {u"Print FormatCurrency(1234.5) & \"|\" & FormatCurrency(-2) & \"|\" & FormatCurrency(-2, 0, , vbFalse)",
     u"$1,234.50|($2.00)|-$2"},
    {u"Print FormatPercent(0.5) & \"|\" & FormatPercent(0.12345, 1) & \"|\" & FormatNumber(\"12\")", u"50.00%|12.3%|12.00"},
    {u"Print FormatNumber(\"x\")", u"", 13, 0},
    {u"Print FormatNumber(1, 2, 5)", u"", 5, 0},
    // The Err object's members read variables, which come by reference.
    {u"On Error Resume Next\nn = 5\nd = \"why\"\nErr.Raise n, , d\nPrint Err.Number & Err.Description\n"
     u"Err.Number = n + 1\nErr.Description = d & \"?\"\nPrint Err.Number & Err.Description",
     u"5why|6why?"},
    {u"n = Null\nPrint n", u"Null"},
};

// Must agree with the text in braces that the script hands to GetObject below. There the last
// eight bytes are split in two: 9F10 is the first two, 7B0C2D4E6A11 the other six.
constexpr GUID kRunningClass = {0x5D6F0E1A, 0x3C2B, 0x4A9E, {0x9F, 0x10, 0x7B, 0x0C, 0x2D, 0x4E, 0x6A, 0x11}};

// Adds nothing to its base but a name for the tests. GoogleTest builds a new fixture object for
// each TEST_F, so members don't carry over; the registered object and the user interface are not
// members, which is why the tests put them back themselves.
class VbLibrary : public PVVbEngineTest {};

// Many rows join results without a separator and have to be read call by call. 1300 for InStr is
// 1, 3, 0, 0: an empty search text is found at the start position, while a start past the end or
// an empty text to search gives 0. 24-2 for Round is 2, 4, -2, as halves go to the even neighbour,
// whereas FormatNumber(0.125, 2) goes up to 0.13. 1041 for DateDiff is 1, 0, 4, 1: "ww" counts the
// week starts crossed, "w" whole weeks.
TEST_F(VbLibrary, EveryCaseOfTheTable) { ExpectEveryCase(kLibraryCases); }

// Leaving out GetObject's path asks for an object that is already running. The table's row of the
// same form finds none and expects 429; here one is registered first, and the script must reach
// this very instance.
TEST_F(VbLibrary, GetObjectFindsTheRunningObjectOfAClass) {
  // Lives on the stack, so no reference to it may outlast the test: the script has to drop its own
  // and the registration has to be revoked first.
  PVFakeDispatch application;
  // The script reads Name without arguments, so the handler ignores the flags and the parameters.
  // The 42 in the output proves that the call reached this object.
  application.Add(u"Name", [](WORD, DISPPARAMS&, VARIANT* result) {
    *result = pvVariantLong(42);
    return S_OK;
  });
  DWORD registration = 0;
  // Flag 0 asks for a strong registration, which holds a reference of its own until it is revoked.
  // It must come before the script runs, and registration keeps the key that the revocation needs.
  ASSERT_EQ(RegisterActiveObject(&application, kRunningClass, 0, &registration), S_OK);
  // The engine has to be running first, so that Parse executes the text at once and the output can
  // be compared right after it.
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // The gap before the comma is the missing path; GetObject with a path gives 432 in the table.
  // The last statement matters for the count below: without it the script's variable a would still
  // hold its reference.
  EXPECT_EQ(Parse(u"Set a = GetObject(, \"{5D6F0E1A-3C2B-4A9E-9F10-7B0C2D4E6A11}\")\nPrint a.Name\nSet a = Nothing"),
            S_OK);
  EXPECT_EQ(pvToUtf8(out_.output), "42");
  // Gives back the registration's reference, the last one left after Set a = Nothing. The second
  // argument is reserved and must be null.
  EXPECT_EQ(RevokeActiveObject(registration, nullptr), S_OK);
  // Zero means that each reference taken by the registration, the lookup and the script was
  // released again.
  EXPECT_EQ(application.count, 0u);
}

// Four boxes are asked for and three appear. One run covers the answers, the record of the boxes
// and the refusal of a bad button value.
TEST_F(VbLibrary, MsgBoxAndInputBoxAskThroughTheUserInterface) {
  PVHeadlessUserInterface headless(false);
  // Has to be set before the script runs, or the boxes would not go to headless.
  pvSetUserInterface(&headless);
  ASSERT_EQ(engine_->SetScriptState(SCRIPTSTATE_CONNECTED), S_OK);
  // Parse must fail here, because of the last statement. Nothing in the script resumes after an
  // error, so the bad MsgBox has to come last or it would cut off the Print lines. In the InputBox
  // call the empty place is the title, which makes Ann the default text.
  EXPECT_NE(Parse(u"Print MsgBox(\"Go?\", vbYesNo + vbQuestion + vbDefaultButton2, \"Macro\")\n"
                  u"Print MsgBox(\"Done\")\n"
                  u"Print InputBox(\"Name:\", , \"Ann\")\n"
                  u"MsgBox \"x\", 6"),
            S_OK);
  // Takes headless out of use before it goes out of scope; its record can still be read below.
  pvSetUserInterface(nullptr);
  // The output of separate Print statements is parted by '|'. 6 is vbYes, although
  // vbDefaultButton2 makes No, which is 7, the default; 1 is vbOK from the box with a single
  // button; Ann is the default text handed back.
  EXPECT_EQ(pvToUtf8(out_.output), "6|1|Ann");
  // The refused fourth box leaves no record. ASSERT protects the indexes that follow.
  ASSERT_EQ(headless.shown().size(), 3u);
  EXPECT_EQ(pvToUtf8(headless.shown()[0].caption), "Macro");
  EXPECT_EQ(pvToUtf8(headless.shown()[0].text), "Go?");
  // The sum arrives whole, with icon and default button in it: vbYesNo 4, vbQuestion 32 and
  // vbDefaultButton2 256 make 292, which is 0x124.
  EXPECT_EQ(headless.shown()[0].style, 0x124u);
  // Without a title the caption falls back to the language's name.
  EXPECT_EQ(pvToUtf8(headless.shown()[1].caption), "VBScript");
  EXPECT_EQ(pvToUtf8(headless.shown()[2].text), "Name:");
  // The sets of buttons run from 0 to 5, so 6 is an invalid argument and gives error 5. It must
  // reach the site once, not once per failed call and again for the script.
  ASSERT_EQ(site_.errors.size(), 1u) << "six is no set of buttons";
  EXPECT_EQ(ErrorNumber(site_.errors[0]), 5);
}

}  // namespace
