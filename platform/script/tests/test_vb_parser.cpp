/*
 * Checks the parser by writing the tree it builds as compact text and comparing that with a table.
 * The treeDump overloads call one another downwards: a program dumps its code, procedures and
 * classes, a block its statements, a statement its expressions and inner blocks. Operators stand
 * before their operands inside brackets, so grouping can be read without knowing any ranks. A
 * failed parse yields the error's number and place instead of a tree, and a separate test checks
 * the positions stored in the nodes.
 */
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbparser.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The enum's value is the index, so the names must stay in the order of PVVbOp. An operator added
// in the middle needs its name at the same place, or every later one is dumped wrongly.
const char* opName(PVVbOp op) {
  static const char* const kNames[] = {"?",  "neg", "pos", "not", "^",  "*",  "/",  "\\", "mod", "+",   "-",   "&",
                                       "=",  "<>",  "<",   ">",   "<=", ">=", "is", "and", "or", "xor", "eqv", "imp"};
  return kNames[static_cast<int>(op)];
}

// Declared ahead because dumpList and treeDump call each other.
std::string treeDump(const PVVbExpr& e);

// Writes "(head a b)". With an empty head the blank before the first item remains, which is why
// array bounds and For ranges appear as "( 2l 3l)" in the expected trees.
std::string dumpList(const char* head, const std::vector<PVVbExprPtr>& items) {
  std::string out = std::string("(") + head;
  // Items are dereferenced unchecked. A left-out argument is therefore a node of its own and not a
  // null pointer: f(1, , 3) gives (call f 1i _ 3i).
  for (const PVVbExprPtr& item : items) out += " " + treeDump(*item);
  return out + ")";
}

std::string treeDump(const PVVbExpr& e) {
  using K = PVVbExprKind;
  // There is no default, so a compiler that warns about unhandled enumerators points here when a
  // kind is added; until then it dumps as "?".
  switch (e.kind) {
    case K::kEmpty: return "Empty";
    case K::kNull: return "Null";
    case K::kNothing: return "Nothing";
    case K::kBoolean: return e.integer ? "True" : "False";
    // The suffixes i, l and d show which type the parser chose: the bounds in Dim b(2, 3) come out
    // as 2l and 3l, although the same digits in an expression are 2i and 3i.
    case K::kInteger: return std::to_string(e.integer) + "i";
    case K::kLong: return std::to_string(e.integer) + "l";
    case K::kDouble: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%gd", e.real);
      return buffer;
    }
    case K::kString: return "\"" + pvToUtf8(e.name) + "\"";
    // A date is still text in the tree, held in the name field as strings are.
    case K::kDate: return "#" + pvToUtf8(e.name) + "#";
    case K::kName: return pvToUtf8(e.name);
    // Stands for the object of the enclosing With, so a bare .Name dumps as With.Name.
    case K::kWithObject: return "With";
    case K::kMe: return "Me";
    case K::kMember: return treeDump(*e.children[0]) + "." + pvToUtf8(e.name);
    // The first child is what is called and the others are the arguments, so f() is just (call f).
    case K::kCall: return dumpList("call", e.children);
    case K::kMissing: return "_";
    case K::kNew: return "(new " + pvToUtf8(e.name) + ")";
    case K::kUnary:
    case K::kBinary: return dumpList(opName(e.op), e.children);
    // Parentheses around an argument stay visible: the statement foo (x) gives (call foo (paren
    // x)), while Call foo(1, 2) has an argument list and no paren node.
    case K::kParens: return dumpList("paren", e.children);
  }
  return "?";
}

std::string treeDump(const PVVbBlock& block);

// Shared by the declarations and Erase. Each name brings its own leading blank, so callers add
// only the head and the closing bracket. An array without bounds, such as c(), dumps as an empty
// pair.
std::string dumpVariables(const std::vector<PVVbVariable>& variables) {
  std::string out;
  for (const PVVbVariable& v : variables) {
    out += " " + pvToUtf8(v.name);
    if (v.isArray) out += dumpList("", v.bounds);
    if (v.value) out += "=" + treeDump(*v.value);
  }
  return out;
}

