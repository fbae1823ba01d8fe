/*
 * Checks the operator functions directly on values built in C++, with no script text or engine in
 * between. Short builders make operands of an exact subtype, tables pair them with an operator,
 * and describe turns the error or the result into one string to compare. The subtype is part of
 * that string, so a Long 5 where an Integer 5 is expected fails even though the numbers are equal.
 */
#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvboperators.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The builders fix the subtype because the operators choose their result by it: 1 as an Integer
// and 1 as a Long are the same number, but their sums can differ in type.
PVVbVariant I(SHORT v) { return PVVbVariant::Integer(v); }
PVVbVariant L(LONG v) { return PVVbVariant::Long(v); }
PVVbVariant D(double v) { return PVVbVariant::Double(v); }
PVVbVariant B(bool v) { return PVVbVariant::Boolean(v); }
PVVbVariant S(const char16_t* v) { return PVVbVariant::String(v); }
PVVbVariant N() { return PVVbVariant::Null(); }
// A default variant is Empty. It differs from Null in the tables below: Null + 1 is Null, while
// Empty + 5 is 5 and Empty also equals an empty text.
PVVbVariant E() { return PVVbVariant(); }
// Sets the tag and the union member that belongs to it together, since VT_UI1 is read through
// bVal. The variant starts out Empty and so holds nothing that overwriting the tag could lose.
PVVbVariant Y(BYTE v) {
  PVVbVariant x;
  x.Get().vt = VT_UI1;
  x.Get().bVal = v;
  return x;
}
// Takes the amount times 10000, the fixed-point form a CY stores: 15000 stands for 1.5. Passing
// the scaled integer keeps floating-point rounding out of the operand.
PVVbVariant C(LONGLONG scaled) {
  PVVbVariant x;
  x.Get().vt = VT_CY;
  x.Get().cyVal.int64 = scaled;
  return x;
}

// An error wins over the value: with a nonzero error the result is not looked at, so a row
// expecting "E13" says nothing about what was left in it. Pass 0 to describe a plain value.
std::string describe(long error, const PVVbVariant& r) {
  if (error) return "E" + std::to_string(error);
  const VARIANT& v = r.Get();
  char buffer[64];
  switch (v.vt) {
    case VT_EMPTY: return "Empty";
    case VT_NULL: return "Null";
    // to_string takes the byte as an int, so 200 appears as digits and not as a character.
    case VT_UI1: return "Byte " + std::to_string(v.bVal);
    case VT_I2: return "Integer " + std::to_string(v.iVal);
    case VT_I4: return "Long " + std::to_string(v.lVal);
    // The buffer is copied into the returned std::string, so it may be local.
    case VT_R4: std::snprintf(buffer, sizeof buffer, "Single %g", v.fltVal); return buffer;
    // Fifteen digits are needed here: plain %g keeps six and would show 2147483648 as 2.14748e+09.
    case VT_R8: std::snprintf(buffer, sizeof buffer, "Double %.15g", v.dblVal); return buffer;
    // Prints the stored integer, not the amount, so "Currency 25000" in the table means 2.5.
    case VT_CY: return "Currency " + std::to_string(v.cyVal.int64);
    case VT_DATE: std::snprintf(buffer, sizeof buffer, "Date %g", v.date); return buffer;
    case VT_BOOL: return v.boolVal ? "True" : "False";
    // The quotes tell a text from a number or a keyword: the String "True" from a concatenation
    // does not look like the Boolean True.
    case VT_BSTR: return "\"" + pvToUtf8(pvBstrView(v.bstrVal)) + "\"";
    // An unexpected subtype shows up by its tag number in the failure message.
    default: return "vt " + std::to_string(v.vt);
  }
}

// The operands are functions, so the variants are made when the test runs and not during static
// initialisation. The lambdas capture nothing, which is what lets them convert to plain function
// pointers.
struct OpCase {
  const char* what;
  PVVbOp op;
  PVVbVariant (*left)();
  PVVbVariant (*right)();
  const char* expected;
  // Matters when a number meets a string: 10 = "10" is False between variables and True once one
  // side is a literal.
  bool literal = false;  // either side written in the text
};

