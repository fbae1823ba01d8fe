#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"

#include <cmath>
#include <cstdio>
#include <string>

// FormatNumber, FormatCurrency and FormatPercent with the US English
// defaults whatever the process locale (GetLocale and SetLocale answer it): two decimals, "." and "," grouping
// by thousands, a leading zero, negative currency in parentheses.
namespace {

using Args = PVVbFunctionArguments;

constexpr LONG kUseDefault = -2;

struct NumberStyle {
  const char16_t* prefix;
  const char16_t* suffix;
  double scale;
  bool parenthesesByDefault;
};

// A tristate argument: True (-1), False (0) or the default (-2).
bool tristate(const Args& a, std::size_t i, bool otherwise) {
  const LONG value = pvVbLongArgument(a, i, kUseDefault);
  if (value == kUseDefault) return otherwise;
  if (value != -1 && value != 0) pvVbFail(pvvberr::kInvalidProcedureCall);
  return value == -1;
}

std::u16string grouped(const std::string& whole) {
  std::u16string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += u',';
    out += static_cast<char16_t>(whole[i]);
  }
  return out;
}

PVVbVariant formatted(const Args& a, const NumberStyle& style) {
  const double value = pvVbConvert(a[0].Get(), VT_R8).Get().dblVal * style.scale;
  LONG digits = pvVbLongArgument(a, 1, -1);
  if (digits == -1) digits = 2;
  if (digits < 0 || digits > 99) pvVbFail(pvvberr::kInvalidProcedureCall);
  const bool leadingDigit = tristate(a, 2, true);
  const bool parentheses = tristate(a, 3, style.parenthesesByDefault);
  const bool group = tristate(a, 4, true);
  // Halves round away from zero, as the formats do, also a half that the
  // binary value only nearly reaches (1.005).
  const double scale = std::pow(10.0, static_cast<double>(digits));
  const double rounded = std::round(std::fabs(value) * scale * (1 + 4 * 2.220446049250313e-16)) / scale;
  if (!std::isfinite(rounded)) pvVbFail(pvvberr::kOverflow);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(digits), rounded);
  const std::string text(buffer);
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  std::u16string out;
  if (whole != "0" || leadingDigit || digits == 0) out = group ? grouped(whole) : std::u16string(whole.begin(), whole.end());
  if (point != std::string::npos) {
    out += u'.';
    for (std::size_t i = point + 1; i < text.size(); ++i) out += static_cast<char16_t>(text[i]);
  }
  out = style.prefix + out + style.suffix;
  const bool negative = value < 0 && rounded != 0;
  if (negative) out = parentheses ? u"(" + out + u")" : u"-" + out;
  return PVVbVariant::String(out);
}

// The locale stays US English (1033): SetLocale answers it and changes nothing.
constexpr LONG kUsEnglish = 1033;
PVVbVariant getLocale(Args&) { return PVVbVariant::Long(kUsEnglish); }

PVVbVariant formatNumber(Args& a) { return formatted(a, {u"", u"", 1, false}); }
PVVbVariant formatCurrency(Args& a) { return formatted(a, {u"$", u"", 1, true}); }
PVVbVariant formatPercent(Args& a) { return formatted(a, {u"", u"%", 100, false}); }

constexpr PVVbBuiltin kFormatFunctions[] = {
    {u"FormatCurrency", 1, 5, false, formatCurrency},
    {u"FormatNumber", 1, 5, false, formatNumber},
    {u"FormatPercent", 1, 5, false, formatPercent},
    {u"GetLocale", 0, 0, false, getLocale},
    {u"SetLocale", 0, 1, false, getLocale},
};

}  // namespace

std::span<const PVVbBuiltin> pvVbFormatFunctions() { return kFormatFunctions; }