std::string treeDump(const PVVbStmt& s) {
  using K = PVVbStmtKind;
  switch (s.kind) {
    case K::kAssign: return dumpList("let", s.children);
    case K::kSet: return dumpList("set", s.children);
    case K::kCall: return treeDump(*s.children[0]);
    case K::kDim: return std::string(s.isPublic ? "(public" : "(dim") + dumpVariables(s.variables) + ")";
    case K::kReDim: return std::string(s.preserve ? "(redim-preserve" : "(redim") + dumpVariables(s.variables) + ")";
    case K::kConst: return "(const" + dumpVariables(s.variables) + ")";
    case K::kErase: return "(erase" + dumpVariables(s.variables) + ")";
    case K::kIf: {
      std::string out = "(if";
      // A branch without a condition is the Else.
      for (const PVVbBranch& b : s.branches) out += " [" + (b.condition ? treeDump(*b.condition) : "else") + " " + treeDump(b.body) + "]";
      return out + ")";
    }
    case K::kSelect: {
      std::string out = "(select " + treeDump(*s.children[0]);
      for (const PVVbCase& c : s.cases) {
        out += " [";
        if (c.isElse) out += "else";
        // Each test ends in a comma, the last one too. An upper value marks a range, and a
        // comparison other than = comes from Is: Case 3 To 5, Is > 9 gives "3i to 5i,>9i,".
        for (const PVVbCaseTest& t : c.tests) {
          if (t.upper) out += treeDump(*t.value) + " to " + treeDump(*t.upper) + ",";
          else out += std::string(t.compare == PVVbOp::kEq ? "" : opName(t.compare)) + treeDump(*t.value) + ",";
        }
        out += " " + treeDump(c.body) + "]";
      }
      return out + ")";
    }
    // The children are start, end and, if written, the step, so a loop without Step shows two
    // values and no default.
    case K::kFor: return "(for " + pvToUtf8(s.name) + dumpList("", s.children) + " " + treeDump(s.body) + ")";
    case K::kForEach: return "(foreach " + pvToUtf8(s.name) + " " + treeDump(*s.children[0]) + " " + treeDump(s.body) + ")";
    case K::kDo: {
      std::string cond = s.children.empty() ? "" : std::string(s.until ? " until " : " while ") + treeDump(*s.children[0]);
      // The condition is placed on the side where it was written: Loop Until a follows the body.
      // Without a condition both forms give the same text, "(do {})".
      return std::string("(do") + (s.conditionFirst ? cond + " " + treeDump(s.body) : " " + treeDump(s.body) + cond) + ")";
    }
    case K::kWhile: return "(while " + treeDump(*s.children[0]) + " " + treeDump(s.body) + ")";
    case K::kWith: return "(with " + treeDump(*s.children[0]) + " " + treeDump(s.body) + ")";
    case K::kExit: {
      // Indexed by exitWhat, so the words must keep that enum's order.
      static const char* const kWhat[] = {"do", "for", "sub", "function", "property"};
      return std::string("(exit ") + kWhat[static_cast<int>(s.exitWhat)] + ")";
    }
    case K::kOnErrorResumeNext: return "(on-error-resume-next)";
    case K::kOnErrorGoto0: return "(on-error-goto-0)";
    case K::kOptionExplicit: return "(option-explicit)";
  }
  return "?";
}

std::string treeDump(const PVVbBlock& block) {
  std::string out = "{";
  // The text is longer than its opening brace only after a first statement, so blanks fall between
  // statements and an empty block stays "{}".
  for (const auto& s : block) out += (out.size() > 1 ? " " : "") + treeDump(*s);
  return out + "}";
}

