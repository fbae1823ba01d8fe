/*
 * Turns a schema pattern into engine text in one pass: the UTF-16 is decoded to code points, then
 * a recursive-descent reader appends the output for each construct as it recognises it. RegExp,
 * Branch, Atom and Quantifier write to out_, while the class methods compute a code point set that
 * Atom prints as a bracket expression. The reading methods advance a shared position, i_. Whatever
 * falls outside the grammar throws NotARegex, which the entry function at the end turns into an
 * empty optional.
 */
#include "DatatypeValidatorLib/regex/pvdvschemaregex.h"

#include "DatatypeValidatorLib/regex/pvdvcharclasses.h"
#include "platform/text/pvutf.h"

#include <cstdio>

namespace {

// Lies above 0x10FFFF, so Peek can report the end without clashing with a character of the
// pattern.
constexpr char32_t kEnd = 0xFFFFFFFF;
// Groups and class subtractions nest no deeper: the reader descends once per
// level, and a pattern of the user's must not spend the stack.
constexpr int kMaxNesting = 1000;

struct NotARegex {};

std::u32string DecodeUtf16(std::u16string_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = pvNextCodePoint(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) throw NotARegex{};  // half a surrogate pair
    result += c;
  }
  return result;
}

// Literals go out as hex, so "^" becomes \x{5E} and loses the meaning it has for the engine.
std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "\\x{%X}", unsigned(c));
  return text;
}

std::string ClassText(const PVDvCodePointSet& set) {
  // [a-[a]] leaves nothing, and "[]" would not express that; a lookahead that cannot succeed does.
  if (set.IsEmpty()) return "(?!)";
  std::string text = "[";
  for (const auto& [first, last] : set.Ranges()) {
    text += CodePoint(first);
    if (last != first) text += "-" + CodePoint(last);
  }
  return text + "]";
}

// A recursive-descent reader of the Recommendation's grammar that writes the
// engine's form as it goes.
class Translator {
public:
  explicit Translator(std::u32string pattern) : p_(std::move(pattern)) {}

  std::string Run() {
    RegExp();
    if (Peek() != kEnd) throw NotARegex{};  // an unmatched ")"
    return std::move(out_);
  }

private:
  // One level deeper for its lifetime; past kMaxNesting the text is refused.
  class Nested {
  public:
    explicit Nested(int& depth) : depth_(depth) {
      // When this throws, the destructor does not run and the count stays raised, which no longer
      // matters because the throw ends the whole translation.
      if (++depth_ > kMaxNesting) throw NotARegex{};
    }
    ~Nested() { --depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

  private:
    int& depth_;
  };

  char32_t Peek(std::size_t ahead = 0) const { return i_ + ahead < p_.size() ? p_[i_ + ahead] : kEnd; }
  // Throws at the end of the text, so a construct that is cut short is refused; Peek merely
  // reports the end.
  char32_t Take() {
    if (i_ >= p_.size()) throw NotARegex{};
    return p_[i_++];
  }
  void Expect(char32_t c) {
    if (Take() != c) throw NotARegex{};
  }

  void RegExp() {
    Branch();
    while (Peek() == U'|') {
      ++i_;
      out_ += '|';
      Branch();
    }
  }

  // Stops before "|" and ")" without taking them, leaving them to RegExp and to the group in Atom.
  // A branch may be empty: "a|" is accepted.
  void Branch() {
    while (Peek() != kEnd && Peek() != U'|' && Peek() != U')') {
      Atom();
      Quantifier();
    }
  }

  void Atom() {
    const char32_t c = Take();
    switch (c) {
      case U'(': {
        const Nested nested(depth_);
        out_ += "(?:";
        RegExp();
        Expect(U')');
        out_ += ')';
        return;
      }
      case U'[':
        out_ += ClassText(CharGroupThenClose());
        return;
      case U'.':
        out_ += ClassText(pvDvWildcardClass());
        return;
      case U'\\':
        if (auto single = SingleCharEscape()) out_ += CodePoint(*single);
        else out_ += ClassText(ClassEscape());
        return;
      // Quantifier takes one sign per atom, so the second sign of "a*?" arrives here and is
      // refused instead of reaching the engine as a lazy quantifier.
      case U'?': case U'*': case U'+': case U'{': case U'}': case U')': case U']':
        throw NotARegex{};
      default:
        out_ += CodePoint(c);
    }
  }

  void Quantifier() {
    const char32_t c = Peek();
    if (c == U'?' || c == U'*' || c == U'+') {
      ++i_;
      out_ += char(c);
      return;
    }
    if (c != U'{') return;
    ++i_;
    const std::string min = Digits();
    if (min.empty()) throw NotARegex{};
    std::string text = "{" + min;
    if (Peek() == U',') {
      ++i_;
      const std::string max = Digits();
      // Digits allows at most nine digits, so stoull cannot overflow. {3,2} is refused, while {3,}
      // has an empty max and stays open-ended.
      if (!max.empty() && std::stoull(max) < std::stoull(min)) throw NotARegex{};
      text += "," + max;
    }
    Expect(U'}');
    out_ += text + "}";
  }

