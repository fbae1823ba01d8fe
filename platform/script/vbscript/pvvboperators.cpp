/*
 * Works out operators on VARIANTs, answering 0 and a result or a run-time error number. pvVbBinary
 * sends off first the operators with Null rules of their own (&, the bitwise ones, the
 * comparisons); the rest give Null for a Null operand, then read both sides through numberOf into
 * Numbers, whose kinds choose the path in arithmetic, divide or power. The helpers that build
 * results also check their range, so callers must test the error before they use the result. Calls
 * share no state; only a PVVbTextRun remembers anything, between its appends.
 */
#include "platform/script/vbscript/pvvboperators.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvdate.h"
#include "platform/script/vbscript/pvvberrors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The numeric types by width; Currency and Date rank above them as their own.
enum class Kind : std::uint8_t { kByte, kInteger, kLong, kSingle, kDouble, kCurrency, kDate };

// An operand after numberOf has read it. Only the whole kinds and Currency fill whole; for Single,
// Double and Date it is 0, so test the kind before using it.
struct Number {
  Kind kind = Kind::kInteger;
  double real = 0;          // every kind
  long long whole = 0;      // Byte, Integer, Long; Currency times 10000
  bool boolean = false;     // a Boolean, counted as an Integer
};

// Relies on the order of Kind: Byte, Integer and Long must stay first.
bool isWhole(Kind kind) { return kind <= Kind::kLong; }

long numberOf(const VARIANT& v, Number& n) {
  switch (v.vt) {
    case VT_EMPTY: n = {Kind::kInteger, 0, 0}; return 0;
    case VT_BOOL: n = {Kind::kInteger, v.boolVal ? -1.0 : 0.0, v.boolVal ? -1 : 0, true}; return 0;
    case VT_UI1: n = {Kind::kByte, static_cast<double>(v.bVal), v.bVal}; return 0;
    case VT_I2: n = {Kind::kInteger, static_cast<double>(v.iVal), v.iVal}; return 0;
    case VT_I4: n = {Kind::kLong, static_cast<double>(v.lVal), v.lVal}; return 0;
    case VT_R4: n = {Kind::kSingle, v.fltVal, 0}; return 0;
    case VT_R8: n = {Kind::kDouble, v.dblVal, 0}; return 0;
    case VT_CY: n = {Kind::kCurrency, static_cast<double>(v.cyVal.int64) / 10000.0, v.cyVal.int64}; return 0;
    case VT_DATE: n = {Kind::kDate, v.date, 0}; return 0;
    default: break;
  }
  // Strings and types without a case above, such as Decimal, take the system's conversion: "12"
  // becomes Double 12, "abc" is a Type mismatch and leaves n untouched. A VT_R8 owns no memory, so
  // nothing is cleared.
  VARIANT converted;
  VariantInit(&converted);
  if (FAILED(VariantChangeType(&converted, &v, VARIANT_NOVALUEPROP, VT_R8))) return pvvberr::kTypeMismatch;
  n = {Kind::kDouble, converted.dblVal, 0};
  return 0;
}

// A whole result in the narrowest type from `least` up that holds it.
PVVbVariant wholeResult(long long value, Kind least) {
  // Byte 200 + Byte 100 is 300 and Byte 10 - Byte 20 is -10; both fail this test and become
  // Integers.
  if (least == Kind::kByte && value >= 0 && value <= 255) {
    PVVbVariant v;
    v.Get().vt = VT_UI1;
    v.Get().bVal = static_cast<BYTE>(value);
    return v;
  }
  if (least <= Kind::kInteger && value >= -32768 && value <= 32767) return PVVbVariant::Integer(static_cast<SHORT>(value));
  if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
    return PVVbVariant::Long(static_cast<LONG>(value));
  return PVVbVariant::Double(static_cast<double>(value));
}

