/*
 * Turns the text of the edit box into a number and back. Both parsers take the same shortened copy
 * of the text, let the C library convert it, and accept the result only if blanks alone follow the
 * number.
 */
#include "forms/designer/properties/larkpropnumbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kReadLimit = 31;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text the number is read from, without its leading blanks.
std::string readable(std::string_view text) {
  // The cut comes before the blanks are skipped, so leading blanks use up part of the limit.
  text = text.substr(0, kReadLimit);
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return std::string(text);
}

bool onlyBlanks(const char* rest) {
  while (isBlank(*rest)) ++rest;
  return *rest == '\0';
}

}  // namespace

std::optional<long long> LarkParsePropInteger(std::string_view text) {
  const std::string number = readable(text);
  const std::size_t digits = number.find_first_not_of("+-") ;
  // One sign at most, then a digit at once: "-5" gives digits 1 and passes, "+-5" gives 2 and is
  // refused.
  if (number.empty() || digits > 1 || digits == std::string::npos || !std::isdigit(static_cast<unsigned char>(number[digits])))
    return std::nullopt;
  char* end = nullptr;
  // The library sets errno on overflow but doesn't reset it on success.
  errno = 0;
  const long long value = std::strtoll(number.c_str(), &end, 10);
  if (errno == ERANGE || !onlyBlanks(end)) return std::nullopt;
  return value;
}

std::optional<double> LarkParsePropDouble(std::string_view text) {
  const std::string number = readable(text);
  if (number.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(number.c_str(), &end);
  // strtod also accepts "inf" and "nan", which isfinite refuses.
  if (end == number.c_str() || errno == ERANGE || !std::isfinite(value) || !onlyBlanks(end)) return std::nullopt;
  return value;
}

std::string LarkFormatPropDouble(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", 15, value);
  return text;
}
