/*
 * Implements the script's string functions and offers them as one table. Each function takes the
 * evaluated arguments, checks and converts them, and returns a new value; bad arguments leave
 * through pvVbFail. Positions are 1-based in the script and 0-based in the C++ strings, so they
 * are shifted by one on the way in and out. Searches that can ignore case run on folded copies,
 * while any text returned is cut from the unfolded original. The order of checks matters, since it
 * decides whether a call with both a Null and a bad number fails or returns Null.
 */
#include "platform/script/vbscript/pvvbarrays.h"
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Args = PVVbFunctionArguments;

// An absent argument is not Null, so an optional one can be tested without checking the size
// first.
bool isNullAt(const Args& a, std::size_t i) { return i < a.size() && a[i].Type() == VT_NULL; }

// A count or position argument: 94 for Null, 5 below the least allowed.
LONG countArgument(const Args& a, std::size_t i, LONG least) {
  const LONG value = pvVbToLong(a[i].Get());
  if (value < least) pvVbFail(pvvberr::kInvalidProcedureCall);
  return value;
}

// vbBinaryCompare (0, the default) or vbTextCompare (1).
bool textCompareArgument(const Args& a, std::size_t i) {
  const LONG compare = pvVbLongArgument(a, i, 0);
  if (compare != 0 && compare != 1) pvVbFail(pvvberr::kInvalidProcedureCall);
  return compare == 1;
}

// Works unit by unit and keeps the length, so an index found in the folded text is valid in the
// original. Replace and Split depend on this.
std::u16string folded(std::u16string_view text, bool fold) {
  std::u16string out(text);
  if (fold) std::transform(out.begin(), out.end(), out.begin(), [](char16_t c) { return pvToLower(c); });
  return out;
}

PVVbVariant text(std::u16string_view value) { return PVVbVariant::String(value); }

PVVbVariant stringArray(const std::vector<std::u16string>& items) {
  std::vector<PVVbVariant> values;
  for (const std::u16string& item : items) values.push_back(PVVbVariant::String(item));
  return pvVbArrayValue(std::move(values));
}

// The elements of a one-dimensional array argument as texts; 13 for no array.
std::vector<std::u16string> textsOfArray(const Args& a, std::size_t i) {
  SAFEARRAY* array = pvVbArrayOf(a[i].Get());
  if (!array || array->cDims != 1) pvVbFail(pvvberr::kTypeMismatch);
  std::vector<std::u16string> texts;
  const LONG upper = pvVbUpperBound(*array, 1);
  // Elements are read from index 0; an upper bound of -1 gives no texts.
  for (LONG index = 0; index <= upper; ++index) {
    // A Null element counts as an empty text and is not passed on to the text conversion.
    const PVVbVariant element(pvVbElement(*array, {index}));
    texts.push_back(element.Type() == VT_NULL ? std::u16string() : pvVbTextOf(element.Get()));
  }
  return texts;
}

PVVbVariant len(Args& a) {
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  // Counts UTF-16 units, so a character outside the basic plane counts as two.
  return PVVbVariant::Long(static_cast<LONG>(pvVbTextArgument(a, 0).size()));
}

PVVbVariant left(Args& a) {
  // The length is checked before the Null test, so Left(Null, -1) fails with error 5 while
  // Left(Null, 1) is Null. Right and Mid keep the same order. A length past the end takes the
  // whole text.
  const LONG length = countArgument(a, 1, 0);
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  return text(std::u16string_view(pvVbTextArgument(a, 0)).substr(0, static_cast<std::size_t>(length)));
}

PVVbVariant right(Args& a) {
  const auto length = static_cast<std::size_t>(countArgument(a, 1, 0));
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  const std::u16string s = pvVbTextArgument(a, 0);
  // The minimum keeps the subtraction from wrapping: for "abcde" and 2 the cut starts at 3 and
  // gives "de", for "abc" and 10 it starts at 0.
  return text(std::u16string_view(s).substr(s.size() - std::min(length, s.size())));
}

PVVbVariant mid(Args& a) {
  const auto start = static_cast<std::size_t>(countArgument(a, 1, 1));
  const bool toEnd = pvVbIsMissing(a, 2);
  const auto length = toEnd ? std::u16string::npos : static_cast<std::size_t>(countArgument(a, 2, 0));
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  const std::u16string s = pvVbTextArgument(a, 0);
  // substr throws when its start lies beyond the end, so such a start is answered here with an
  // empty text. Within the text, Mid("abcdef", 3, 2) becomes substr(2, 2) and gives "cd".
  if (start > s.size()) return text(u"");
  return text(std::u16string_view(s).substr(start - 1, length));
}