long doubleResult(double value, PVVbVariant& result) {
  if (!std::isfinite(value)) return pvvberr::kOverflow;
  result = PVVbVariant::Double(value);
  return 0;
}

// The amount arrives already multiplied by 10000: 1.23456 comes as 12345.6 and is stored as 12346,
// that is 1.2346.
long currencyResult(long double scaled, PVVbVariant& result) {
  const long double rounded = std::nearbyint(scaled);
  // The negated comparison refuses NaN as well, and must come before the cast, which is undefined
  // for a value out of range.
  if (!(std::fabs(rounded) < 9.2233720368547758e18L)) return pvvberr::kOverflow;
  PVVbVariant v;
  v.Get().vt = VT_CY;
  v.Get().cyVal.int64 = static_cast<LONGLONG>(rounded);
  result = std::move(v);
  return 0;
}

long dateResult(double value, PVVbVariant& result) {
  // The upper bound is exclusive and one day later because the fraction is the time of day: noon
  // on the last day still fits.
  if (!(value >= kFirstDate && value < kLastDate + 1)) return pvvberr::kOverflow;
  PVVbVariant v;
  v.Get().vt = VT_DATE;
  v.Get().date = value;
  result = std::move(v);
  return 0;
}

// A value rounded half to even into a Long, for '\', Mod and the bitwise operators.
long toLong(const Number& n, long long& out) {
  if (isWhole(n.kind)) {
    out = n.whole;
    return 0;
  }
  // Currency comes here too, since its whole is scaled. The range is tested after rounding:
  // 2147483647.4 passes, 2147483647.5 rounds up and overflows.
  const double rounded = std::nearbyint(n.real);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return pvvberr::kOverflow;
  out = static_cast<long long>(rounded);
  return 0;
}

// For +, - and * only. The order of the tests fixes the result's type: Date, Currency, whole, then
// Single or Double, each relying on the earlier ones having returned.
long arithmetic(PVVbOp op, const Number& a, const Number& b, PVVbVariant& result) {
  const Kind wider = std::max(a.kind, b.kind);
  const bool anyReal = a.kind == Kind::kSingle || a.kind == Kind::kDouble || b.kind == Kind::kSingle ||
                       b.kind == Kind::kDouble;
  // A Date times anything skips this and ends as a Double. The difference of two Dates is a Double
  // count of days: 10.5 - 8 gives 2.5.
  if (wider == Kind::kDate && op != PVVbOp::kMul) {
    const double value = op == PVVbOp::kAdd ? a.real + b.real : a.real - b.real;
    if (a.kind == Kind::kDate && b.kind == Kind::kDate && op == PVVbOp::kSub) return doubleResult(value, result);
    return dateResult(value, result);
  }
  if (wider == Kind::kCurrency && !anyReal) {
    const long double x = a.kind == Kind::kCurrency ? a.whole : a.real * 10000.0L;
    const long double y = b.kind == Kind::kCurrency ? b.whole : b.real * 10000.0L;
    // Both factors carry the scale, so one is divided out: 1.5 * 2 is 15000 * 20000 / 10000 =
    // 30000, which is 3.
    if (op == PVVbOp::kMul) return currencyResult(x * y / 10000.0L, result);
    return currencyResult(op == PVVbOp::kAdd ? x + y : x - y, result);
  }
  if (isWhole(wider)) {
    // Whole operands are at most 2^31 in size, so a product is at most 2^62 and fits a long long.
    const long long value = op == PVVbOp::kAdd ? a.whole + b.whole : op == PVVbOp::kSub ? a.whole - b.whole : a.whole * b.whole;
    result = wholeResult(value, wider);
    return 0;
  }
  const double value = op == PVVbOp::kAdd ? a.real + b.real : op == PVVbOp::kSub ? a.real - b.real : a.real * b.real;
  if (wider == Kind::kSingle && std::fabs(value) <= std::numeric_limits<float>::max()) {
    PVVbVariant v;
    v.Get().vt = VT_R4;
    v.Get().fltVal = static_cast<float>(value);
    result = std::move(v);
    return 0;
  }
  return doubleResult(value, result);
}