const OpCase kOpCases[] = {
    {"32767 + 1 is a Long", PVVbOp::kAdd, [] { return I(32767); }, [] { return I(1); }, "Long 32768"},
    {"Long overflow gives a Double", PVVbOp::kAdd, [] { return L(2147483647); }, [] { return L(1); }, "Double 2147483648"},
    {"Byte + Byte past 255 is an Integer", PVVbOp::kAdd, [] { return Y(200); }, [] { return Y(100); }, "Integer 300"},
    {"Byte + Byte stays a Byte", PVVbOp::kAdd, [] { return Y(2); }, [] { return Y(3); }, "Byte 5"},
    {"-32768 * -1", PVVbOp::kMul, [] { return I(-32768); }, [] { return I(-1); }, "Long 32768"},
    {"Integer + Double", PVVbOp::kAdd, [] { return I(1); }, [] { return D(0.5); }, "Double 1.5"},
    {"True + True", PVVbOp::kAdd, [] { return B(true); }, [] { return B(true); }, "Integer -2"},
    {"Empty + Empty", PVVbOp::kAdd, [] { return E(); }, [] { return E(); }, "Integer 0"},
    {"Empty + 5", PVVbOp::kAdd, [] { return E(); }, [] { return I(5); }, "Integer 5"},
    {"Null + 1", PVVbOp::kAdd, [] { return N(); }, [] { return I(1); }, "Null"},
    {"1 - Null", PVVbOp::kSub, [] { return I(1); }, [] { return N(); }, "Null"},
    {"\"a\" + \"b\" joins", PVVbOp::kAdd, [] { return S(u"a"); }, [] { return S(u"b"); }, "\"ab\""},
    {"\"1\" + 2 adds", PVVbOp::kAdd, [] { return S(u"1"); }, [] { return I(2); }, "Double 3"},
    {"\"x\" + 2 mismatches", PVVbOp::kAdd, [] { return S(u"x"); }, [] { return I(2); }, "E13"},
    {"\"a\" + Empty", PVVbOp::kAdd, [] { return S(u"a"); }, [] { return E(); }, "\"a\""},
    {"Currency + Integer", PVVbOp::kAdd, [] { return C(15000); }, [] { return I(1); }, "Currency 25000"},
    {"Currency * Currency", PVVbOp::kMul, [] { return C(15000); }, [] { return C(20000); }, "Currency 30000"},
    {"Currency + Double", PVVbOp::kAdd, [] { return C(15000); }, [] { return D(0.25); }, "Double 1.75"},
    {"7 / 2", PVVbOp::kDiv, [] { return I(7); }, [] { return I(2); }, "Double 3.5"},
    {"1 / 0", PVVbOp::kDiv, [] { return I(1); }, [] { return I(0); }, "E11"},
    {"0 / 0", PVVbOp::kDiv, [] { return I(0); }, [] { return I(0); }, "E6"},
    {"7 \\ 2", PVVbOp::kIntDiv, [] { return I(7); }, [] { return I(2); }, "Integer 3"},
    {"-7 \\ 2 truncates", PVVbOp::kIntDiv, [] { return I(-7); }, [] { return I(2); }, "Integer -3"},
    {"7.5 \\ 2 rounds first", PVVbOp::kIntDiv, [] { return D(7.5); }, [] { return I(2); }, "Long 4"},
    {"1 \\ 0", PVVbOp::kIntDiv, [] { return I(1); }, [] { return I(0); }, "E11"},
    {"-7 Mod 3", PVVbOp::kMod, [] { return I(-7); }, [] { return I(3); }, "Integer -1"},
    {"7 Mod -3", PVVbOp::kMod, [] { return I(7); }, [] { return I(-3); }, "Integer 1"},
    {"5.5 Mod 2 rounds to 6", PVVbOp::kMod, [] { return D(5.5); }, [] { return I(2); }, "Long 0"},
    {"Mod 0", PVVbOp::kMod, [] { return I(5); }, [] { return I(0); }, "E11"},
    {"3e10 Mod 2 overflows", PVVbOp::kMod, [] { return D(3e10); }, [] { return I(2); }, "E6"},
    {"2 ^ 10", PVVbOp::kPow, [] { return I(2); }, [] { return I(10); }, "Double 1024"},
    {"0 ^ -1", PVVbOp::kPow, [] { return I(0); }, [] { return I(-1); }, "E5"},
    {"-8 ^ 0.5", PVVbOp::kPow, [] { return I(-8); }, [] { return D(0.5); }, "E5"},
    {"10 ^ 400", PVVbOp::kPow, [] { return I(10); }, [] { return I(400); }, "E6"},
    {"1 & 2", PVVbOp::kConcat, [] { return I(1); }, [] { return I(2); }, "\"12\""},
    {"True & \"\"", PVVbOp::kConcat, [] { return B(true); }, [] { return S(u""); }, "\"True\""},
    {"Null & \"x\"", PVVbOp::kConcat, [] { return N(); }, [] { return S(u"x"); }, "\"x\""},
    {"Null & Null", PVVbOp::kConcat, [] { return N(); }, [] { return N(); }, "Null"},
    {"1.5 & \"\"", PVVbOp::kConcat, [] { return D(1.5); }, [] { return E(); }, "\"1.5\""},
    {"True And False", PVVbOp::kAnd, [] { return B(true); }, [] { return B(false); }, "False"},
    {"12 And 10", PVVbOp::kAnd, [] { return I(12); }, [] { return I(10); }, "Integer 8"},
    {"12 Or 3", PVVbOp::kOr, [] { return I(12); }, [] { return I(3); }, "Integer 15"},
    {"12 Xor 10", PVVbOp::kXor, [] { return I(12); }, [] { return I(10); }, "Integer 6"},
    {"True Eqv False", PVVbOp::kEqv, [] { return B(true); }, [] { return B(false); }, "False"},
    {"False Imp False", PVVbOp::kImp, [] { return B(false); }, [] { return B(false); }, "True"},
    {"True Imp False", PVVbOp::kImp, [] { return B(true); }, [] { return B(false); }, "False"},
    {"True And 5 is bitwise", PVVbOp::kAnd, [] { return B(true); }, [] { return I(5); }, "Integer 5"},
    {"65536 And 65535 is a Long", PVVbOp::kAnd, [] { return L(65536); }, [] { return L(65535); }, "Long 0"},
    {"2.5 Or 0 rounds to even", PVVbOp::kOr, [] { return D(2.5); }, [] { return I(0); }, "Long 2"},
    {"Null And False", PVVbOp::kAnd, [] { return N(); }, [] { return B(false); }, "False"},
    {"Null And True", PVVbOp::kAnd, [] { return N(); }, [] { return B(true); }, "Null"},
    {"Null Or True", PVVbOp::kOr, [] { return N(); }, [] { return B(true); }, "True"},
    {"Null Or False", PVVbOp::kOr, [] { return N(); }, [] { return B(false); }, "Null"},
    {"Null Xor True", PVVbOp::kXor, [] { return N(); }, [] { return B(true); }, "Null"},
    {"False Imp Null", PVVbOp::kImp, [] { return B(false); }, [] { return N(); }, "True"},
    {"Null Imp True", PVVbOp::kImp, [] { return N(); }, [] { return B(true); }, "True"},
    {"True Imp Null", PVVbOp::kImp, [] { return B(true); }, [] { return N(); }, "Null"},
    {"Empty = 0", PVVbOp::kEq, [] { return E(); }, [] { return I(0); }, "True"},
    {"Empty = \"\"", PVVbOp::kEq, [] { return E(); }, [] { return S(u""); }, "True"},
    {"Empty = Empty", PVVbOp::kEq, [] { return E(); }, [] { return E(); }, "True"},
    {"Empty < 1", PVVbOp::kLt, [] { return E(); }, [] { return I(1); }, "True"},
    {"Empty < \"a\"", PVVbOp::kLt, [] { return E(); }, [] { return S(u"a"); }, "True"},
    {"\"10\" < \"9\" compares text", PVVbOp::kLt, [] { return S(u"10"); }, [] { return S(u"9"); }, "True"},
    {"10 < 9", PVVbOp::kLt, [] { return I(10); }, [] { return I(9); }, "False"},
    {"\"a\" < \"B\" by units", PVVbOp::kLt, [] { return S(u"a"); }, [] { return S(u"B"); }, "False"},
    {"number < string, variables", PVVbOp::kLt, [] { return I(10); }, [] { return S(u"9"); }, "True"},
    {"number = string, variables", PVVbOp::kEq, [] { return I(10); }, [] { return S(u"10"); }, "False"},
    {"number = string, a literal", PVVbOp::kEq, [] { return I(10); }, [] { return S(u"10"); }, "True", true},
    {"number < string, a literal", PVVbOp::kLt, [] { return I(10); }, [] { return S(u"9"); }, "False", true},
    {"number < text, a literal", PVVbOp::kLt, [] { return I(10); }, [] { return S(u"x"); }, "True", true},
    {"string > number", PVVbOp::kGt, [] { return S(u"1"); }, [] { return I(5); }, "True"},
    {"Null = Null", PVVbOp::kEq, [] { return N(); }, [] { return N(); }, "Null"},
    {"1 <> Null", PVVbOp::kNe, [] { return I(1); }, [] { return N(); }, "Null"},
    {"True = -1", PVVbOp::kEq, [] { return B(true); }, [] { return I(-1); }, "True"},
    {"1.5 >= 1.5", PVVbOp::kGe, [] { return D(1.5); }, [] { return D(1.5); }, "True"},
};