// Only departures from the default are marked, "-private" and "-default", so a plain Sub and one
// declared Public look alike.
std::string treeDump(const PVVbProcedure& p) {
  static const char* const kKinds[] = {"sub", "function", "get", "let", "set"};
  std::string out = std::string("(") + kKinds[static_cast<int>(p.kind)] + (p.isPublic ? "" : "-private") +
                    (p.isDefault ? "-default" : "") + " " + pvToUtf8(p.name) + " (";
  // The last character tells whether a parameter came before. An array parameter ends in ")" and
  // so is not mistaken for the opening bracket. ByRef leaves no mark, as only byVal is dumped.
  for (const PVVbParameter& a : p.parameters)
    out += (out.back() == '(' ? "" : " ") + std::string(a.byVal ? "byval " : "") + pvToUtf8(a.name) + (a.isArray ? "()" : "");
  return out + ") " + treeDump(p.body) + ")";
}

// Code comes first, then procedures, then classes, wherever they stood in the text: a Sub written
// above the line that calls it is dumped after that call.
std::string treeDump(const PVVbProgram& program) {
  std::string out = treeDump(program.code);
  for (const PVVbProcedure& p : program.procedures) out += " " + treeDump(p);
  for (const PVVbClass& c : program.classes) {
    out += " (class " + pvToUtf8(c.name);
    // fieldIsPublic runs parallel to fields, so one index serves both.
    for (std::size_t i = 0; i < c.fields.size(); ++i)
      out += std::string(c.fieldIsPublic[i] ? " public " : " private ") + pvToUtf8(c.fields[i].name);
    for (const PVVbProcedure& p : c.procedures) out += " " + treeDump(p);
    out += ")";
  }
  return out;
}

struct ParseCase {
  const char* text;
  const char* tree;  // the dump, or the error as "E<number>@<line>:<column>"
};

