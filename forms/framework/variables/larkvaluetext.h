#pragma once

#include <string>
#include <string_view>

// The value texts of the data server's variables. A format is what stands
// between "%" and the conversion letter of a printf-style conversion: flags
// ("-", "+", " ", "0", "#"), a width of at most 64 and a precision of at
// most 17. Formats come from form files, so they are parsed and applied
// here and never handed to a C library formatter.
struct LarkValueFormat {
  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool zeroPad = false;
  bool alternate = false;
  int width = 0;
  int precision = -1;  // none given

  // False when the text is not such a format; the result then holds the defaults.
  static bool Parse(std::string_view text, LarkValueFormat& out);
};

inline constexpr int kLarkMaxFormatWidth = 64;
inline constexpr int kLarkMaxFormatPrecision = 17;
// Formatted values have room for this many characters; longer ones are cut.
inline constexpr std::size_t kLarkValueTextRoom = 240;

// "%<format>d" and "%<format>u" (a precision gives the least number of digits).
std::string LarkFormatInteger(long long value, const LarkValueFormat& format);
// "%<format>lf": fixed notation, six decimals unless the precision says otherwise.
std::string LarkFormatFixed(double value, const LarkValueFormat& format);
// "%<format>s": a precision cuts the text.
std::string LarkFormatText(std::string_view text, const LarkValueFormat& format);
// The text right-aligned in a field as wide as the format read as a decimal
// number (left-aligned when that number is negative).
std::string LarkPadToFormatWidth(std::string_view text, std::string_view format);

// The format read as a decimal number has a fractional part above 0 and below 0.1.
bool LarkIsFractionFormat(std::string_view format);
// When the text has a decimal point, trailing zeros and spaces after it
// become the pad character (a zero pad ends the text there), keeping one
// digit after the point; with dropPoint a final remaining zero and the point go too.
std::string& LarkTrimDecimalZeros(std::string& text, char pad, bool dropPoint);

// Each CR or LF, with one directly following CR or LF, becomes the four
// characters \r\n; unescaping turns each \r\n back into CR LF.
std::string LarkEscapeLineBreaks(std::string_view text);
std::string LarkUnescapeLineBreaks(std::string_view text);

// The leading number of a text as the C library's atol and atof read it
// (blanks skipped, 0 when there is none), without its locale.
long long LarkLeadingInteger(std::string_view text);
double LarkLeadingDouble(std::string_view text);
