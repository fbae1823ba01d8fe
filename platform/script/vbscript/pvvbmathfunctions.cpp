/*
 * Implements the numeric built-ins, Rnd and Randomize, RGB and the engine's name and version as
 * functions over an argument list, listed in one table for the caller. Most convert their argument
 * to a Double, compute, and wrap the result either as a Double or in the argument's own kind.
 * Errors leave through pvVbFail. The generator's state is the only thing that lasts between calls.
 */
#include "platform/script/pvscriptversion.h"
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Args = PVVbFunctionArguments;

double numberOf(const Args& a, std::size_t i) { return pvVbConvert(a[i].Get(), VT_R8).Get().dblVal; }

// Turns infinity or NaN into the overflow error, as for Exp(710).
double finite(double value) {
  if (!std::isfinite(value)) pvVbFail(pvvberr::kOverflow);
  return value;
}

// A result of the kind of the argument: whole numbers stay whole (an Integer
// or Long that no longer fits widens), a Single, Currency or Date stays one,
// text and Booleans give a Double or Integer.
PVVbVariant ofKind(double value, VARTYPE type) {
  const auto fits = [value](double least, double most) { return value >= least && value <= most; };
  switch (type) {
    case VT_EMPTY:
    case VT_BOOL:
    case VT_I2:
      // Abs of the Integer -32768 is 32768, which fails this test and goes on to become a Long.
      if (fits(-32768, 32767)) return PVVbVariant::Integer(static_cast<SHORT>(value));
      [[fallthrough]];
    case VT_I4:
      if (fits(-2147483648.0, 2147483647.0)) return PVVbVariant::Long(static_cast<LONG>(value));
      return PVVbVariant::Double(value);
    case VT_UI1:
      if (fits(0, 255)) return pvVbConvert(PVVbVariant::Integer(static_cast<SHORT>(value)).Get(), VT_UI1);
      return ofKind(value, VT_I2);
    case VT_R4:
    case VT_CY:
    case VT_DATE: return pvVbConvert(PVVbVariant::Double(value).Get(), type);
    default: return PVVbVariant::Double(value);
  }
}

template <double (*kOperation)(double)>
PVVbVariant keepingKind(Args& a) {
  // Null is answered before numberOf has to convert it.
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  return ofKind(kOperation(numberOf(a, 0)), a[0].Type());
}

// The functions of cmath are overloaded; these wrappers give the templates a single function of
// double to name.
double absolute(double x) { return std::fabs(x); }
// Int(-2.5) is -3, while Fix(-2.5) is -2.
double wholeBelow(double x) { return std::floor(x); }
double wholeTowardZero(double x) { return std::trunc(x); }
double arcTangent(double x) { return std::atan(x); }
double cosine(double x) { return std::cos(x); }
double exponential(double x) { return std::exp(x); }
double sine(double x) { return std::sin(x); }
double tangent(double x) { return std::tan(x); }

// Round(number[, places]): half to even, as the conversions round.
PVVbVariant roundNumber(Args& a) {
  const LONG places = pvVbIsMissing(a, 1) ? 0 : pvVbToLong(a[1].Get());
  if (places < 0) pvVbFail(pvvberr::kInvalidProcedureCall);
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  const double x = numberOf(a, 0);
  // 10^22 is the largest power of ten that a double holds exactly, so more places than that count
  // as 22.
  const double scale = std::pow(10.0, std::min<LONG>(places, 22));
  const double scaled = x * scale;
  // nearbyint rounds halves to even in the default rounding mode. The check after it does the same
  // by hand for a near half: Round(2.675, 2) has the odd whole part 267, so it goes up to 268 and
  // gives 2.68, while 2.5 stays at 2.
  double rounded = std::nearbyint(scaled);
  // A half that the scaling blurred (2.675 * 100 = 267.49999...) is still a half.
  if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-9 * std::max(1.0, std::fabs(scaled)))
    rounded = std::fmod(std::trunc(scaled), 2.0) == 0 ? std::trunc(scaled) : std::trunc(scaled) + (scaled < 0 ? -1 : 1);
  return ofKind(places == 0 ? rounded : rounded / scale, a[0].Type());
}

PVVbVariant sign(Args& a) {
  const double x = numberOf(a, 0);
  return PVVbVariant::Integer(static_cast<SHORT>(x > 0 ? 1 : x < 0 ? -1 : 0));
}

template <double (*kFunction)(double)>
PVVbVariant real(Args& a) {
  return PVVbVariant::Double(finite(kFunction(numberOf(a, 0))));
}

PVVbVariant squareRoot(Args& a) {
  const double x = numberOf(a, 0);
  if (x < 0) pvVbFail(pvvberr::kInvalidProcedureCall);
  return PVVbVariant::Double(std::sqrt(x));
}