// Ranks show as nesting: -2 ^ 2 negates the power, and 2 ^ 3 ^ 2 groups to the left. The statement
// foo(1, 2) is refused because an argument list in parentheses needs Call, while foo(1), 2 reads
// (1) as a parenthesised first argument. Error places count from 0: in "x = 1\ny = \nz = 3" the
// missing value is at 1:4, just after the four characters "y = ".
constexpr ParseCase kParseCases[] = {
    {"x = 1 + 2 * 3", "{(let x (+ 1i (* 2i 3i)))}"},
    {"x = -2 ^ 2", "{(let x (neg (^ 2i 2i)))}"},
    {"x = 2 ^ -1", "{(let x (^ 2i (neg 1i)))}"},
    {"x = 2 ^ 3 ^ 2", "{(let x (^ (^ 2i 3i) 2i))}"},
    {"x = a & b + c", "{(let x (& a (+ b c)))}"},
    {"x = a Mod b \\ c", "{(let x (mod a (\\ b c)))}"},
    {"x = a \\ b * c", "{(let x (\\ a (* b c)))}"},
    {"x = Not a = b And c Or d", "{(let x (or (and (not (= a b)) c) d))}"},
    {"x = a Xor b Eqv c Imp d", "{(let x (imp (eqv (xor a b) c) d))}"},
    {"x = a Is Nothing", "{(let x (is a Nothing))}"},
    {"x = a <> b", "{(let x (<> a b))}"},
    {"x = True: y = Empty: z = Null", "{(let x True) (let y Empty) (let z Null)}"},
    {"x = #1/2/2003#", "{(let x #1/2/2003#)}"},
    {"x = f(1, , 3)", "{(let x (call f 1i _ 3i))}"},
    {"x = f()", "{(let x (call f))}"},
    {"x = a.b(1).c", "{(let x (call a.b 1i).c)}"},
    {"a(1, 2) = 3", "{(let (call a 1i 2i) 3i)}"},
    {"Set o = New Thing", "{(set o (new Thing))}"},
    {"Set o.Child = Nothing", "{(set o.Child Nothing)}"},
    {"foo", "{(call foo)}"},
    {"foo 1, \"a\"", "{(call foo 1i \"a\")}"},
    {"foo 1, , 3", "{(call foo 1i _ 3i)}"},
    {"foo(x)", "{(call foo (paren x))}"},
    {"foo (x)", "{(call foo (paren x))}"},
    {"foo (1), 2", "{(call foo (paren 1i) 2i)}"},
    {"foo(1), 2", "{(call foo (paren 1i) 2i)}"},
    {"foo(1, 2)", "E1044@0:0"},
    {"Call foo(1, 2)", "{(call foo 1i 2i)}"},
    {"Call foo", "{(call foo)}"},
    {"Selection.InsertElement \"Para\"", "{(call Selection.InsertElement \"Para\")}"},
    {"Selection.Text = \"x\"", "{(let Selection.Text \"x\")}"},
    {"ActiveDocument.Styles(\"x\").Bold = True", "{(let (call ActiveDocument.Styles \"x\").Bold True)}"},
    {"o.Select", "{(call o.Select)}"},
    {"With o\n.Name = 1\n.Go .Name\nEnd With", "{(with o {(let With.Name 1i) (call With.Go With.Name)})}"},
    {"Dim a, b(2, 3), c()", "{(dim a b( 2l 3l) c())}"},
    {"Dim a(n)", "E1026@0:6"},
    {"ReDim Preserve a(n + 1)", "{(redim-preserve a( (+ n 1i)))}"},
    {"ReDim a", "E1005@0:7"},
    {"Const A = 1, B = -2.5, C = \"s\"", "{(const A=1i B=(neg 2.5d) C=\"s\")}"},
    {"Const A = b", "E1045@0:10"},
    {"Erase a, b", "{(erase a b)}"},
    {"Private p: Public q", "{(dim p) (public q)}"},
    {"Option Explicit\nDim x", "{(option-explicit) (dim x)}"},
    {"If a Then b = 1", "{(if [a {(let b 1i)}])}"},
    {"If a Then b = 1 Else b = 2: c", "{(if [a {(let b 1i)}] [else {(let b 2i) (call c)}])}"},
    {"If a Then If b Then c Else d", "{(if [a {(if [b {(call c)}] [else {(call d)}])}])}"},
    {"If a Then\nb\nElseIf c Then\nd\nElse\ne\nEnd If", "{(if [a {(call b)}] [c {(call d)}] [else {(call e)}])}"},
    {"If a Then\nb\nEnd If: c", "{(if [a {(call b)}]) (call c)}"},
    {"If a Then\nb\n", "E1014@2:0"},
    {"If a\nb", "E1017@0:4"},
    {"Select Case x\nCase 1, 2\na\nCase 3 To 5, Is > 9\nb\nCase Else\nc\nEnd Select",
     "{(select x [1i,2i, {(call a)}] [3i to 5i,>9i, {(call b)}] [else {(call c)}])}"},
    {"Select Case x\nCase Else\nEnd Select", "{(select x [else {}])}"},
    {"Select Case x\na\nEnd Select", "E1021@1:0"},
    {"For i = 1 To 10 Step -1\nx = i\nNext", "{(for i( 1i 10i (neg 1i)) {(let x i)})}"},
    {"For Each v In list: Exit For: Next", "{(foreach v list {(exit for)})}"},
    {"For i = 1 To 2\n", "E1020@1:0"},
    {"For i 1 To 2\nNext", "E1011@0:6"},
    {"For i = 1 2\nNext", "E1013@0:10"},
    {"Do While a < 3\na = a + 1\nLoop", "{(do while (< a 3i) {(let a (+ a 1i))})}"},
    {"Do\nExit Do\nLoop Until a", "{(do {(exit do)} until a)}"},
    {"Do\nLoop", "{(do {})}"},
    {"Do\nFor i = 1 To 2\nExit Do\nNext\nLoop", "{(do {(for i( 1i 2i) {(exit do)})})}"},
    {"While a\nWend", "{(while a {})}"},
    {"Exit Do", "E1039@0:5"},
    {"Sub s\nExit For\nEnd Sub", "E1039@1:5"},
    {"Loop", "E1038@0:0"},
    {"Next", "E1055@0:0"},
    {"On Error Resume Next\nOn Error GoTo 0", "{(on-error-resume-next) (on-error-goto-0)}"},
    {"On Error GoTo 1", "E1002@0:14"},
    {"x = 1\ny = \nz = 3", "E1023@1:4"},
    {"x = (1 + 2", "E1006@0:10"},
    {"x = 1 2", "E1025@0:6"},
    {"Dim If", "E1010@0:4"},
    {"Sub Main(ByVal a, ByRef b, c())\nExit Sub\nEnd Sub\nMain 1, 2, x",
     "{(call Main 1i 2i x)} (sub Main (byval a b c()) {(exit sub)})"},
    {"Private Function F()\nF = 1\nEnd Function", "{} (function-private F () {(let F 1i)})"},
    {"Function F\nEnd Sub", "E1015@1:4"},
    {"Sub A\nSub B\nEnd Sub\nEnd Sub", "E1002@1:0"},
    {"Property Get X\nEnd Property", "E1048@0:0"},
    {"Class C\nPrivate v\nPublic w, z\nDim d\nPublic Default Property Get P(i)\nP = v\nEnd Property\n"
     "Property Let P(i, x)\nv = x\nEnd Property\nPrivate Sub Class_Initialize\nEnd Sub\nEnd Class",
     "{} (class C private v public w public z public d (get-default P (i) {(let P v)}) (let P (i x) {(let v "
     "x)}) (sub-private Class_Initialize () {}))"},
    {"Class C\nx = 1\nEnd Class", "E1014@1:0"},
    {"Class C\nProperty Let P\nEnd Property\nEnd Class", "E1054@1:14"},
    {"Class C\nPublic Default Property Let P(v)\nEnd Property\nEnd Class", "E1058@1:28"},
    {"Class C\nPrivate Default Function F\nEnd Function\nEnd Class", "E1057@1:8"},
    {"x = Me.y", "{(let x Me.y)}"},
    {"a = 1 _\n + 2\nb = \"", "E1033@2:4"},
};