// InStr([start, ]string1, string2[, compare]): the 1-based place of string2
// in string1 from start, 0 where it is not found.
PVVbVariant inStr(Args& a) {
  // The number of arguments decides their meaning: with three, the first is the start, so compare
  // can be given only together with a start. With two or three arguments, index first + 2 is
  // absent and the comparison is binary.
  const bool hasStart = a.size() > 2;
  const std::size_t first = hasStart ? 1 : 0;
  const LONG start = hasStart ? countArgument(a, 0, 1) : 1;
  const bool fold = textCompareArgument(a, first + 2);
  if (isNullAt(a, first) || isNullAt(a, first + 1)) return PVVbVariant::Null();
  const std::u16string haystack = folded(pvVbTextArgument(a, first), fold);
  const std::u16string needle = folded(pvVbTextArgument(a, first + 1), fold);
  // Tested before the search, so an empty string1 gives 0 even for an empty string2. Otherwise an
  // empty string2 is found at the start itself: InStr(2, "abc", "") is 2.
  if (static_cast<std::size_t>(start) > haystack.size()) return PVVbVariant::Long(0);
  const std::size_t at = haystack.find(needle, static_cast<std::size_t>(start) - 1);
  return PVVbVariant::Long(at == std::u16string::npos ? 0 : static_cast<LONG>(at) + 1);
}

// InStrRev(string, match[, start][, compare]): the last place of match that
// ends at or before start (-1: the end).
PVVbVariant inStrRev(Args& a) {
  LONG start = pvVbLongArgument(a, 2, -1);
  // -1 is the only value below 1 that is allowed, as it stands for the end of the text.
  if (start == 0 || start < -1) pvVbFail(pvvberr::kInvalidProcedureCall);
  const bool fold = textCompareArgument(a, 3);
  if (isNullAt(a, 0) || isNullAt(a, 1)) return PVVbVariant::Null();
  const std::u16string haystack = folded(pvVbTextArgument(a, 0), fold);
  const std::u16string needle = folded(pvVbTextArgument(a, 1), fold);
  if (start == -1) start = static_cast<LONG>(haystack.size());
  if (static_cast<std::size_t>(start) > haystack.size()) return PVVbVariant::Long(0);
  if (needle.empty()) return PVVbVariant::Long(start);
  // Without this test the subtraction below would wrap for a match longer than the part searched.
  if (needle.size() > static_cast<std::size_t>(start)) return PVVbVariant::Long(0);
  // rfind limits where a match begins, so the needle's length is taken off to limit where it ends.
  // InStrRev("abcabc", "bc", 5) searches from 3 downwards, passes over the match at 4, which would
  // end at 6, and returns 2.
  const std::size_t at = haystack.rfind(needle, static_cast<std::size_t>(start) - needle.size());
  return PVVbVariant::Long(at == std::u16string::npos ? 0 : static_cast<LONG>(at) + 1);
}

template <bool kUpper>
PVVbVariant changeCase(Args& a) {
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  std::u16string s = pvVbTextArgument(a, 0);
  for (char16_t& c : s) c = kUpper ? pvToUpper(c) : pvToLower(c);
  return text(s);
}

// Removes only the space character; tabs and line breaks stay. In a text of spaces alone begin
// stops at end, which leaves an empty result.
template <bool kLeading, bool kTrailing>
PVVbVariant trim(Args& a) {
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  const std::u16string s = pvVbTextArgument(a, 0);
  std::size_t begin = 0;
  std::size_t end = s.size();
  if (kLeading)
    while (begin < end && s[begin] == u' ') ++begin;
  if (kTrailing)
    while (end > begin && s[end - 1] == u' ') --end;
  return text(std::u16string_view(s).substr(begin, end - begin));
}