long divide(PVVbOp op, const Number& a, const Number& b, PVVbVariant& result) {
  if (op == PVVbOp::kDiv) {
    // 5 / 0 is Division by zero, but 0 / 0 is Overflow.
    if (b.real == 0) return a.real == 0 ? pvvberr::kOverflow : pvvberr::kDivisionByZero;
    return doubleResult(a.real / b.real, result);
  }
  long long x = 0, y = 0;
  if (long error = toLong(a, x)) return error;
  if (long error = toLong(b, y)) return error;
  if (y == 0) return pvvberr::kDivisionByZero;
  const Kind kind = std::min(std::max(a.kind, b.kind), Kind::kLong);
  result = wholeResult(op == PVVbOp::kIntDiv ? x / y : x % y, kind);
  return 0;
}

long power(const Number& a, const Number& b, PVVbVariant& result) {
  // These two cases are caught before std::pow, whose infinity or NaN would come out as Overflow
  // instead: 0 ^ -1 and (-8) ^ 0.5.
  if (a.real == 0 && b.real < 0) return pvvberr::kInvalidProcedureCall;
  if (a.real < 0 && b.real != std::trunc(b.real)) return pvvberr::kInvalidProcedureCall;
  return doubleResult(std::pow(a.real, b.real), result);
}

long toText(const VARIANT& v, std::u16string& out) {
  VARIANT text;
  VariantInit(&text);
  if (FAILED(VariantChangeType(&text, &v, VARIANT_ALPHABOOL | VARIANT_NOVALUEPROP, VT_BSTR))) return pvvberr::kTypeMismatch;
  out.assign(pvBstrView(text.bstrVal));
  VariantClear(&text);
  return 0;
}

long concatenate(const VARIANT& a, const VARIANT& b, PVVbVariant& result) {
  PVVbTextRun run;
  if (long error = run.Append(a)) return error;
  if (long error = run.Append(b)) return error;
  result = run.Value();
  return 0;
}

// The bits of an operand of a bitwise operator, and the type it gives.
long bitsOf(const VARIANT& v, long long& bits, Kind& kind) {
  Number n;
  if (long error = numberOf(v, n)) return error;
  kind = isWhole(n.kind) ? n.kind : Kind::kLong;
  return toLong(n, bits);
}

// The values are sign-extended to 64 bits, so ~ also sets bits above the operand's width;
// bitsResult cuts them off: Not of Byte 5 is -6, masked to 250.
long long applyBits(PVVbOp op, long long a, long long b) {
  switch (op) {
    case PVVbOp::kAnd: return a & b;
    case PVVbOp::kOr: return a | b;
    case PVVbOp::kXor: return a ^ b;
    case PVVbOp::kEqv: return ~(a ^ b);
    default: return ~a | b;  // Imp
  }
}

PVVbVariant bitsResult(long long bits, Kind kind, bool boolean) {
  if (boolean) return PVVbVariant::Boolean(bits != 0);
  if (kind == Kind::kByte) return wholeResult(bits & 0xFF, Kind::kByte);
  if (kind == Kind::kInteger) return PVVbVariant::Integer(static_cast<SHORT>(bits));
  return PVVbVariant::Long(static_cast<LONG>(bits));
}

