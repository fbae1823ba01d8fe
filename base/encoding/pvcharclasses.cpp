/*
 * Decides whether a UTF-16 character belongs to a word from the character itself and its two
 * neighbours. The constructor expands a constant rule table into character sets, and Matches tries
 * them for both ways in: pointers into terminated text and offsets into a view. Starts, ends and
 * runs of words all derive from that one test, so a change to the table changes them together.
 */
#include "base/encoding/pvcharclasses.h"

namespace {

constexpr std::u16string_view kAsciiLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Latin-1 letters without the sharp s and the thorns.
constexpr std::u16string_view kLatinLetters =
    u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ";
constexpr std::u16string_view kDigits = u"0123456789";

// The members of one set of a rule, as unions of the lists above.
struct Members {
  bool letters = false;
  bool digits = false;
  std::u16string_view others;
};

struct RuleSpec {
  Members previous, current, next;  // empty members: no condition
};

constexpr Members kAny{};

// One accepting rule is enough. The comma needs digits on both sides, so it joins 1,000 but not
// a,b; the point needs only a digit after it, so .5 is one word. rules_ has exactly five places,
// so another entry here needs a larger array.
constexpr RuleSpec kRules[] = {
    {kAny, {true, true, u"$¢£¥%"}, kAny},        // ordinary word characters
    {{false, true, {}}, {false, false, u","}, {false, true, {}}},  // a thousands comma
    {kAny, {false, false, u"."}, {false, true, {}}},  // a decimal point
    {{true, true, {}}, {false, false, u"'"}, {true, true, {}}},  // an apostrophe inside a word
    {kAny, {false, false, u"-"}, kAny},          // hyphenated words
};

void fill(PVCharSet& set, const Members& members) {
  if (members.letters) {
    set.Add(kAsciiLetters);
    set.Add(kLatinLetters);
  }
  if (members.digits) set.Add(kDigits);
  set.Add(members.others);
}

}  // namespace

PVCharClasses::PVCharClasses() {
  for (const RuleSpec& spec : kRules) {
    PVCharRule& rule = NextRule();
    fill(rule.previous, spec.previous);
    fill(rule.current, spec.current);
    fill(rule.next, spec.next);
  }
  whiteSpace_.Add(u" \t\r\n");
  breaks_.Add(u"\t\r\n");
}

bool PVCharClasses::Matches(int prev, PVWChar c, PVWChar next) const {
  // ruleCount_ is the last index, not a count, hence the <= here. A rule that fails on a neighbour
  // leaves the character to the remaining rules.
  for (PVInt32 i = 0; i <= ruleCount_; ++i) {
    const PVCharRule& rule = rules_[static_cast<std::size_t>(i)];
    if (!rule.current.Contains(c)) continue;
    if (!rule.previous.IsEmpty() &&
        (prev == kNoCharacter || !rule.previous.Contains(static_cast<PVWChar>(prev))))
      continue;
    if (rule.next.IsEmpty()) return true;
    if (c != 0 && rule.next.Contains(next)) return true;
  }
  return false;
}

bool PVCharClasses::IsWordChar(const PVWChar* start, const PVWChar* position) const {
  if (!start || !position || position < start) return false;
  const PVWChar c = *position;
  const int prev = position == start ? kNoCharacter : position[-1];
  return Matches(prev, c, c ? position[1] : PVWChar(0));
}

bool PVCharClasses::IsWordStart(const PVWChar* start, const PVWChar* position) const {
  return IsWordChar(start, position) && (position == start || !IsWordChar(start, position - 1));
}

bool PVCharClasses::IsWordEnd(const PVWChar* start, const PVWChar* position) const {
  // A word character is never the terminator, so the next position is inside the text.
  return IsWordChar(start, position) && !IsWordChar(start, position + 1);
}

const PVWChar* PVCharClasses::NextWordStart(const PVWChar* text) const {
  if (!text || !*text) return nullptr;
  // Starting at the second character leaves out a word that begins the text: "two words" gives the
  // w.
  for (const PVWChar* p = text + 1; *p; ++p)
    if (IsWordStart(text, p)) return p;
  return nullptr;
}

const PVWChar* PVCharClasses::LastWordStart(const PVWChar* text) const {
  if (!text) return nullptr;
  const PVWChar* last = nullptr;
  for (const PVWChar* p = text; *p; ++p)
    if (IsWordStart(text, p)) last = p;
  return last;
}

const PVWChar* PVCharClasses::LastWordEnd(const PVWChar* start, const PVWChar* end) const {
  if (!start || !end) return nullptr;
  for (const PVWChar* p = end; p > start;) {
    --p;
    // The look-ahead may read *end: with end on the w of "one two", the t does not end a word, so
    // the search goes on to the e.
    if (IsWordEnd(start, p)) return p;
  }
  return nullptr;
}

bool PVCharClasses::IsWordCharAt(std::u16string_view text, std::size_t i) const {
  const PVWChar c = i < text.size() ? text[i] : PVWChar(0);
  const int prev = i == 0 ? kNoCharacter : text[i - 1];
  const PVWChar next = c && i + 1 < text.size() ? text[i + 1] : PVWChar(0);
  return Matches(prev, c, next);
}

// An offset equal to the size reads as a terminator, so at the end of "ab" the run is empty, 2 to
// 2. In "1,000 x" offset 1 gives 0 to 5.
bool PVCharClasses::FindWordBounds(std::u16string_view text, std::size_t offset,
                                   std::size_t& first, std::size_t& end) const {
  if (offset > text.size()) return false;
  const bool inWord = IsWordCharAt(text, offset);
  std::size_t from = offset;
  while (from > 0 && text[from - 1] != 0 && IsWordCharAt(text, from - 1) == inWord) --from;
  std::size_t to = offset;
  while (to < text.size() && text[to] != 0 && IsWordCharAt(text, to) == inWord) ++to;
  first = from;
  end = to;
  return true;
}

const PVCharClasses& pvProgramWordClasses() {
  static const PVCharClasses classes;
  return classes;
}
