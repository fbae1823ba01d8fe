/*
 * Turns typed style values into text and resolves lengths to whole pixels. Keywords, families and
 * colours are stored as numbers and looked up in their tables when printed.
 */
#include "style/pvstylepropvalue.h"

#include "platform/text/pvutf.h"
#include "style/pvcolortable.h"
#include "style/pvfontfamilies.h"
#include "style/pvstyleprops.h"
#include "style/pvunits.h"

#include <cmath>
#include <cstdio>

namespace {

// %g keeps six significant digits and drops trailing zeros, so 12.0 prints as "12" and 1.50 as
// "1.5".
std::string number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", double(value));
  return buffer;
}

// Escaping after the conversion works byte by byte, since no byte of a multi-byte UTF-8 sequence
// equals a quote or a backslash.
std::string quoted(const std::u16string& text) {
  std::string out = "\"";
  for (char c : pvToUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string PVStyleKeywordValue::ToText() const {
  const std::u16string_view name = pvStyleKeywordName(property_, keyword_);
  // A number without a keyword is printed as digits, so it still shows.
  return name.empty() ? std::to_string(keyword_) : pvToUtf8(name);
}

std::string PVStyleFamilyValue::ToText() const { return pvToUtf8(pvFontFamilyResolver().FamilyName(index_)); }

std::string PVStyleColorValue::ToText() const {
  return index_ == 0xFFFF ? "none" : pvColorRefText(pvColorTable().ColorOf(index_));
}

std::string PVStyleBorderColorValue::ToText() const {
  return index_ < 0 ? "transparent" : pvColorRefText(pvColorTable().ColorOf(PVUInt16(index_)));
}

std::string PVStyleLengthValue::ToText() const {
  // Indexed by kind, so the order must follow PVLengthKind 0 to 5; the kinds above that are caught
  // by the cases before the default.
  static constexpr const char* kUnits[] = {"pt", "pc", "mm", "cm", "in", "px"};
  switch (kind_) {
    case kLengthFactor: return "x" + number(number_);
    case kLengthEm: return number(number_) + "em";
    // Fractions are stored with 1 as the whole: 0.5 prints as "50%".
    case kLengthFraction: return number(number_ * 100) + "%";
    case kLengthInvalid: return "invalid";
    default: return number(number_) + kUnits[kind_];
  }
}

PVInt32 PVStyleLengthValue::Resolve(float base, const PVUnitDevice* device) const {
  float pixels = 0;
  if (kind_ == kLengthFraction)
    pixels = number_ * base;
  else if (!PVLength{number_, kind_}.ToPixels(device, &pixels, false))
    return 0;
  // 2.5 gives 3 and 2.4 gives 2; a negative length gives 0.
  return pixels <= 0 ? 0 : PVInt32(std::floor(pixels + 0.5f));
}

std::string PVStyleStringValue::ToText() const { return quoted(text_); }

std::string PVStyleContentItem::ToText() const {
  // Decimal is left out, so counter(n) and counter(n, decimal) print alike.
  const std::string style =
      listStyle_ == 3 ? std::string() : ", " + pvToUtf8(pvStyleKeywordName(kPropListStyleType, listStyle_));
  switch (kind_) {
    case kString: return quoted(text_);
    case kAttr: return "attr(" + pvToUtf8(text_) + ")";
    case kCounter: return "counter(" + pvToUtf8(text_) + style + ")";
    case kCounters: return "counters(" + pvToUtf8(text_) + ", " + quoted(separator_) + style + ")";
  }
  return {};
}

std::string PVStyleContentValue::ToText() const {
  std::string text;
  for (const PVStyleContentItem& item : items_) text += (text.empty() ? "" : " ") + item.ToText();
  return text;
}

std::string PVStyleCounterValue::ToText() const {
  if (pairs_.empty()) return "none";
  std::string text;
  // Pairs (a, 1) and (b, 2) print as "a 1 b 2".
  for (const Pair& p : pairs_) text += (text.empty() ? "" : " ") + pvToUtf8(p.name) + " " + std::to_string(p.number);
  return text;
}
