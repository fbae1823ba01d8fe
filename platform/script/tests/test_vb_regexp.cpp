#include "platform/script/tests/pvvbtestengine.h"

namespace {

// The RegExp object's cases, each checked against what the language's
// documentation and its expression syntax (ECMAScript's) define.
//
// Where the documentation is silent, the cases below fix the choice:
// - A group that took part in no match is Empty in SubMatches.
// - The members of the matches and their collections only read: a put is error 450.
const PVVbScriptCase kRegExpCases[] = {
    // The properties as a new object has them, and its type name.
    {u"Set r = New RegExp\nPrint \"[\" & r.Pattern & \"]\" & r.IgnoreCase & r.Global & r.Multiline & TypeName(r)",
     u"[]FalseFalseFalseIRegExp2"},
    // A script's own class of the name comes first.
    {u"Class RegExp\nPublic Pattern\nEnd Class\nSet r = New RegExp\nPrint TypeName(r)", u"RegExp"},
    // Test, with the case rule changed after the pattern was first used.
    {u"Set r = New RegExp\nr.Pattern = \"ab+c\"\nPrint r.Test(\"xABBCx\") & r.Test(\"xabbcx\")\nr.IgnoreCase = True\n"
     u"Print r.Test(\"xABBCx\") & r.Test(\"xac\")",
     u"FalseTrue|TrueFalse"},
    {u"Set r = New RegExp\nPrint r.Test(\"\") & r.Test(\"abc\")", u"TrueTrue"},
    // Execute without Global: the first match only, FirstIndex from 0.
    {u"Set r = New RegExp\nr.Pattern = \"\\d+\"\nSet m = r.Execute(\"a12b345\")\n"
     u"Print m.Count & \" \" & m(0).Value & \" \" & m(0).FirstIndex & \" \" & m.Item(0).Length & \" \" & TypeName(m) & "
     u"\" \" & TypeName(m(0))",
     u"1 12 1 2 IMatchCollection2 IMatch2"},
    // With Global: every match, walked with For Each; Value is the default member.
    {u"Set r = New RegExp\nr.Pattern = \"\\d+\"\nr.Global = True\nFor Each x In r.Execute(\"a12b345\")\n"
     u"Print x.FirstIndex & \":\" & x\nNext",
     u"1:12|4:345"},
    {u"Set r = New RegExp\nr.Pattern = \"z\"\nr.Global = True\nSet m = r.Execute(\"abc\")\nPrint m.Count\n"
     u"For Each x In m\nPrint x\nNext",
     u"0"},
    // FirstIndex and Length count UTF-16 units, as the language's strings do.
    {u"Set r = New RegExp\nr.Pattern = \"x.\"\nSet m = r.Execute(ChrW(&HD83D) & ChrW(&HDE00) & \"xyz\")\n"
     u"Print m(0).FirstIndex & m(0).Length",
     u"22"},
    // SubMatches: Count, Item (also as the default member and through the match), For Each.
    {u"Set r = New RegExp\nr.Pattern = \"(\\w+)@(\\w+)\\.com\"\nSet m = r.Execute(\"mail ann@example.com now\")(0)\n"
     u"Print m & \" \" & m.SubMatches.Count & \" \" & m.SubMatches(0) & \" \" & m.SubMatches.Item(1) & \" \" & "
     u"TypeName(m.SubMatches)\nFor Each s In m.SubMatches\nPrint s\nNext",
     u"ann@example.com 2 ann example ISubMatches|ann|example"},
    {u"Set r = New RegExp\nr.Pattern = \"a(x)?(b)\"\nSet s = r.Execute(\"ab\")(0).SubMatches\nPrint IsEmpty(s(0)) & s(1)",
     u"Trueb"},
    // Replace: the first match, or every one with Global; $1 … $9, $&, $$.
    {u"Set r = New RegExp\nr.Pattern = \"(\\w+) (\\w+)\"\nPrint r.Replace(\"ab cd ef gh\", \"$2 $1\")\nr.Global = True\n"
     u"Print r.Replace(\"ab cd ef gh\", \"$2 $1\")",
     u"cd ab ef gh|cd ab gh ef"},
    {u"Set r = New RegExp\nr.Pattern = \"o\"\nr.Global = True\nPrint r.Replace(\"foo\", \"[$&$$]\")", u"f[o$][o$]"},
    {u"Set r = New RegExp\nr.Pattern = \"O\"\nr.Global = True\nr.IgnoreCase = True\nPrint r.Replace(\"fOo\", \"0\")",
     u"f00"},
    // Empty matches move on by one character.
    {u"Set r = New RegExp\nr.Pattern = \"x*\"\nr.Global = True\nPrint r.Replace(\"abc\", \"-\") & r.Execute(\"abc\").Count",
     u"-a-b-c-4"},
    {u"Set r = New RegExp\nr.Pattern = \"z\"\nPrint r.Replace(\"abc\", \"-\")", u"abc"},
    // "^" and "$" at the ends of the string, or of each line with Multiline; "." stops at a line end.
    {u"Set r = New RegExp\nr.Pattern = \"^b\"\nPrint r.Test(\"a\" & vbLf & \"b\")\nr.Multiline = True\n"
     u"Print r.Test(\"a\" & vbLf & \"b\") & r.Test(\"a\" & vbCrLf & \"b\")",
     u"False|TrueTrue"},
    {u"Set r = New RegExp\nr.Pattern = \"a$\"\nPrint r.Test(\"a\" & vbLf) & r.Test(\"ba\")\nr.Multiline = True\n"
     u"Print r.Test(\"a\" & vbLf & \"b\")",
     u"FalseTrue|True"},
    {u"Set r = New RegExp\nr.Pattern = \"a.b\"\nPrint r.Test(\"a\" & vbLf & \"b\") & r.Test(\"a b\")", u"FalseTrue"},
    {u"Set r = New RegExp\nr.Pattern = \"^\\w+$\"\nr.Global = True\nr.Multiline = True\n"
     u"Print r.Execute(\"one\" & vbLf & \"two\" & vbLf & \"3 4\").Count",
     u"2"},
    // \uXXXX is a character by its code, also in a set; an escaped backslash stays one.
    {u"Set r = New RegExp\nr.Pattern = \"\\u0041[\\u0062-\\u0063]\"\nPrint r.Test(\"xAb\") & r.Test(\"Ba\")\n"
     u"r.Pattern = \"\\\\u0041\"\nPrint r.Test(\"\\u0041\") & r.Test(\"A\")",
     u"TrueFalse|TrueFalse"},
    // The pattern's faults, found when it is used.
    {u"Set r = New RegExp\nr.Pattern = \"a(b\"\nPrint \"set\"\nPrint r.Test(\"ab\")", u"set", 5020, 3},
    {u"Set r = New RegExp\nr.Pattern = \"[b\"\nPrint r.Test(\"ab\")", u"", 5019, 2},
    {u"Set r = New RegExp\nr.Pattern = \"*a\"\nr.Execute \"a\"", u"", 5018, 2},
    {u"Set r = New RegExp\nr.Pattern = \"a\\\"\nr.Replace \"a\", \"b\"", u"", 5017, 2},
    {u"On Error Resume Next\nSet r = New RegExp\nr.Pattern = \"(\"\nr.Test \"a\"\nPrint Err.Number & \" \" & Err.Description",
     u"5020 Expected ')' in regular expression"},
    // A match that backtracks past the matcher's budget is error 28, for every member and Global's walk.
    {u"Set r = New RegExp\nr.Pattern = \"(a+)+b\"\nPrint r.Test(String(40, \"a\"))", u"", 28, 2},
    {u"Set r = New RegExp\nr.Pattern = \"(a+)+b\"\nSet m = r.Execute(String(40, \"a\"))", u"", 28, 2},
    {u"Set r = New RegExp\nr.Pattern = \"(a+)+b\"\nr.Global = True\nx = r.Replace(\"ab\" & String(40, \"a\"), \"x\")",
     u"", 28, 3},
    {u"On Error Resume Next\nSet r = New RegExp\nr.Pattern = \"(a+)+b\"\nr.Global = True\nx = r.Test(String(40, \"a\"))\n"
     u"Print Err.Number & \" \" & Err.Description\nErr.Clear\nSet m = r.Execute(\"ab\" & String(40, \"a\"))\n"
     u"Print Err.Number\nErr.Clear\nx = r.Replace(String(40, \"a\"), \"x\")\nPrint Err.Number\nPrint r.Test(\"aab\")",
     u"28 Out of stack space|28|28|True"},
    // Wrong calls.
    {u"Set r = New RegExp\nPrint r.Test()", u"", 450, 1},
    {u"Set r = New RegExp\nPrint r.Replace(\"a\")", u"", 450, 1},
    {u"Set r = New RegExp\nPrint r.Execute(\"a\").Item(1)", u"", 5, 1},
    {u"Set r = New RegExp\nSet m = r.Execute(\"a\")\nm.Count = 3", u"", 450, 2},
    {u"Set r = New RegExp\nPrint r.Source", u"", 438, 1},
    {u"Set r = New RegExp\nPrint r.Test(Null)", u"", 94, 1},
};

class VbRegExp : public PVVbEngineTest {};

TEST_F(VbRegExp, EveryCaseOfTheTable) { ExpectEveryCase(kRegExpCases); }

}  // namespace