// Null as an unknown: And with zero bits is zero, Or with all bits is all
// bits, Imp is True when its left side is False or its right side True.
long logicWithNull(PVVbOp op, const VARIANT& a, const VARIANT& b, PVVbVariant& result) {
  result = PVVbVariant::Null();
  const bool nullLeft = a.vt == VT_NULL;
  const VARIANT& known = nullLeft ? b : a;
  if (known.vt == VT_NULL) return 0;
  long long bits = 0;
  Kind kind = Kind::kInteger;
  // The known side is read even when the answer will be Null, so Null And "abc" is a Type
  // mismatch.
  if (long error = bitsOf(known, bits, kind)) return error;
  const bool boolean = known.vt == VT_BOOL;
  switch (op) {
    case PVVbOp::kAnd:
      if (bits == 0) result = bitsResult(0, kind, boolean);
      break;
    case PVVbOp::kOr:
      // All bits set is -1 for the signed types but 255 for a Byte, which has no sign to extend.
      if (bits == -1 || (kind == Kind::kByte && bits == 0xFF)) result = bitsResult(bits, kind, boolean);
      break;
    case PVVbOp::kImp:
      if ((nullLeft && bits == -1) || (!nullLeft && bits == 0)) result = bitsResult(-1, kind, boolean);
      break;
    default:
      break;
  }
  return 0;
}

long logic(PVVbOp op, const VARIANT& a, const VARIANT& b, PVVbVariant& result) {
  if (a.vt == VT_NULL || b.vt == VT_NULL) return logicWithNull(op, a, b, result);
  long long x = 0, y = 0;
  Kind kx = Kind::kInteger, ky = Kind::kInteger;
  if (long error = bitsOf(a, x, kx)) return error;
  if (long error = bitsOf(b, y, ky)) return error;
  // True And True is a Boolean, while True And 3 is the Integer 3.
  result = bitsResult(applyBits(op, x, y), std::max(kx, ky), a.vt == VT_BOOL && b.vt == VT_BOOL);
  return 0;
}

bool isNumeric(VARTYPE type) {
  switch (type) {
    case VT_BOOL: case VT_UI1: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE:
    case VT_DECIMAL:
      return true;
    default:
      return false;
  }
}

