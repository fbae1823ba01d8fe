#pragma once

#include "platform/script/vbscript/pvvbtree.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <string>

// The language's operators on values (objects already replaced by their
// default values). Each answers 0 and its result, or a run-time error
// number (6 Overflow, 11 Division by zero, 13 Type mismatch, 94 ...).
//
// Arithmetic keeps the wider operand's type (Byte, Integer, Long, Single,
// Double, Currency, Date) and widens Byte → Integer → Long → Double when the
// result does not fit; Empty is an Integer 0, a Boolean an Integer -1 or 0, a
// string a Double; Null makes Null. '+' of two strings joins them. '/' and
// '^' give Doubles; '\' and Mod round their operands to Longs (half to even)
// and Mod takes the dividend's sign. Not, And, Or, Xor, Eqv and Imp are
// bitwise, Boolean on two Booleans, with Null as three-valued logic.

// What an operand is, for comparisons: the mixed cases differ when one side
// is written in the text.
struct PVVbOperand {
  const VARIANT& value;
  bool literal = false;
};

// The text of a run of & (a & b & c …), each operand appended once, so that
// a run costs its length, not its square: Null while every operand was Null.
class PVVbTextRun {
public:
  long Append(const VARIANT& operand);  // 0, or the error of an operand without a text
  PVVbVariant Value() const;

private:
  std::u16string text_;
  bool null_ = true;
};

long pvVbUnary(PVVbOp op, const VARIANT& operand, PVVbVariant& result);
long pvVbBinary(PVVbOp op, PVVbOperand left, PVVbOperand right, PVVbVariant& result);

// Comparison: -1, 0, 1, or 2 when either side is Null. Numbers compare
// numerically, strings by their UTF-16 units, Empty as 0 or "" by the other
// side, and a number is less than a string unless one side is a literal and
// the string reads as a number.
long pvVbCompare(PVVbOperand left, PVVbOperand right, int& order);
