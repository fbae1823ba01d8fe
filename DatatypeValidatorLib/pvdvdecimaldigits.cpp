#include "DatatypeValidatorLib/pvdvdecimaldigits.h"

#include <algorithm>

PVDvDecimalDigits PVDvDecimalDigits::Of(std::u16string_view text) {
  PVDvDecimalDigits digits;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    digits.negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find(u'.');
  std::u16string_view integer = text.substr(0, point);
  std::u16string_view fraction = point == std::u16string_view::npos ? std::u16string_view() : text.substr(point + 1);
  integer.remove_prefix(std::min(integer.find_first_not_of(u'0'), integer.size()));
  const std::size_t lastSignificant = fraction.find_last_not_of(u'0');
  fraction = lastSignificant == std::u16string_view::npos ? std::u16string_view() : fraction.substr(0, lastSignificant + 1);
  digits.integer = integer;
  digits.fraction = fraction;
  if (digits.IsZero()) digits.negative = false;
  return digits;
}

int PVDvDecimalDigits::TotalDigits() const {
  // The digits of i are the integer and fraction digits together, without
  // the zeros that open the fraction of a value below one.
  std::size_t significant = integer.size() + fraction.size();
  if (integer.empty()) significant -= std::min(fraction.find_first_not_of(u'0'), fraction.size());
  return int(std::max<std::size_t>({significant, fraction.size(), 1}));
}

namespace {

// The order of two magnitudes: more integer digits is greater, then digit by
// digit, the fraction's missing digits standing for zeros.
std::strong_ordering CompareMagnitudes(const PVDvDecimalDigits& a, const PVDvDecimalDigits& b) {
  if (a.integer.size() != b.integer.size()) return a.integer.size() <=> b.integer.size();
  if (const int order = a.integer.compare(b.integer); order != 0) return order <=> 0;
  const std::size_t length = std::max(a.fraction.size(), b.fraction.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t x = i < a.fraction.size() ? a.fraction[i] : u'0';
    const char16_t y = i < b.fraction.size() ? b.fraction[i] : u'0';
    if (x != y) return x <=> y;
  }
  return std::strong_ordering::equal;
}

}  // namespace

std::strong_ordering operator<=>(const PVDvDecimalDigits& left, const PVDvDecimalDigits& right) {
  if (left.negative != right.negative)
    return left.negative ? std::strong_ordering::less : std::strong_ordering::greater;
  const std::strong_ordering magnitude = CompareMagnitudes(left, right);
  return left.negative ? 0 <=> magnitude : magnitude;
}
