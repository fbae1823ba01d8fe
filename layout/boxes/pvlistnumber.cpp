/*
 * Turns a number into list marker text. Capitals are built first and lowered at the end, so both
 * cases share one conversion.
 */
#include "layout/boxes/pvlistnumber.h"

#include "platform/text/pvcase.h"

namespace {

std::u16string decimal(PVInt32 number) {
  const std::string digits = std::to_string(number);
  // Digits and the minus sign are ASCII, so widening each char gives valid UTF-16.
  return std::u16string(digits.begin(), digits.end());
}

std::u16string upperRoman(PVInt32 number) {
  static constexpr struct {
    PVInt32 value;
    const char16_t* letters;
  } kSteps[] = {{1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"}, {50, u"L"},
                {40, u"XL"},  {10, u"X"},   {9, u"IX"},  {5, u"V"},   {4, u"IV"},  {1, u"I"}};
  std::u16string out;
  // Takes the largest step that still fits, which needs the table in falling order: 1994 gives M,
  // CM, XC, IV.
  for (const auto& step : kSteps)
    for (; number >= step.value; number -= step.value) out += step.letters;
  return out;
}

std::u16string upperAlpha(PVInt32 number) {
  std::u16string out;
  // There is no zero digit, hence the number - 1: 28 gives B, then 1 gives A in front, so "AB".
  for (; number > 0; number = (number - 1) / 26) out.insert(out.begin(), char16_t(u'A' + (number - 1) % 26));
  return out;
}

std::u16string lowered(std::u16string text) {
  for (char16_t& c : text) c = pvToLower(c);
  return text;
}

}  // namespace

std::u16string pvFormatListNumber(PVInt32 number, PVInt32 listStyleType) {
  const bool roman = listStyleType == 4 || listStyleType == 5;
  const bool alpha = listStyleType == 6 || listStyleType == 7;
  if (!roman && !alpha) return decimal(number);
  // Tested after the decimal return, so zero and negative numbers still show in decimal styles.
  if (number < 1) return {};
  // Roman numerals stop at 3999 (MMMCMXCIX); larger values, which style
  // sheets may well produce, are written in decimal.
  if (roman && number > 3999) return decimal(number);
  std::u16string text = roman ? upperRoman(number) : upperAlpha(number);
  return listStyleType == 5 || listStyleType == 7 ? lowered(std::move(text)) : text;
}