TEST(VbParser, TreesAndErrorsOfTheTable) {
  for (const ParseCase& c : kParseCases) {
    const PVVbParseResult result = pvVbParse(pvFromUtf8(c.text));
    std::string got;
    // The program is dumped only when there is no error, so a row sees either a place or a tree,
    // never a partial tree.
    if (result.error)
      got = "E" + std::to_string(result.error->number) + "@" + std::to_string(result.error->at.line) + ":" +
            std::to_string(result.error->at.column);
    else
      got = treeDump(result.program);
    // got is a std::string, so this compares characters and not pointers.
    EXPECT_EQ(got, c.tree) << c.text;
  }
}

TEST(VbParser, NodesKnowWhereTheyBegin) {
  const PVVbParseResult result = pvVbParse(u"x = 1\r\n  If a Then\r\n    f  y\r\n  End If");
  // Stops here on a failed parse, because the nodes below are dereferenced without a check.
  ASSERT_FALSE(result.error);
  const PVVbStmt& ifStmt = *result.program.code[1];
  EXPECT_EQ(ifStmt.at.line, 1u);
  EXPECT_EQ(ifStmt.at.column, 2);
  // The offset counts every unit from the start of the text: five for "x = 1", two for the line
  // end and two blanks make 9, whereas the column begins anew on each line.
  EXPECT_EQ(ifStmt.at.offset, 9u);
  const PVVbStmt& call = *ifStmt.branches[0].body[0];
  EXPECT_EQ(call.at.line, 2u);
  EXPECT_EQ(call.at.column, 4);
  // The statement's child is the call, whose second child is the first argument. f stands at
  // column 4 and two blanks follow, so y is at 7.
  EXPECT_EQ(call.children[0]->children[1]->at.column, 7);
  // The call to f belongs to the branch's body, which leaves the assignment and the If at the top
  // level.
  EXPECT_TRUE(result.program.code.size() == 2);
}

}  // namespace
