/*
 * Supplies the names and signature texts of VBScript's built-in functions as one constant table.
 * The table is private to this unit and is reached through a single accessor that returns a
 * read-only view of it. CSLVBScriptFormater's constructor walks that view once per formatter,
 * registering each name as a function word and each signature under its name. Nothing here
 * interprets the signatures; they are plain text, so a change to one alters what the formatter is
 * given and not how a script runs.
 */
#include "script/slvbscriptfunctions.h"

namespace {

// Each entry pairs a name, in the spelling to be shown, with its signature. Square brackets
// enclose arguments that may be left out, and an equals sign gives the default: DateDiff has three
// required arguments and two optional ones that default to vbSunday and vbFirstJan1. Neighbouring
// literals join into one string with nothing between them, so a split needs its space inside the
// quotes, as after "[Context]) " in MsgBox. The order is not strictly alphabetical, since Rnd
// stands before RGB, so a binary search by name would not work on this table.
constexpr SLBuiltinFunction kFunctions[] = {
    {u"Abs", u"Function Abs(Number)"},
    {u"Array", u"Function Array(ParamArray ArgList() As Variant)"},
    {u"Asc", u"Function Asc(String As String) As Integer"},
    {u"Atn", u"Function Atn(Number As Double) As Double"},
    {u"CBool", u"Function CBool(Expression) As Boolean"},
    {u"CByte", u"Function CByte(Expression) As Byte"},
    {u"CCur", u"Function CCur(Expression) As Currency"},
    {u"CDate", u"Function CDate(Date) As Date"},
    {u"CDbl", u"Function CDbl(Expression) As Double"},
    {u"Chr", u"Function Chr(CharCode As Long) As String"},
    {u"CInt", u"Function CInt(Expression) As Integer"},
    {u"CLng", u"Function CLng(Expression) As Long"},
    {u"Cos", u"Function Cos(Number As Double) As Double"},
    {u"CreateObject", u"Function CreateObject(Class As String, [ServerName As String]) As Object"},
    {u"CSng", u"Function CSng(Expression) As Single"},
    {u"CStr", u"Function CStr(Expression) As String"},
    {u"Date", u"Function Date() As Date"},
    {u"DateAdd", u"Function DateAdd(Interval As String, Number As Double, Date) As Date"},
    {u"DateDiff", u"Function DateDiff(Interval As String, Date1, Date2, [FirstDayOfWeek As VbDayOfWeek = vbSunday], "
                  u"[FirstWeekOfYear As VbFirstWeekOfYear = vbFirstJan1]) As Long"},
    {u"DatePart", u"Function DatePart(Interval As String, Date, [FirstDayOfWeek As VbDayOfWeek = vbSunday], "
                  u"[FirstWeekOfYear As VbFirstWeekOfYear = vbFirstJan1]) As Integer"},
    {u"DateSerial", u"Function DateSerial(Year As Integer, Month As Integer, Day As Integer) As Date"},
    {u"DateValue", u"Function DateValue(Date As String) As Date"},
    {u"Day", u"Function Day(Date) As Integer"},
    {u"Eval", u"Function Eval(Expression As String)"},
    {u"Exp", u"Function Exp(Number As Double) As Double"},
    {u"Filter", u"Function Filter(InputStrings, Value As String, [Include As Boolean = True], "
                u"[Compare As VbCompareMethod = vbBinaryCompare])"},
    {u"Fix", u"Function Fix(Number)"},
    {u"FormatCurrency", u"Function FormatCurrency(Expression, [NumDigitsAfterDecimal As Long = -1], "
                        u"[IncludeLeadingDigit As VbTriState = vbUseDefault], "
                        u"[UseParensForNegativeNumbers As VbTriState = vbUseDefault], "
                        u"[GroupDigits As VbTriState = vbUseDefault]) As String"},
    {u"FormatDateTime", u"Function FormatDateTime(Date, [NamedFormat As VbDateTimeFormat = vbGeneralDate]) As String"},
    {u"FormatNumber", u"Function FormatNumber(Expression, [NumDigitsAfterDecimal As Long = -1], "
                      u"[IncludeLeadingDigit As VbTriState = vbUseDefault], "
                      u"[UseParensForNegativeNumbers As VbTriState = vbUseDefault], "
                      u"[GroupDigits As VbTriState = vbUseDefault]) As String"},
    {u"FormatPercent", u"Function FormatPercent(Expression, [NumDigitsAfterDecimal As Long = -1], "
                       u"[IncludeLeadingDigit As VbTriState = vbUseDefault], "
                       u"[UseParensForNegativeNumbers As VbTriState = vbUseDefault], "
                       u"[GroupDigits As VbTriState = vbUseDefault]) As String"},
    {u"GetObject", u"Function GetObject([PathName As String], [Class As String]) As Object"},
    {u"Hex", u"Function Hex(Number) As String"},
    {u"Hour", u"Function Hour(Time) As Integer"},
    {u"InputBox", u"Function InputBox(Prompt, [Title], [Default], [XPos], [YPos], [HelpFile], [Context]) As String"},
    {u"InStr", u"Function InStr([Start], String1, String2, [Compare As VbCompareMethod = vbBinaryCompare])"},
    {u"InStrRev", u"Function InStrRev(StringCheck As String, StringMatch As String, [Start As Long = -1], "
                  u"[Compare As VbCompareMethod = vbBinaryCompare]) As Long"},
    {u"Int", u"Function Int(Number)"},
    {u"IsArray", u"Function IsArray(VarName) As Boolean"},
    {u"IsDate", u"Function IsDate(Expression) As Boolean"},
    {u"IsEmpty", u"Function IsEmpty(Expression) As Boolean"},
    {u"IsNull", u"Function IsNull(Expression) As Boolean"},
    {u"IsNumeric", u"Function IsNumeric(Expression) As Boolean"},
    {u"IsObject", u"Function IsObject(Expression) As Boolean"},
    {u"Join", u"Function Join(SourceArray, [Delimiter]) As String"},
    {u"LBound", u"Function LBound(ArrayName, [Dimension As Long = 1]) As Long"},
    {u"LCase", u"Function LCase(String)"},
    {u"Left", u"Function Left(String, Length As Long)"},
    {u"Len", u"Function Len(Expression)"},
    {u"LoadPicture", u"Function LoadPicture([FileName]) As Object"},
    {u"Log", u"Function Log(Number As Double) As Double"},
    {u"LTrim", u"Function LTrim(String)"},
    {u"Mid", u"Function Mid(String, Start As Long, [Length])"},
    {u"Minute", u"Function Minute(Time) As Integer"},
    {u"Month", u"Function Month(Date) As Integer"},
    {u"MonthName", u"Function MonthName(Month As Long, [Abbreviate As Boolean = False]) As String"},
    {u"MsgBox", u"Function MsgBox(Prompt, [Buttons As VbMsgBoxStyle = vbOKOnly], [Title], [HelpFile], [Context]) "
                u"As VbMsgBoxResult"},
    {u"Now", u"Function Now()"},
    {u"Oct", u"Function Oct(Number) As String"},
    {u"Replace", u"Function Replace(Expression As String, Find As String, Replace As String, [Start As Long = 1], "
                 u"[Count As Long = -1], [Compare As VbCompareMethod = vbBinaryCompare]) As String"},
    {u"Right", u"Function Right(String, Length As Long)"},
    {u"Rnd", u"Function Rnd([Number]) As Single"},
    {u"RGB", u"Function RGB(Red As Integer, Green As Integer, Blue As Integer) As Long"},
    {u"Round", u"Function Round(Expression, [NumDecimalPlaces As Long = 0])"},
    {u"RTrim", u"Function RTrim(String)"},
    {u"ScriptEngine", u"Function ScriptEngine() As String"},
    {u"ScriptEngineBuildVersion", u"Function ScriptEngineBuildVersion() As Long"},
    {u"ScriptEngineMajorVersion", u"Function ScriptEngineMajorVersion() As Long"},
    {u"ScriptEngineMinorVersion", u"Function ScriptEngineMinorVersion() As Long"},
    {u"Second", u"Function Second(Time) As Integer"},
    {u"Sgn", u"Function Sgn(Number) As Integer"},
    {u"Sin", u"Function Sin(Number As Double) As Double"},
    {u"Space", u"Function Space(Number As Long) As String"},
    {u"Split", u"Split(Expression[, Delimiter As String [, Count As Number[, Compare As Number]]])"},
    {u"Sqr", u"Function Sqr(Number As Double) As Double"},
    {u"StrComp", u"Function StrComp(String1, String2, [Compare As VbCompareMethod = vbBinaryCompare]) As Integer"},
    {u"String", u"Function String(Number As Long, Character) As String"},
    {u"StrReverse", u"Function StrReverse(Expression As String) As String"},
    {u"Tan", u"Function Tan(Number As Double) As Double"},
    {u"Time", u"Function Time() As Date"},
    {u"TimeSerial", u"Function TimeSerial(Hour As Integer, Minute As Integer, Second As Integer) As Date"},
    {u"TimeValue", u"Function TimeValue(Time As String) As Date"},
    {u"Trim", u"Function Trim(String)"},
    {u"TypeName", u"Function TypeName(VarName) As String"},
    {u"UBound", u"Function UBound(ArrayName, [Dimension As Long = 1]) As Long"},
    {u"UCase", u"Function UCase(String)"},
    {u"VarType", u"Function VarType(VarName) As VbVarType"},
    {u"Weekday", u"Function Weekday(Date, [FirstDayOfWeek As VbDayOfWeek = vbSunday]) As Integer"},
    {u"WeekdayName", u"Function WeekdayName(Weekday As Long, [Abbreviate As Boolean = False], "
                     u"[FirstDayOfWeek As VbDayOfWeek = vbUseSystemDayOfWeek]) As String"},
    {u"Year", u"Function Year(Date) As Integer"},
};

}  // namespace

// The span takes its length from the array, so a new entry is picked up without a count to
// maintain, and the formatter's loop then registers both its name and its signature. The array has
// static storage and its strings are literals, so the view and the texts in it stay valid for the
// whole run and callers need not copy them. Because the table is constexpr it is ready before any
// dynamic initialisation, and even a formatter constructed as a global object can read it. The
// const element type keeps callers from changing entries that all formatters share.
std::span<const SLBuiltinFunction> slVBScriptBuiltinFunctions() { return kFunctions; }
