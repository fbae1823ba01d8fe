/*
 * Parses printf-style formats, renders numbers and texts with them, and reads numbers back. The
 * formatters each produce bare digits or text and leave sign, fill and width to one shared padding
 * step. Number conversion uses to_chars and from_chars, so the locale has no influence, and
 * unreadable input yields defaults or zero instead of an exception.
 */
#include "forms/framework/variables/larkvaluetext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads a run of digits as a number no larger than limit; false when it is larger.
bool readNumber(std::string_view text, std::size_t& at, int limit, int& out) {
  out = 0;
  while (at < text.size() && isDigit(text[at])) {
    out = out * 10 + (text[at++] - '0');
    // Checking after each digit stops a long run before the int can overflow. An empty run
    // succeeds with 0, so a format of just "." means precision 0.
    if (out > limit) return false;
  }
  return true;
}

// Sign, zero padding and width around the digits (which carry no sign).
std::string pad(std::string digits, bool negative, const LarkValueFormat& format, bool zeroPadAllowed) {
  std::string sign = negative ? "-" : format.plusSign ? "+" : format.spaceSign ? " " : "";
  const std::size_t length = sign.size() + digits.size();
  const std::size_t width = std::size_t(format.width);
  if (length >= width) return sign + digits;
  // Left alignment overrides zero padding. Zeros go between sign and digits, spaces before the
  // sign: -42 in width 6 gives "-00042" or "   -42".
  const std::string fill(width - length, format.zeroPad && zeroPadAllowed && !format.leftAlign ? '0' : ' ');
  if (format.leftAlign) return sign + digits + fill;
  if (fill[0] == '0') return sign + fill + digits;
  return fill + sign + digits;
}

}  // namespace

bool LarkValueFormat::Parse(std::string_view text, LarkValueFormat& out) {
  out = LarkValueFormat{};
  std::size_t at = 0;
  // Leading zeros are consumed as flags, so the width starts at the first other digit: "08.3"
  // means zero padding, width 8, precision 3.
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '-') out.leftAlign = true;
    else if (c == '+') out.plusSign = true;
    else if (c == ' ') out.spaceSign = true;
    else if (c == '0') out.zeroPad = true;
    else if (c == '#') out.alternate = true;
    else break;
  }
  if (!readNumber(text, at, kLarkMaxFormatWidth, out.width)) return (out = {}), false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!readNumber(text, at, kLarkMaxFormatPrecision, out.precision)) return (out = {}), false;
  }
  if (at != text.size()) return (out = {}), false;
  return true;
}

std::string LarkFormatInteger(long long value, const LarkValueFormat& format) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest long long, whose positive
  // counterpart does not fit the signed type.
  const unsigned long long magnitude = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
  std::string digits = std::to_string(magnitude);
  if (format.precision >= 0) {
    // As in printf, zero with precision 0 has no digits at all, and a given precision turns zero
    // padding off.
    if (format.precision == 0 && magnitude == 0) digits.clear();
    if (digits.size() < std::size_t(format.precision)) digits.insert(0, std::size_t(format.precision) - digits.size(), '0');
  }
  return pad(std::move(digits), negative, format, format.precision < 0);
}

std::string LarkFormatFixed(double value, const LarkValueFormat& format) {
  const int precision = format.precision >= 0 ? format.precision : 6;
  // The sign bit, not a comparison, decides, so -0.001 with two decimals prints as "-0.00". NaN
  // gets no minus.
  const bool negative = std::signbit(value) && !std::isnan(value);
  // Large enough for the longest finite value: 309 integer digits, a point and 17 decimals make
  // 327 characters.
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, precision);
  std::string digits = error == std::errc{} ? std::string(buffer, end) : std::string();
  if (format.alternate && precision == 0 && std::isfinite(value)) digits += '.';
  return pad(std::move(digits), negative, format, std::isfinite(value));
}

std::string LarkFormatText(std::string_view text, const LarkValueFormat& format) {
  if (format.precision >= 0 && text.size() > std::size_t(format.precision)) text = text.substr(0, std::size_t(format.precision));
  // Sign and zero flags have no meaning for text, so only width and alignment are passed on.
  LarkValueFormat plain = format;
  plain.plusSign = plain.spaceSign = plain.zeroPad = false;
  return pad(std::string(text), false, plain, false);
}

std::string LarkPadToFormatWidth(std::string_view text, std::string_view format) {
  // Only the integer part counts: "-8.2" gives a left-aligned field of 8.
  long long width = LarkLeadingInteger(format);
  LarkValueFormat field;
  field.leftAlign = width < 0;
  width = std::llabs(width);
  field.width = int(width > kLarkMaxFormatWidth ? kLarkMaxFormatWidth : width);
  return LarkFormatText(text, field);
}

bool LarkIsFractionFormat(std::string_view format) {
  const double number = std::fabs(LarkLeadingDouble(format));
  const double fraction = number - std::floor(number);
  return fraction > 0 && fraction < 0.1;
}

std::string& LarkTrimDecimalZeros(std::string& text, char pad, bool dropPoint) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  std::size_t end = text.size();
  while (end > point + 2 && (text[end - 1] == '0' || text[end - 1] == ' ')) --end;
  // "12.000" has been shortened to "12.0" by now and becomes "12" here, while "12.500" stays at
  // "12.5".
  if (dropPoint && end == point + 2 && text[end - 1] == '0') end = point;
  if (pad == '\0') text.resize(end);
  else
    for (std::size_t i = end; i < text.size(); ++i) text[i] = pad;
  return text;
}

std::string LarkEscapeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    out += "\\r\\n";
    // CR LF thus takes one escape. Two LFs in a row also share one, and unescaping then gives a
    // single CR LF.
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) ++i;
  }
  return out;
}

std::string LarkUnescapeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end substr returns fewer than four characters, so the comparison simply fails.
    if (text.substr(i, 4) == "\\r\\n") {
      out += "\r\n";
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

long long LarkLeadingInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  // from_chars accepts a minus but no plus, so the plus is skipped by hand.
  if (at < text.size() && text[at] == '+') ++at;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  (void)end;
  // A number too large for the type gives 0, not the nearest limit; text after the digits is
  // ignored, so "12ab" gives 12.
  return error == std::errc{} ? value : 0;
}

double LarkLeadingDouble(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  if (at < text.size() && text[at] == '+') ++at;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  (void)end;
  // Out-of-range input such as "1e999" gives 0 here, not infinity.
  return error == std::errc{} ? value : 0.0;
}