  std::string Digits() {
    std::string digits;
    while (Peek() >= U'0' && Peek() <= U'9') digits += char(Take());
    if (digits.size() > 9) throw NotARegex{};  // more than the engine can count
    return digits;
  }

  // After a "\": the character a single-character escape stands for, or none
  // (the position unchanged) when a class escape follows.
  std::optional<char32_t> SingleCharEscape() {
    const char32_t c = Peek();
    switch (c) {
      case U'n': ++i_; return U'\n';
      case U'r': ++i_; return U'\r';
      case U't': ++i_; return U'\t';
      case U'\\': case U'|': case U'.': case U'?': case U'*': case U'+': case U'(': case U')':
      case U'{': case U'}': case U'-': case U'[': case U']': case U'^':
        ++i_;
        return c;
      default:
        return std::nullopt;
    }
  }

  // After a "\": a multi-character escape or \p{...} / \P{...}.
  PVDvCodePointSet ClassEscape() {
    const char32_t c = Take();
    if (c == U'p' || c == U'P') {
      const PVDvCodePointSet set = Property();
      return c == U'p' ? set : set.Complement();
    }
    if (const PVDvCodePointSet* set = pvDvEscapeClass(c)) return *set;
    throw NotARegex{};
  }

  PVDvCodePointSet Property() {
    Expect(U'{');
    std::u16string name;
    for (char32_t c; (c = Take()) != U'}';) {
      // Refusing non-ASCII here also keeps the cast to char16_t lossless.
      if (c > 0x7F) throw NotARegex{};
      name += char16_t(c);
    }
    // "IsBasicLatin" is looked up as the block "BasicLatin"; a bare "Is" has no block name behind
    // it and goes to the categories.
    const PVDvCodePointSet* set = name.size() > 2 && name.starts_with(u"Is")
                                      ? pvDvBlockClass(std::u16string_view(name).substr(2))
                                      : pvDvCategoryClass(name);
    if (!set) throw NotARegex{};
    return *set;
  }

  // After "[": a group, an optional subtraction, and the closing "]".
  PVDvCodePointSet CharGroupThenClose() {
    const bool negative = Peek() == U'^';
    if (negative) ++i_;
    PVDvCodePointSet set = PositiveGroup();
    // The complement comes before the subtraction: [^a-[b]] is everything but "a", and then "b" is
    // taken away.
    if (negative) set = set.Complement();
    if (Peek() == U'-' && Peek(1) == U'[') {
      i_ += 2;
      const Nested nested(depth_);
      // The recursive call consumes the inner "]", which leaves the outer one for Expect below.
      set = set.Minus(CharGroupThenClose());
    }
    Expect(U']');
    return set;
  }

  PVDvCodePointSet PositiveGroup() {
    PVDvCodePointSet set;
    const std::size_t start = i_;
    while (Peek() != U']') {
      const char32_t c = Take();
      if (c == U'[') throw NotARegex{};
      if (c == U'-') {
        if (Peek() == U'[' && i_ - 1 > start) {  // a subtraction follows
          // Steps back onto the "-" so that CharGroupThenClose sees "-[" and reads the
          // subtraction.
          --i_;
          break;
        }
        // Elsewhere a plain "-" must come first or last: [-a] and [a-] are accepted, [a-c-e] is
        // refused at its second "-".
        if (i_ - 1 != start && Peek() != U']') throw NotARegex{};
        set.Add(c, c);
        continue;
      }
      char32_t first = c;
      if (c == U'\\') {
        const auto single = SingleCharEscape();
        if (!single) {
          set.Add(ClassEscape());
          // A class escape cannot begin a range, so the "-" in [\d-a] meets the test above and is
          // refused.
          continue;
        }
        first = *single;
      }
      if (Peek() == U'-' && Peek(1) != U']' && Peek(1) != U'[') {
        ++i_;
        const char32_t last = RangeEnd();
        if (last < first) throw NotARegex{};
        set.Add(first, last);
      } else {
        set.Add(first, first);
      }
    }
    if (i_ == start) throw NotARegex{};  // an empty group
    return set;
  }

  // A range may end in a single-character escape, as in [+-\-], but not in a class escape or a
  // bare "-" or bracket.
  char32_t RangeEnd() {
    const char32_t c = Take();
    if (c == U'[' || c == U']' || c == U'-') throw NotARegex{};
    if (c != U'\\') return c;
    if (const auto single = SingleCharEscape()) return *single;
    throw NotARegex{};
  }

  std::u32string p_;
  std::size_t i_ = 0;
  int depth_ = 0;
  std::string out_;
};

}  // namespace

std::optional<std::string> pvDvTranslateSchemaRegex(std::u16string_view pattern) {
  try {
    // Decoding happens inside the try as well, so half a surrogate pair also gives an empty
    // result.
    return Translator(DecodeUtf16(pattern)).Run();
  } catch (const NotARegex&) {
    return std::nullopt;
  }
}
