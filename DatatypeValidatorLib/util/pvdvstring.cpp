/*
 * Implements a string as an offset and length on a counted buffer, so copying, cutting and
 * trimming only move numbers and raise the count. Operations that make new text fill a fresh
 * buffer through NewBuffer and wrap it in a view. Reading goes through View or CharAt, which apply
 * the offset. Only CStr may swap a string's buffer while the string is const, which is why the
 * buffer pointer and offset are mutable.
 */
#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Storage shared by the strings that view it. The characters are terminated
// and grow in steps of 100.
struct PVDvStringBuffer {
  int length = 0;
  int capacity = 0;
  PVWChar* characters = nullptr;
  // Starts at one for whoever creates the buffer. The constructor that takes a buffer adds its own
  // reference, so Concat and Append drop the creator's one afterwards.
  int references = 1;

  ~PVDvStringBuffer() { delete[] characters; }
};

namespace {

constexpr int kGrowthStep = 100;

// Rounds up to whole steps and adds a full step at an exact multiple: from 0, a required size of 1
// gives 100, and 100 gives 200.
int GrownCapacity(int capacity, int requiredSize) {
  if (requiredSize <= capacity) return capacity;
  return capacity + ((requiredSize - capacity) / kGrowthStep + 1) * kGrowthStep;
}

PVWChar FoldAscii(PVWChar c) { return c >= u'A' && c <= u'Z' ? PVWChar(c + 32) : c; }

}  // namespace

// The required size includes the terminator. The characters start zeroed, so text copied to the
// front is already terminated; the caller still has to set length, which stays 0 here.
PVDvStringBuffer* PVDvString::NewBuffer(int requiredSize) {
  auto* buffer = new PVDvStringBuffer;
  buffer->capacity = GrownCapacity(0, requiredSize);
  buffer->characters = new PVWChar[buffer->capacity]();
  return buffer;
}

// An empty string has a buffer but no characters, so View and CStr test for null before they use
// the pointer.
PVDvString::PVDvString() : buffer_(new PVDvStringBuffer), offset_(0), length_(0) {}

PVDvString::PVDvString(const PVWChar* text)
    : PVDvString(text ? std::u16string_view(text) : std::u16string_view()) {}

PVDvString::PVDvString(std::u16string_view text) : offset_(0), length_(int(text.size())) {
  if (text.empty()) {
    buffer_ = new PVDvStringBuffer;
    return;
  }
  buffer_ = NewBuffer(length_ + 1);
  std::copy(text.begin(), text.end(), buffer_->characters);
  buffer_->length = length_;
}

PVDvString::PVDvString(PVDvStringBuffer* buffer, int offset, int length)
    : buffer_(buffer), offset_(offset), length_(length) {
  ++buffer_->references;
}

PVDvString::PVDvString(const PVDvString& other)
    : buffer_(other.buffer_), offset_(other.offset_), length_(other.length_) {
  ++buffer_->references;
}

PVDvString& PVDvString::operator=(const PVDvString& other) {
  // With a shared buffer only the view changes. That covers self-assignment too, where releasing
  // first could delete the buffer still in use.
  if (buffer_ != other.buffer_) {
    ++other.buffer_->references;
    Release();
    buffer_ = other.buffer_;
  }
  offset_ = other.offset_;
  length_ = other.length_;
  return *this;
}

PVDvString::~PVDvString() { Release(); }

void PVDvString::Release() {
  if (--buffer_->references == 0) delete buffer_;
}

std::u16string_view PVDvString::View() const {
  if (!buffer_->characters) return {};
  return {buffer_->characters + offset_, std::size_t(length_)};
}

PVWChar PVDvString::CharAt(int i) const {
  return i >= 0 && i < length_ ? buffer_->characters[offset_ + i] : PVWChar(0);
}

int PVDvString::IndexOf(PVWChar c, int from) const {
  for (int i = std::max(from, 0); i < length_; ++i)
    if (CharAt(i) == c) return i;
  return -1;
}

bool PVDvString::RegionMatches(const PVDvString& other, int start, int count, bool ignoreCase) const {
  // Comparing count with other's length lets Equals pass its own length and so reject strings of
  // different lengths here.
  if (count != other.length_ || start < 0 || start + count > length_) return false;
  for (int i = 0; i < count; ++i) {
    PVWChar a = CharAt(start + i), b = other.CharAt(i);
    if (ignoreCase) {
      a = FoldAscii(a);
      b = FoldAscii(b);
    }
    if (a != b) return false;
  }
  return true;
}