int orderOf(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

long pvVbCompare(PVVbOperand left, PVVbOperand right, int& order) {
  const VARIANT& a = left.value;
  const VARIANT& b = right.value;
  if (a.vt == VT_NULL || b.vt == VT_NULL) {
    order = 2;
    return 0;
  }
  const bool numA = isNumeric(a.vt) || a.vt == VT_EMPTY;
  const bool numB = isNumeric(b.vt) || b.vt == VT_EMPTY;
  const bool strA = a.vt == VT_BSTR;
  const bool strB = b.vt == VT_BSTR;
  if (!(numA || strA) || !(numB || strB)) return pvvberr::kTypeMismatch;
  if (strA && strB) {
    order = pvBstrView(a.bstrVal).compare(pvBstrView(b.bstrVal));
    // Folded to one unit because 2 is taken to mean Null.
    order = order < 0 ? -1 : order > 0 ? 1 : 0;
    return 0;
  }
  if (strA || strB) {
    const VARIANT& text = strA ? a : b;
    const VARIANT& other = strA ? b : a;
    if (other.vt == VT_EMPTY) {
      order = pvBstrView(text.bstrVal).empty() ? 0 : (strA ? 1 : -1);
      return 0;
    }
    Number n;
    // If x holds "10", x = 10 compares 10 with 10 and is equal; against a variable holding 10 the
    // string is greater, as is a text that does not read as a number.
    if ((left.literal || right.literal) && numberOf(text, n) == 0) {
      Number m;
      numberOf(other, m);
      order = strA ? orderOf(n.real, m.real) : orderOf(m.real, n.real);
      return 0;
    }
    order = strA ? 1 : -1;  // a number is less than a string
    return 0;
  }
  Number x, y;
  if (long error = numberOf(a, x)) return error;
  if (long error = numberOf(b, y)) return error;
  order = orderOf(x.real, y.real);
  return 0;
}

long pvVbUnary(PVVbOp op, const VARIANT& operand, PVVbVariant& result) {
  if (operand.vt == VT_NULL) {
    result = PVVbVariant::Null();
    return 0;
  }
  if (op == PVVbOp::kPlus) {
    result = PVVbVariant(operand);
    return 0;
  }
  if (op == PVVbOp::kNot) {
    long long bits = 0;
    Kind kind = Kind::kInteger;
    if (long error = bitsOf(operand, bits, kind)) return error;
    result = bitsResult(~bits, kind, operand.vt == VT_BOOL);
    return 0;
  }
  Number n;
  if (long error = numberOf(operand, n)) return error;
  // The Integer zero makes the negative of Byte 0 an Integer. Integer -32768 widens to Long 32768.
  const Number zero{n.kind == Kind::kByte ? Kind::kInteger : n.kind, 0, 0};
  // Kept out of arithmetic, where zero would be a Date too and the difference of two Dates a
  // Double.
  if (n.kind == Kind::kDate) return dateResult(-n.real, result);
  return arithmetic(PVVbOp::kSub, zero, n, result);
}

long pvVbBinary(PVVbOp op, PVVbOperand left, PVVbOperand right, PVVbVariant& result) {
  const VARIANT& a = left.value;
  const VARIANT& b = right.value;
  switch (op) {
    case PVVbOp::kConcat: return concatenate(a, b, result);
    case PVVbOp::kAnd: case PVVbOp::kOr: case PVVbOp::kXor: case PVVbOp::kEqv: case PVVbOp::kImp:
      return logic(op, a, b, result);
    case PVVbOp::kEq: case PVVbOp::kNe: case PVVbOp::kLt: case PVVbOp::kGt: case PVVbOp::kLe: case PVVbOp::kGe: {
      int order = 0;
      if (long error = pvVbCompare(left, right, order)) return error;
      if (order == 2) {
        result = PVVbVariant::Null();
        return 0;
      }
      const bool holds = op == PVVbOp::kEq ? order == 0 : op == PVVbOp::kNe ? order != 0 : op == PVVbOp::kLt ? order < 0
                         : op == PVVbOp::kGt ? order > 0 : op == PVVbOp::kLe ? order <= 0 : order >= 0;
      result = PVVbVariant::Boolean(holds);
      return 0;
    }
    default: break;
  }
  if (a.vt == VT_NULL || b.vt == VT_NULL) {
    result = PVVbVariant::Null();
    return 0;
  }
  // "1" + "2" is "12" and "a" + Empty is "a", but "1" + 2 goes on as numbers and gives Double 3;
  // Empty + Empty is Integer 0.
  if (op == PVVbOp::kAdd && (a.vt == VT_BSTR || b.vt == VT_BSTR) &&
      (a.vt == VT_BSTR || a.vt == VT_EMPTY) && (b.vt == VT_BSTR || b.vt == VT_EMPTY))
    return concatenate(a, b, result);
  Number x, y;
  if (long error = numberOf(a, x)) return error;
  if (long error = numberOf(b, y)) return error;
  switch (op) {
    case PVVbOp::kAdd: case PVVbOp::kSub: case PVVbOp::kMul: return arithmetic(op, x, y, result);
    case PVVbOp::kDiv: case PVVbOp::kIntDiv: case PVVbOp::kMod: return divide(op, x, y, result);
    case PVVbOp::kPow: return power(x, y, result);
    default: return pvvberr::kInvalidProcedureCall;
  }
}

long PVVbTextRun::Append(const VARIANT& operand) {
  if (operand.vt == VT_NULL) return 0;
  // Any operand but Null makes the run a text, even Empty: Null & Empty is "", not Null.
  null_ = false;
  if (operand.vt == VT_BSTR) {
    text_ += pvBstrView(operand.bstrVal);
    return 0;
  }
  std::u16string piece;
  if (long error = toText(operand, piece)) return error;
  text_ += piece;
  return 0;
}

PVVbVariant PVVbTextRun::Value() const { return null_ ? PVVbVariant::Null() : PVVbVariant::String(text_); }
