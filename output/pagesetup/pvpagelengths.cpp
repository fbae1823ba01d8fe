/*
 * Reads numbers from the start of setting texts and writes numbers back as text, through
 * from_chars and to_chars, which ignore the locale. settingFromLength converts by way of points:
 * the amount times its unit's points, then divided by 72 when the setting is in inches. A text
 * that cannot be read gives an empty optional, so it stays distinct from a real zero.
 */
#include "output/pagesetup/pvpagelengths.h"

#include "output/pagesetup/pvtextcase.h"

#include <charconv>
#include <utility>

namespace {

constexpr double kPointsPerInch = 72;

// Points per unit.
constexpr std::pair<std::string_view, double> kUnits[] = {
    {"in", kPointsPerInch}, {"cm", kPointsPerInch / 2.54}, {"mm", kPointsPerInch / 25.4}, {"pt", 1}, {"pc", 12},
};

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string_view trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Whole decimals up to four, trailing zeros left off.
std::string shortDecimals(double value) {
  std::string text = fixedDecimals(value, 4);
  // 2.5000 becomes 2.5; 10.0000 loses its point and stops there, so the zero of 10 survives.
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
    const bool point = text.back() == '.';
    text.pop_back();
    if (point) break;
  }
  return text;
}

}  // namespace

void trimBlanks(std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  text = text.substr(first, last - first);
}

std::optional<double> leadingNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text after the number is accepted, so 8.5in gives 8.5; a leading plus sign gives none, as
  // from_chars does not take one.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::string fixedDecimals(double value, int decimals) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<std::string> settingFromLength(std::string_view value, LengthUnit unit) {
  std::size_t run = 0;
  while (run < value.size() && isNumberChar(value[run])) ++run;
  if (run == 0) return std::string(value);
  const std::string_view number = value.substr(0, run);
  const std::string_view suffix = trimmed(value.substr(run));
  const std::string_view native = unit == LengthUnit::kInches ? "in" : "pt";
  // The setting's own unit, or none, keeps the digits as written: 1.50in gives 1.50 for inches,
  // with no rounding.
  if (suffix.empty() || equalNoCase(suffix, native)) return std::string(number);
  for (const auto& [name, points] : kUnits) {
    if (!equalNoCase(suffix, name)) continue;
    double amount = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
    // The whole run must be one number: in 1.2.3cm the parse stops at the second point, so the
    // result is none.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    const double inPoints = amount * points;
    // 2.54cm comes to 72 points, which gives 1 for inches and 72 for points.
    return shortDecimals(unit == LengthUnit::kInches ? inPoints / kPointsPerInch : inPoints);
  }
  return std::nullopt;
}