TEST(VbOperators, BinaryOperatorsOfTheTable) {
  for (const OpCase& c : kOpCases) {
    const PVVbVariant left = c.left();
    const PVVbVariant right = c.right();
    // A new result for every row, so a value left by one operator cannot pass for the next one's.
    PVVbVariant result;
    // The flag goes to the left operand and the right one is always passed as a variable, so a row
    // that sets literal needs its number or text literal on the left.
    const long error = pvVbBinary(c.op, {left.Get(), c.literal}, {right.Get(), false}, result);
    // Expected, not asserted, so one failing row does not hide the rest.
    EXPECT_EQ(describe(error, result), c.expected) << c.what;
  }
}

TEST(VbOperators, UnaryOperators) {
  struct Case {
    PVVbOp op;
    // Plain values will do here, because the table is local and is built when the test runs.
    PVVbVariant value;
    const char* expected;
  };
  // Negating Integer -32768 does not fit an Integer and gives a Long; Byte has no sign, so -3
  // becomes an Integer. Not flips the bits in the operand's own width: Byte 1 gives 254 and Long 0
  // gives -1. A Double is rounded to a Long first, so 1.5 becomes 2 and Not 2 is -3. Unary plus
  // hands a string back unchanged, without turning it into a number.
  const Case cases[] = {
      {PVVbOp::kNeg, I(5), "Integer -5"},        {PVVbOp::kNeg, I(-32768), "Long 32768"},
      {PVVbOp::kNeg, E(), "Integer 0"},          {PVVbOp::kNeg, N(), "Null"},
      {PVVbOp::kNeg, S(u"2"), "Double -2"},      {PVVbOp::kNeg, S(u"z"), "E13"},
      {PVVbOp::kNeg, B(true), "Integer 1"},      {PVVbOp::kNeg, Y(3), "Integer -3"},
      {PVVbOp::kNot, B(true), "False"},          {PVVbOp::kNot, I(0), "Integer -1"},
      {PVVbOp::kNot, E(), "Integer -1"},         {PVVbOp::kNot, N(), "Null"},
      {PVVbOp::kNot, Y(1), "Byte 254"},          {PVVbOp::kNot, L(0), "Long -1"},
      {PVVbOp::kNot, D(1.5), "Long -3"},         {PVVbOp::kPlus, S(u"s"), "\"s\""},
  };
  for (const Case& c : cases) {
    PVVbVariant result;
    const long error = pvVbUnary(c.op, c.value.Get(), result);
    // These rows have no title, so the message names the row by the operator's enum value and the
    // described operand.
    EXPECT_EQ(describe(error, result), c.expected) << static_cast<int>(c.op) << " " << describe(0, c.value);
  }
}

}  // namespace