// Replace(expression, find, with[, start][, count][, compare]): the text from
// start on, with count (-1: every) places of find replaced.
PVVbVariant replace(Args& a) {
  const std::u16string s = pvVbTextArgument(a, 0);
  const std::u16string find = pvVbTextArgument(a, 1);
  const std::u16string with = pvVbTextArgument(a, 2);
  const LONG start = pvVbIsMissing(a, 3) ? 1 : countArgument(a, 3, 1);
  LONG count = pvVbIsMissing(a, 4) ? -1 : countArgument(a, 4, -1);
  const bool fold = textCompareArgument(a, 5);
  // The result begins at start, and what lies before it is dropped: Replace("abcabc", "b", "x", 3)
  // works on "cabc" and gives "caxc".
  if (static_cast<std::size_t>(start) > s.size()) return text(u"");
  const std::u16string_view rest = std::u16string_view(s).substr(static_cast<std::size_t>(start) - 1);
  // An empty find would match at the same place again and again without moving from forward.
  if (find.empty()) return text(rest);
  const std::u16string searched = folded(rest, fold);
  const std::u16string sought = folded(find, fold);
  std::u16string out;
  std::size_t from = 0;
  // A count of -1 moves away from 0 and so sets no limit. Matches are located in the folded text,
  // but the pieces between them are copied from rest and keep their case. The search resumes
  // behind the match, so inserted text is not searched again.
  for (std::size_t at; count != 0 && (at = searched.find(sought, from)) != std::u16string::npos; --count) {
    out.append(rest.substr(from, at - from)).append(with);
    from = at + find.size();
  }
  out.append(rest.substr(from));
  return text(out);
}

// Split(expression[, delimiter][, count][, compare]): at most count (-1:
// every) parts, the last holding the rest.
PVVbVariant split(Args& a) {
  const std::u16string s = pvVbTextArgument(a, 0);
  const std::u16string delimiter = pvVbIsMissing(a, 1) ? std::u16string(u" ") : pvVbTextArgument(a, 1);
  LONG count = pvVbIsMissing(a, 2) ? -1 : countArgument(a, 2, -1);
  const bool fold = textCompareArgument(a, 3);
  std::vector<std::u16string> parts;
  // An empty text or a count of 0 gives an array without elements, not one holding an empty text.
  if (s.empty() || count == 0) return stringArray(parts);
  if (delimiter.empty()) return stringArray({s});
  const std::u16string searched = folded(s, fold);
  const std::u16string sought = folded(delimiter, fold);
  std::size_t from = 0;
  // Stops at 1, not 0, because the rest is added as the last part. Split("a,b,c", ",", 2) takes
  // "a", brings count to 1 and then adds "b,c". A delimiter at the very end leaves an empty last
  // part.
  for (std::size_t at; count != 1 && (at = searched.find(sought, from)) != std::u16string::npos; --count) {
    parts.push_back(s.substr(from, at - from));
    from = at + delimiter.size();
  }
  parts.push_back(s.substr(from));
  return stringArray(parts);
}

PVVbVariant join(Args& a) {
  const std::u16string delimiter = pvVbIsMissing(a, 1) ? std::u16string(u" ") : pvVbTextArgument(a, 1);
  std::u16string out;
  const std::vector<std::u16string> texts = textsOfArray(a, 0);
  // The delimiter goes before each element except the first, so a single element is returned
  // without one.
  for (std::size_t i = 0; i < texts.size(); ++i) out.append(i ? delimiter : u"").append(texts[i]);
  return text(out);
}

// Filter(strings, value[, include][, compare]): the elements that hold value
// (include, the default) or do not.
PVVbVariant filter(Args& a) {
  const std::vector<std::u16string> texts = textsOfArray(a, 0);
  const bool fold = textCompareArgument(a, 3);
  const std::u16string value = folded(pvVbTextArgument(a, 1), fold);
  const bool include = pvVbIsMissing(a, 2) || pvVbToBoolean(a[2].Get());
  std::vector<std::u16string> kept;
  // Comparing the outcome with include serves both modes. An empty value is found in every text,
  // so it keeps all elements, or none when include is false. The kept items have their original
  // case.
  for (const std::u16string& item : texts)
    if ((folded(item, fold).find(value) != std::u16string::npos) == include) kept.push_back(item);
  return stringArray(kept);
}

PVVbVariant strComp(Args& a) {
  const bool fold = textCompareArgument(a, 2);
  if (isNullAt(a, 0) || isNullAt(a, 1)) return PVVbVariant::Null();
  // The order is that of the UTF-16 units, not of a locale. StrComp("B", "a") is -1 in binary
  // mode, as 0x42 comes before 0x61, and 1 in text mode, where "b" follows "a".
  const int order = folded(pvVbTextArgument(a, 0), fold).compare(folded(pvVbTextArgument(a, 1), fold));
  return PVVbVariant::Integer(static_cast<SHORT>(order < 0 ? -1 : order > 0 ? 1 : 0));
}