PVVbVariant logarithm(Args& a) {
  const double x = numberOf(a, 0);
  // Zero is refused as well, since its logarithm would be minus infinity.
  if (x <= 0) pvVbFail(pvvberr::kInvalidProcedureCall);
  return PVVbVariant::Double(std::log(x));
}

// The language's generator: a 24-bit linear congruence, one for the process.
std::uint32_t randomSeed = 0x50000;
// 2^24, one more than the largest state. A Single holds 24 significant bits, so even 0xFFFFFF /
// 2^24 is exact and does not round up to 1.
constexpr double kRandomRange = 16777216.0;

// The product may wrap at 32 bits without harm, because only the low 24 bits are kept.
void randomStep() { randomSeed = (randomSeed * 0x43FDFDu + 0xC39EC3u) & 0xFFFFFFu; }

// Rnd([number]): the next number in [0, 1); 0 repeats the last one, a
// negative number starts the sequence the number gives.
PVVbVariant randomNumber(Args& a) {
  const double x = pvVbIsMissing(a, 0) ? 1.0 : numberOf(a, 0);
  if (x < 0) {
    const float single = static_cast<float>(x);
    std::uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    // The mask cuts off the top byte of the Single's bits, so it is added in at the bottom first.
    // The old state plays no part: the same negative number always starts the same sequence.
    randomSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
  }
  // A missing argument counts as 1 and steps; a negative one steps from its new start. Only 0
  // leaves the state alone.
  if (x != 0) randomStep();
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R4;
  v.fltVal = static_cast<float>(randomSeed / kRandomRange);
  return PVVbVariant::Adopt(v);
}

// Randomize [number]: a new start of the sequence, from the number or the clock.
PVVbVariant randomize(Args& a) {
  const double x = pvVbIsMissing(a, 0)
                       ? static_cast<double>(std::chrono::system_clock::now().time_since_epoch().count() % 86400000)
                       : numberOf(a, 0);
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const auto high = static_cast<std::uint32_t>(bits >> 32);
  // Folds the upper half of the Double to 16 bits and puts them above the state's low byte, which
  // is kept. From the first state, Randomize 1 gives 0x3FF000. Because of the kept byte, the same
  // number need not restart the same sequence.
  randomSeed = (randomSeed & 0xFFu) | ((((high & 0xFFFFu) ^ (high >> 16)) << 8) & 0xFFFF00u);
  return PVVbVariant();
}

// RGB(red, green, blue): a colour value; parts above 255 count as 255.
PVVbVariant rgb(Args& a) {
  LONG colour = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const LONG part = pvVbToLong(a[i].Get());
    if (part < 0) pvVbFail(pvvberr::kInvalidProcedureCall);
    // Red goes in the lowest byte: RGB(1, 2, 3) is &H030201, or 197121.
    colour |= std::min<LONG>(part, 255) << (8 * i);
  }
  return PVVbVariant::Long(colour);
}

PVVbVariant scriptEngine(Args&) { return PVVbVariant::String(u"VBScript"); }
PVVbVariant majorVersion(Args&) { return PVVbVariant::Long(kPVScriptEngineMajorVersion); }
PVVbVariant minorVersion(Args&) { return PVVbVariant::Long(kPVScriptEngineMinorVersion); }
PVVbVariant buildVersion(Args&) { return PVVbVariant::Long(kPVScriptEngineBuildVersion); }

// The two numbers are the least and most arguments. The functions read required arguments without
// asking whether they are there and use pvVbIsMissing only for optional ones, so the counts must
// match the bodies.
constexpr PVVbBuiltin kMathFunctions[] = {
    {u"Abs", 1, 1, false, keepingKind<absolute>},
    {u"Atn", 1, 1, false, real<arcTangent>},
    {u"Cos", 1, 1, false, real<cosine>},
    {u"Exp", 1, 1, false, real<exponential>},
    {u"Fix", 1, 1, false, keepingKind<wholeTowardZero>},
    {u"Int", 1, 1, false, keepingKind<wholeBelow>},
    {u"Log", 1, 1, false, logarithm},
    {u"Randomize", 0, 1, false, randomize},
    {u"RGB", 3, 3, false, rgb},
    {u"Rnd", 0, 1, false, randomNumber},
    {u"Round", 1, 2, false, roundNumber},
    {u"ScriptEngine", 0, 0, false, scriptEngine},
    {u"ScriptEngineBuildVersion", 0, 0, false, buildVersion},
    {u"ScriptEngineMajorVersion", 0, 0, false, majorVersion},
    {u"ScriptEngineMinorVersion", 0, 0, false, minorVersion},
    {u"Sgn", 1, 1, false, sign},
    {u"Sin", 1, 1, false, real<sine>},
    {u"Sqr", 1, 1, false, squareRoot},
    {u"Tan", 1, 1, false, real<tangent>},
};

}  // namespace

// The span points at a table that lives as long as the program, so it can be kept.
std::span<const PVVbBuiltin> pvVbMathFunctions() { return kMathFunctions; }