int PVDvString::IndexOf(const PVDvString& other, int from, bool ignoreCase) const {
  // The bound keeps the whole of other inside this string. An empty other matches at the starting
  // index as long as that is not past the end.
  for (int p = std::max(from, 0); p + other.length_ <= length_; ++p)
    if (RegionMatches(other, p, other.length_, ignoreCase)) return p;
  return -1;
}

bool PVDvString::Equals(const PVDvString& other, bool ignoreCase) const {
  return RegionMatches(other, 0, length_, ignoreCase);
}

bool PVDvString::EqualsText(const PVWChar* text) const {
  return View() == (text ? std::u16string_view(text) : std::u16string_view());
}

PVDvString PVDvString::Concat(const PVDvString& other) const {
  const int total = length_ + other.length_;
  PVDvStringBuffer* buffer = NewBuffer(total + 1);
  const std::u16string_view left = View(), right = other.View();
  std::copy(right.begin(), right.end(), std::copy(left.begin(), left.end(), buffer->characters));
  buffer->length = total;
  PVDvString result(buffer, 0, total);
  --buffer->references;  // the result holds the only reference
  return result;
}

PVDvString PVDvString::Append(PVWChar c) const {
  // Room for the added character and the terminator.
  PVDvStringBuffer* buffer = NewBuffer(length_ + 2);
  const std::u16string_view text = View();
  *std::copy(text.begin(), text.end(), buffer->characters) = c;
  buffer->length = length_ + 1;
  PVDvString result(buffer, 0, length_ + 1);
  --buffer->references;
  return result;
}

PVDvString PVDvString::Substring(int begin, int end) const {
  // An empty result gets its own buffer, so it does not keep the larger text alive.
  if (begin == end) return PVDvString();
  return PVDvString(buffer_, offset_ + begin, end - begin);
}

PVDvString PVDvString::Trim() const {
  int begin = 0, end = length_;
  while (begin < end && PVDvIsTrimSpace(CharAt(begin))) ++begin;
  while (end > begin && PVDvIsTrimSpace(CharAt(end - 1))) --end;
  return Substring(begin, end);
}

const PVWChar* PVDvString::CStr() const {
  if (!buffer_->characters) return u"";
  // The terminator stands only at the buffer's end. On "abcdef", the view [3, 6) ends at 6 and is
  // returned in place, while [0, 3) ends at 3 and needs a copy, or the caller would read on into
  // "def".
  if (buffer_->length != offset_ + length_) {
    PVDvStringBuffer* copy = NewBuffer(length_ + 1);
    const std::u16string_view text = View();
    std::copy(text.begin(), text.end(), copy->characters);
    copy->length = length_;
    // Other views keep the old buffer; it goes only if this string was the last to hold it.
    if (--buffer_->references == 0) delete buffer_;
    buffer_ = copy;
    offset_ = 0;
  }
  return buffer_->characters + offset_;
}

// Skips leading white space, takes one sign, then reads digits up to the first character that is
// not one in the base. "12abc" gives 12, "-0x10" gives -16, "010" gives 8, and text without digits
// gives 0.
int PVDvString::ToInt() const {
  const std::u16string_view text = View();
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  unsigned base = 10;
  if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  } else if (i < text.size() && text[i] == u'0') {
    base = 8;
  }
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const PVWChar c = text[i];
    unsigned digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'z') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'Z') digit = c - u'A' + 10;
    else break;
    if (digit >= base) break;
    // Held at 2^32, one above the largest 32-bit value, so a long run of digits cannot overflow
    // the 64-bit sum and is still known to be too large.
    value = std::min<std::uint64_t>(value * base + digit, UINT32_MAX + std::uint64_t(1));
  }
  // Too large a number becomes 4294967295, which the signed result shows as -1.
  std::uint32_t result = value > UINT32_MAX ? UINT32_MAX : std::uint32_t(value);
  // Unsigned negation wraps: 16 becomes 4294967280, which reads as -16 when signed.
  if (negative) result = std::uint32_t(0) - result;
  return int(result);
}

PVDvString PVDvString::FromInt(long long n) {
  const std::string digits = std::to_string(n);
  return PVDvString(std::u16string(digits.begin(), digits.end()));
}

bool PVDvString::IsAllDigits() const {
  const std::u16string_view text = View();
  // The empty string is refused explicitly, since all_of is true for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), PVDvIsDigit);
}

const PVDvStringRef gDvDigits(u"0123456789");
const PVDvStringRef gDvTrimSet(u" \t");

bool PVDvIsXmlSpace(PVWChar c) { return c == 9 || c == 10 || c == 13 || c == 32; }
bool PVDvIsDigit(PVWChar c) { return c >= u'0' && c <= u'9'; }
bool PVDvIsTrimSpace(PVWChar c) { return c == u' ' || c == u'\t'; }