// String(number, character): the character a text begins with or of a code.
PVVbVariant repeated(Args& a) {
  if (isNullAt(a, 0) || isNullAt(a, 1)) return PVVbVariant::Null();
  const LONG count = countArgument(a, 0, 0);
  char16_t c;
  // A text gives its first character even when it looks like a number: String(3, "65") is "666",
  // while String(3, 65) is "AAA".
  if (a[1].Type() == VT_BSTR) {
    const std::u16string s = pvVbTextArgument(a, 1);
    if (s.empty()) pvVbFail(pvvberr::kInvalidProcedureCall);
    c = s.front();
  } else {
    // Only the low byte of a code counts, so 321 gives the same character as 65.
    c = static_cast<char16_t>(pvVbToLong(a[1].Get()) & 0xFF);
  }
  return text(std::u16string(static_cast<std::size_t>(count), c));
}

PVVbVariant space(Args& a) {
  return text(std::u16string(static_cast<std::size_t>(countArgument(a, 0, 0)), u' '));
}

PVVbVariant strReverse(Args& a) {
  std::u16string s = pvVbTextArgument(a, 0);
  std::reverse(s.begin(), s.end());
  return text(s);
}

// Asc and AscW (ChrW's counterpart): the code of the first character, its
// UTF-16 unit; 5 for an empty text.
PVVbVariant asc(Args& a) {
  const std::u16string s = pvVbTextArgument(a, 0);
  if (s.empty()) pvVbFail(pvvberr::kInvalidProcedureCall);
  // The result is a signed 16-bit Integer, so units from 0x8000 up come out negative: 0xFFFF gives
  // -1.
  return PVVbVariant::Integer(static_cast<SHORT>(s.front()));
}

// Hex and Oct: of the number rounded to a whole one; a negative Integer or
// Byte is written in 16 bits, any other in 32.
template <unsigned kBase>
PVVbVariant digits(Args& a) {
  if (isNullAt(a, 0)) return PVVbVariant::Null();
  const LONG number = pvVbToLong(a[0].Get());
  const VARTYPE type = a[0].Type();
  const bool narrow = type == VT_I2 || type == VT_UI1 || type == VT_BOOL || type == VT_EMPTY;
  // An Integer -1 is cut to FFFF and a Long -1 gives FFFFFFFF. The step through ULONG keeps the
  // sign from spreading into the upper half where unsigned long has 64 bits.
  unsigned long value = narrow && number < 0 ? static_cast<unsigned long>(number) & 0xFFFFUL
                                             : static_cast<unsigned long>(static_cast<ULONG>(number));
  std::u16string out;
  // The body runs at least once, so that 0 is written as "0". Digits come out lowest first and are
  // put in front: 26 in base 16 gives "A", then "1A".
  do {
    out.insert(out.begin(), u"0123456789ABCDEF"[value % kBase]);
    value /= kBase;
  } while (value != 0);
  return text(out);
}

// The two numbers are the least and most arguments. The functions read their required arguments
// without checking the size, so an entry's minimum must cover each index its function reads
// unconditionally.
constexpr PVVbBuiltin kStringFunctions[] = {
    {u"Asc", 1, 1, false, asc},
    {u"AscW", 1, 1, false, asc},
    {u"Filter", 2, 4, false, filter},
    {u"Hex", 1, 1, false, digits<16>},
    {u"InStr", 2, 4, false, inStr},
    {u"InStrRev", 2, 4, false, inStrRev},
    {u"Join", 1, 2, false, join},
    {u"LCase", 1, 1, false, changeCase<false>},
    {u"Left", 2, 2, false, left},
    {u"Len", 1, 1, false, len},
    {u"LTrim", 1, 1, false, trim<true, false>},
    {u"Mid", 2, 3, false, mid},
    {u"Oct", 1, 1, false, digits<8>},
    {u"Replace", 3, 6, false, replace},
    {u"Right", 2, 2, false, right},
    {u"RTrim", 1, 1, false, trim<false, true>},
    {u"Space", 1, 1, false, space},
    {u"Split", 1, 4, false, split},
    {u"StrComp", 2, 3, false, strComp},
    {u"String", 2, 2, false, repeated},
    {u"StrReverse", 1, 1, false, strReverse},
    {u"Trim", 1, 1, false, trim<true, true>},
    {u"UCase", 1, 1, false, changeCase<true>},
};

}  // namespace

// The table is static, so the span stays valid for the whole run of the program.
std::span<const PVVbBuiltin> pvVbStringFunctions() { return kStringFunctions; }
