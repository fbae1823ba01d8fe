/*
 * Turns texts into typed values that can be compared and measured. Construction runs from base to
 * derived: the base checks the lexical form, then the number kinds parse the text, so parsing
 * normally meets only well-formed input. The public comparisons share one scheme, asking IsOrdered
 * first and then the kind's Compare, and a new kind needs to override only those two. An empty
 * text skips both check and parsing and leaves the numbers at -1.
 */
#include "DatatypeValidatorLib/pvdvvalue.h"

#include "DatatypeValidatorLib/pvdvdecimaldigits.h"
#include "DatatypeValidatorLib/pvdvlexicalpatterns.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr PVUInt16 kNotANumber = 31026;

// The text in ASCII, or none when it holds another character (which no
// number's lexical form has).
std::optional<std::string> Ascii(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    narrow += char(c);
  }
  return narrow;
}

// A number out of a double's range: its size by the decimal exponent of its
// first significant digit tells infinity from zero.
double OutOfRange(std::string_view text) {
  // A leading plus is already gone when ParseNumber calls this, but a minus may still be there.
  const bool negative = text.front() == '-';
  const std::size_t e = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    // from_chars takes a minus but no plus, so "1e+400" needs this.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  }
  const std::size_t first = mantissa.find_first_of("123456789");
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  // The position is 1 for a digit just before the point and 0 for one just after it. "1e400" gives
  // 400 + 1, above zero, so infinity; "0.001e-400" gives -400 - 2, so zero.
  const long long position = first < point ? static_cast<long long>(point - first)
                                            : 1 - static_cast<long long>(first - point);
  const double magnitude = exponent + position > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

PVDvValue::PVDvValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label)
    : pattern_(pattern), label_(label), text_(text) {
  CheckPattern();
}

PVDvValue::~PVDvValue() = default;

void PVDvValue::CheckPattern() const {
  // Without a text or a pattern there is nothing to check, which lets an empty value of any kind
  // be made.
  if (text_.IsEmpty() || pattern_.IsEmpty()) return;
  if (!pvDvMatchesLexicalPattern(pattern_, text_.View())) throw new FormatException(text_, label_);
}

// Pattern and label stay this value's own. The numbers are copied, not parsed again.
void PVDvValue::Assign(const PVDvValue& other) {
  text_ = other.text_;
  number_ = other.number_;
  integer_ = other.integer_;
  CheckPattern();
}

std::partial_ordering PVDvValue::Compare(const PVDvValue&) const { return std::partial_ordering::unordered; }

bool PVDvValue::Equal(const PVDvValue& other) const { return IsOrdered() && Compare(other) == 0; }
// The IsOrdered test matters most here: an unordered result counts as not equal to 0, so without
// it a plain value would answer true. For NaN, which belongs to an ordered kind, true is the
// intended answer.
bool PVDvValue::NotEqual(const PVDvValue& other) const { return IsOrdered() && Compare(other) != 0; }
bool PVDvValue::Greater(const PVDvValue& other) const { return IsOrdered() && Compare(other) > 0; }
bool PVDvValue::Less(const PVDvValue& other) const { return IsOrdered() && Compare(other) < 0; }
bool PVDvValue::GreaterOrEqual(const PVDvValue& other) const { return IsOrdered() && Compare(other) >= 0; }
bool PVDvValue::LessOrEqual(const PVDvValue& other) const { return IsOrdered() && Compare(other) <= 0; }

int PVDvValue::TotalDigits() const {
  const std::u16string_view text = text_.View();
  // Counts characters and takes off the point and the sign: "-12.50" has six and gives 4, zeros
  // included.
  int total = int(text.size());
  if (text.find(u'.') != std::u16string_view::npos) --total;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) --total;
  return total;
}

void PVDvValue::ParseNumber() {
  if (text_.IsEmpty()) return;
  const std::u16string_view text = text_.View();
  // The special names are matched in exactly this case, before the number parser sees the text.
  if (text == u"INF" || text == u"+INF") {
    number_ = std::numeric_limits<double>::infinity();
    return;
  }
  if (text == u"-INF") {
    number_ = -std::numeric_limits<double>::infinity();
    return;
  }
  if (text == u"NaN") {
    number_ = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  std::optional<std::string> ascii = Ascii(text);
  std::string_view number = ascii ? std::string_view(*ascii) : std::string_view();
  const std::string_view unsigned_ = !number.empty() && number.front() == '+' ? number.substr(1) : number;
  double value = 0;
  const auto [end, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
  // Out of range is let through, because the text is then a proper number that is merely too large
  // or too small for a double.
  if (!ascii || unsigned_.empty() || end != unsigned_.data() + unsigned_.size() || error == std::errc::invalid_argument)
    throw new InvalidDatatypeValueException(pvDvMessage(kNotANumber, {text_.CStr()}));
  number_ = error == std::errc::result_out_of_range ? OutOfRange(unsigned_) : value;
}

std::partial_ordering PVDvStringValue::Compare(const PVDvValue& other) const {
  return Text().View().compare(other.Text().View()) <=> 0;
}

PVDvDoubleValue::PVDvDoubleValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label)
    : PVDvValue(text, pattern, label) {
  ParseNumber();
}

int PVDvDoubleValue::FractionDigits() const {
  const std::u16string_view text = Text().View();
  const std::size_t point = text.rfind(u'.');
  return point == std::u16string_view::npos ? 0 : int(text.size() - point - 1);
}

std::partial_ordering PVDvDoubleValue::Compare(const PVDvValue& other) const { return Number() <=> other.Number(); }

PVDvDecimalValue::PVDvDecimalValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label)
    : PVDvValue(text, pattern, label) {
  ParseNumber();
}

int PVDvDecimalValue::FractionDigits() const { return PVDvDecimalDigits::Of(Text().View()).FractionDigits(); }
int PVDvDecimalValue::TotalDigits() const { return PVDvDecimalDigits::Of(Text().View()).TotalDigits(); }

std::partial_ordering PVDvDecimalValue::Compare(const PVDvValue& other) const {
  // Both texts are read anew at each comparison. "9007199254740993" is greater than
  // "9007199254740992" here, though both round to the same double.
  return PVDvDecimalDigits::Of(Text().View()) <=> PVDvDecimalDigits::Of(other.Text().View());
}

PVDvIntegerValue::PVDvIntegerValue(const PVDvString& text, const PVDvString& pattern, const PVDvString& label)
    : PVDvDecimalValue(text, pattern, label) {
  // An empty text keeps integer_ at -1.
  if (Text().IsEmpty()) return;
  const std::optional<std::string> ascii = Ascii(Text().View());
  std::string_view digits = ascii ? std::string_view(*ascii) : std::string_view();
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), integer_);
  // from_chars leaves its target untouched when out of range, so the limit is set by hand:
  // "9223372036854775808" becomes 9223372036854775807.
  if (error == std::errc::result_out_of_range)
    integer_ = digits.front() == '-' ? std::numeric_limits<PVInt64>::min() : std::numeric_limits<PVInt64>::max();
}
