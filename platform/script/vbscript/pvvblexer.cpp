/*
 * Turns script text into a flat list of tokens. Tokens() calls Next repeatedly; Next skips blanks
 * and continuations, stamps the token's place, picks a reader by the first character or two and
 * gets true back, or false once Fail has stored the error. All readers share pos_: each finds it
 * on the token's first character and on success leaves it just past the last. line_ and lineStart_
 * must move with every line break passed, since columns are counted from them. The one fact
 * carried from token to token is lastWasName_, which decides what a point before a digit means.
 */
#include "platform/script/vbscript/pvvblexer.h"

#include "platform/script/vbscript/pvvberrors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// One row of the table that pvVbKeyword searches by halves. lower must be lower-case ASCII and the
// rows must stay in order, or the search misses words.
struct KeywordName {
  std::string_view lower;
  PVVbKeyword keyword;
  // False for words that can also be names, such as step or default; the lookup hands this on to
  // the token.
  bool reserved;
};

// Sorted by name.
constexpr std::array kKeywords = {
    KeywordName{"and", PVVbKeyword::kAnd, true},         KeywordName{"byref", PVVbKeyword::kByRef, true},
    KeywordName{"byval", PVVbKeyword::kByVal, true},     KeywordName{"call", PVVbKeyword::kCall, true},
    KeywordName{"case", PVVbKeyword::kCase, true},       KeywordName{"class", PVVbKeyword::kClass, true},
    KeywordName{"const", PVVbKeyword::kConst, true},     KeywordName{"default", PVVbKeyword::kDefault, false},
    KeywordName{"dim", PVVbKeyword::kDim, true},         KeywordName{"do", PVVbKeyword::kDo, true},
    KeywordName{"each", PVVbKeyword::kEach, true},       KeywordName{"else", PVVbKeyword::kElse, true},
    KeywordName{"elseif", PVVbKeyword::kElseIf, true},   KeywordName{"empty", PVVbKeyword::kEmpty, true},
    KeywordName{"end", PVVbKeyword::kEnd, true},         KeywordName{"eqv", PVVbKeyword::kEqv, true},
    KeywordName{"erase", PVVbKeyword::kErase, true},     KeywordName{"error", PVVbKeyword::kError, false},
    KeywordName{"exit", PVVbKeyword::kExit, true},       KeywordName{"explicit", PVVbKeyword::kExplicit, false},
    KeywordName{"false", PVVbKeyword::kFalse, true},     KeywordName{"for", PVVbKeyword::kFor, true},
    KeywordName{"function", PVVbKeyword::kFunction, true}, KeywordName{"get", PVVbKeyword::kGet, false},
    KeywordName{"goto", PVVbKeyword::kGoto, true},       KeywordName{"if", PVVbKeyword::kIf, true},
    KeywordName{"imp", PVVbKeyword::kImp, true},         KeywordName{"in", PVVbKeyword::kIn, true},
    KeywordName{"is", PVVbKeyword::kIs, true},           KeywordName{"let", PVVbKeyword::kLet, false},
    KeywordName{"loop", PVVbKeyword::kLoop, true},       KeywordName{"me", PVVbKeyword::kMe, true},
    KeywordName{"mod", PVVbKeyword::kMod, true},         KeywordName{"new", PVVbKeyword::kNew, true},
    KeywordName{"next", PVVbKeyword::kNext, true},       KeywordName{"not", PVVbKeyword::kNot, true},
    KeywordName{"nothing", PVVbKeyword::kNothing, true}, KeywordName{"null", PVVbKeyword::kNull, true},
    KeywordName{"on", PVVbKeyword::kOn, true},           KeywordName{"option", PVVbKeyword::kOption, true},
    KeywordName{"or", PVVbKeyword::kOr, true},           KeywordName{"preserve", PVVbKeyword::kPreserve, false},
    KeywordName{"private", PVVbKeyword::kPrivate, true}, KeywordName{"property", PVVbKeyword::kProperty, false},
    KeywordName{"public", PVVbKeyword::kPublic, true},   KeywordName{"redim", PVVbKeyword::kRedim, true},
    KeywordName{"resume", PVVbKeyword::kResume, true},   KeywordName{"select", PVVbKeyword::kSelect, true},
    KeywordName{"set", PVVbKeyword::kSet, true},         KeywordName{"step", PVVbKeyword::kStep, false},
    KeywordName{"sub", PVVbKeyword::kSub, true},         KeywordName{"then", PVVbKeyword::kThen, true},
    KeywordName{"to", PVVbKeyword::kTo, true},           KeywordName{"true", PVVbKeyword::kTrue, true},
    KeywordName{"until", PVVbKeyword::kUntil, true},     KeywordName{"wend", PVVbKeyword::kWend, true},
    KeywordName{"while", PVVbKeyword::kWhile, true},     KeywordName{"with", PVVbKeyword::kWith, true},
    KeywordName{"xor", PVVbKeyword::kXor, true},
};

// Counted in UTF-16 units; for a bracketed name the brackets are not counted.
constexpr std::size_t kMaxIdentifier = 255;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v' || c == u'\u00A0'; }
bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Almost everything from 0x80 up counts as a letter, halves of surrogate pairs included, so a name
// holding such a pair stays in one piece. The separators left out here are neither blanks nor
// operators, so one that begins a token ends in kInvalidCharacter.
bool isLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x80 && !isBlank(c) && c != 0x2028 &&
                                                                   c != 0x2029 && c != 0xFEFF && c != 0x3000);
}
// Digits and "_" can continue a name but not begin one, since Next starts a word only on isLetter.
bool isNameChar(char16_t c) { return isLetter(c) || isDigit(c) || c == u'_'; }
char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Gives -1 for a character that is no digit in the radix: "F" is 15 in radix 16, while "8" in
// radix 8 gives -1, which ends the digit loop in ReadRadixNumber.
int digitValue(char16_t c, int radix) {
  int value = -1;
  if (isDigit(c)) value = c - u'0';
  else if (lowerAscii(c) >= u'a' && lowerAscii(c) <= u'f') value = lowerAscii(c) - u'a' + 10;
  return value >= 0 && value < radix ? value : -1;
}

}  // namespace

// Lowers the word and looks it up by binary search. *reserved is cleared first, so each early
// return leaves it false.
PVVbKeyword pvVbKeyword(std::u16string_view word, bool* reserved) {
  if (reserved) *reserved = false;
  // The shortest words in the table have 2 letters and the longest 8 ("function"). A longer or
  // shorter keyword added there needs these bounds changed too.
  if (word.size() > 8 || word.size() < 2) return PVVbKeyword::kNone;
  std::string lower;
  for (char16_t c : word) {
    // Without this the cast to char would drop the high byte: U+0164 would become "d", and with an
    // "o" after it would read as "do".
    if (c >= 0x80) return PVVbKeyword::kNone;
    lower += static_cast<char>(lowerAscii(c));
  }
  const auto* found = std::lower_bound(kKeywords.begin(), kKeywords.end(), lower,
                                       [](const KeywordName& k, const std::string& w) { return k.lower < w; });
  // lower_bound gives the first row not less than the word, so "foo" lands on "for"; only an equal
  // name is a hit.
  if (found == kKeywords.end() || found->lower != lower) return PVVbKeyword::kNone;
  if (reserved) *reserved = found->reserved;
  return found->keyword;
}

PVVbLexer::PVVbLexer(std::u16string_view text, bool keepComments) : text_(text), keepComments_(keepComments) {}

// The token that fails is not added, so a list without kEnd at its end means that GetError holds
// the reason.
std::vector<PVVbToken> PVVbLexer::Tokens() {
  std::vector<PVVbToken> tokens;
  PVVbToken token;
  while (Next(token)) {
    const bool end = token.kind == PVVbTokenKind::kEnd;
    tokens.push_back(std::move(token));
    if (end) break;
    // The readers set only the fields they need, so a token that was not reset would carry the
    // last one's text, keyword or spaceBefore along.
    token = PVVbToken();
  }
  return tokens;
}

// Returns false so that a reader can report and leave in one statement. The column comes from
// lineStart_, so `at` must lie on the current line.
bool PVVbLexer::Fail(long number, std::size_t at) {
  error_ = PVVbLexError{number, at, line_, static_cast<long>(at - lineStart_)};
  return false;
}

void PVVbLexer::Advance(std::size_t count) { pos_ = std::min(text_.size(), pos_ + count); }

// Leaves pos_ on the next character that matters. An "_" with anything but blanks behind it on its
// line is no continuation: pos_ stays on it and ReadOperator refuses it.
void PVVbLexer::SkipBlanks(PVVbToken& token) {
  for (;;) {
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
      ++pos_;
      token.spaceBefore = true;
    }
    // "_" and blanks up to the line's end join the next line to this one.
    if (pos_ >= text_.size() || text_[pos_] != u'_') return;
    std::size_t after = pos_ + 1;
    while (after < text_.size() && isBlank(text_[after])) ++after;
    if (after < text_.size() && !isLineBreak(text_[after])) return;
    // CR LF counts as one break, so both units are stepped over; otherwise the LF would come out
    // as a kNewLine and end the joined statement.
    if (after < text_.size()) after += text_[after] == u'\r' && after + 1 < text_.size() && text_[after + 1] == u'\n' ? 2 : 1;
    pos_ = after;
    // No kNewLine token is made for a joined line, so the break has to be counted here for later
    // positions to be right.
    ++line_;
    lineStart_ = pos_;
    token.spaceBefore = true;
  }
}

// Reads one token into a fresh PVVbToken. The order of the tests matters: comments and words go
// first, and the operators take what is left.
bool PVVbLexer::Next(PVVbToken& token) {
  SkipBlanks(token);
  token.offset = pos_;
  token.line = line_;
  token.column = static_cast<long>(pos_ - lineStart_);
  bool ok = true;
  bool operand = false;
  if (pos_ >= text_.size()) {
    token.kind = PVVbTokenKind::kEnd;
  } else {
    const char16_t c = text_[pos_];
    // NUL stands for "nothing follows" and matches none of the tests on next below.
    const char16_t next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : u'\0';
    if (isLineBreak(c)) {
      token.kind = PVVbTokenKind::kNewLine;
      Advance(c == u'\r' && next == u'\n' ? 2 : 1);
      ++line_;
      lineStart_ = pos_;
    } else if (c == u':') {
      token.kind = PVVbTokenKind::kColon;
      Advance(1);
    } else if (c == u'\'') {
      ReadComment(token);
    } else if (isLetter(c)) {
      ok = ReadWord(token);
      // Rem makes ReadWord answer a comment, which is no operand. Keywords do count, as their kind
      // is kIdentifier too.
      operand = token.kind == PVVbTokenKind::kIdentifier;
    } else if (c == u'[') {
      ok = ReadBracketedName(token);
      operand = true;
    } else if (isDigit(c) || (c == u'.' && isDigit(next) && (!lastWasName_ || token.spaceBefore))) {
      // A leading point gets here unless it directly follows an operand: "(.5" holds the number
      // .5, while in "a.5" the point becomes an operator.
      ok = ReadNumber(token);
      operand = true;
    } else if (c == u'&' && (lowerAscii(next) == u'h' || lowerAscii(next) == u'o' || isDigit(next)) && ReadRadixNumber(token)) {
      operand = true;
    } else if (error_) {
      // ReadRadixNumber answers false both for a bad number and for no number. Only the first sets
      // error_; in the second case "&" falls through to ReadOperator, as in "a &host".
      ok = false;
    } else if (c == u'"') {
      ok = ReadString(token);
      operand = true;
    } else if (c == u'#') {
      ok = ReadDate(token);
      operand = true;
    } else {
      ok = ReadOperator(token);
      operand = token.IsOperator(u")");
    }
  }
  // The length in the source, with quotes, brackets and #s, so it can differ from the size of
  // text.
  token.length = pos_ - token.offset;
  lastWasName_ = operand;
  // A dropped comment is replaced by the token after it. The comment ran up to a line break or the
  // end of the text, so the nested call finds kNewLine or kEnd and goes no deeper.
  if (ok && token.kind == PVVbTokenKind::kComment && !keepComments_) {
    token = PVVbToken();
    return Next(token);
  }
  return ok;
}

bool PVVbLexer::ReadWord(PVVbToken& token) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
  token.text.assign(text_.substr(start, pos_ - start));
  if (token.text.size() > kMaxIdentifier) return Fail(pvvberr::kIdentifierTooLong, start);
  token.kind = PVVbTokenKind::kIdentifier;
  if (token.text.size() == 3 && lowerAscii(token.text[0]) == u'r' && lowerAscii(token.text[1]) == u'e' &&
      lowerAscii(token.text[2]) == u'm') {
    // Going back lets the comment's text begin with Rem, just as the other form begins with its
    // apostrophe. The word must be exactly three letters, so "Remark" stays a name.
    pos_ = start;
    ReadComment(token);
    return true;
  }
  token.keyword = pvVbKeyword(token.text, &token.reserved);
  return true;
}

// The keyword is left at kNone, so [dim] is an ordinary name.
bool PVVbLexer::ReadBracketedName(PVVbToken& token) {
  const std::size_t start = pos_;
  const std::size_t close = text_.find(u']', start + 1);
  const std::size_t lineEnd = text_.find_first_of(u"\r\n", start + 1);
  // find gives npos, the largest value, when no break follows, so the comparison also works on the
  // last line.
  if (close == std::u16string::npos || close > lineEnd) return Fail(pvvberr::kInvalidCharacter, start);
  token.kind = PVVbTokenKind::kIdentifier;
  token.text.assign(text_.substr(start + 1, close - start - 1));
  if (token.text.size() > kMaxIdentifier) return Fail(pvvberr::kIdentifierTooLong, start);
  pos_ = close + 1;
  return true;
}

// Scans the extent first and converts afterwards. 32767 gives an Integer, 40000 a Long and
// 3000000000 a kReal; a point or exponent makes a kReal even of "7.".
bool PVVbLexer::ReadNumber(PVVbToken& token) {
  const std::size_t start = pos_;
  bool whole = true;
  while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == u'.') {
    whole = false;
    ++pos_;
    while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  }
  if (pos_ < text_.size() && lowerAscii(text_[pos_]) == u'e') {
    std::size_t exponent = pos_ + 1;
    if (exponent < text_.size() && (text_[exponent] == u'+' || text_[exponent] == u'-')) ++exponent;
    // An "e" after the digits must lead to an exponent: "1e+" is an error, not the number 1 with a
    // name behind it.
    if (exponent >= text_.size() || !isDigit(text_[exponent])) return Fail(pvvberr::kInvalidNumber, start);
    whole = false;
    pos_ = exponent;
    while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  }
  std::string digits;
  for (std::size_t i = start; i < pos_; ++i) digits += static_cast<char>(text_[i]);
  token.text.assign(text_.substr(start, pos_ - start));
  const double value = std::strtod(digits.c_str(), nullptr);
  // A literal such as 1e999 becomes infinity in strtod and is refused here.
  if (!std::isfinite(value)) return Fail(pvvberr::kInvalidNumber, start);
  if (whole && value <= 2147483647.0) {
    token.kind = PVVbTokenKind::kInteger;
    token.integer = static_cast<std::int32_t>(value);
    token.numberType = value <= 32767.0 ? PVVbNumberType::kInteger : PVVbNumberType::kLong;
  } else {
    token.kind = PVVbTokenKind::kReal;
    token.real = value;
  }
  return true;
}

// &H and &O numbers (& and digits alone: octal). Up to 16 bits they are
// Integers, up to 32 bits Longs, both as two's complement; a trailing &
// makes a Long. Answers false, without an error, when what follows the &
// is no number (the & is then the operator).
bool PVVbLexer::ReadRadixNumber(PVVbToken& token) {
  const std::size_t start = pos_;
  // Next has checked that an h, an o or a digit follows the "&", so text_[i] exists. With neither
  // letter the radix stays 8: "&17" is 15.
  std::size_t i = pos_ + 1;
  int radix = 8;
  if (lowerAscii(text_[i]) == u'h') {
    radix = 16;
    ++i;
  } else if (lowerAscii(text_[i]) == u'o') {
    ++i;
  }
  const std::size_t first = i;
  std::uint64_t value = 0;
  while (i < text_.size() && digitValue(text_[i], radix) >= 0) {
    value = value * radix + digitValue(text_[i], radix);
    // Testing after each digit keeps value below 2^32 before the next multiplication, so the
    // 64-bit value cannot wrap however long the literal is.
    if (value > 0xFFFFFFFFull) return Fail(pvvberr::kInvalidNumber, start);
    ++i;
  }
  // pos_ and the token are still untouched, so Next can read the "&" again as an operator.
  if (i == first) return false;
  // Without this "&H1G" would split into the number 1 and a name G.
  if (i < text_.size() && isNameChar(text_[i])) return Fail(pvvberr::kInvalidNumber, start);
  const bool forceLong = i < text_.size() && text_[i] == u'&';
  if (forceLong) ++i;
  pos_ = i;
  token.kind = PVVbTokenKind::kInteger;
  token.text.assign(text_.substr(start, pos_ - start));
  // &HFFFF is the Integer -1, while &HFFFF& is the Long 65535; &HFFFFFFFF is the Long -1.
  if (!forceLong && value <= 0xFFFF) {
    token.numberType = PVVbNumberType::kInteger;
    token.integer = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  } else {
    token.numberType = PVVbNumberType::kLong;
    token.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  return true;
}

// Copies the characters between the quotes. pos_ moves only when the closing quote is found, and a
// line break before it is an error.
bool PVVbLexer::ReadString(PVVbToken& token) {
  const std::size_t start = pos_;
  token.kind = PVVbTokenKind::kString;
  for (std::size_t i = pos_ + 1; i < text_.size() && !isLineBreak(text_[i]); ++i) {
    if (text_[i] != u'"') {
      token.text += text_[i];
      continue;
    }
    // A doubled quote is one character of the text, not the end: "a""b" gives a"b.
    if (i + 1 < text_.size() && text_[i + 1] == u'"') {
      token.text += u'"';
      ++i;
      continue;
    }
    pos_ = i + 1;
    return true;
  }
  return Fail(pvvberr::kUnterminatedString, start);
}

// Only finds the closing # on the same line; whether the text between is a date is not checked
// here.
bool PVVbLexer::ReadDate(PVVbToken& token) {
  const std::size_t start = pos_;
  const std::size_t close = text_.find(u'#', start + 1);
  const std::size_t lineEnd = text_.find_first_of(u"\r\n", start + 1);
  if (close == std::u16string::npos || close > lineEnd) return Fail(pvvberr::kSyntaxError, start);
  token.kind = PVVbTokenKind::kDate;
  token.text.assign(text_.substr(start + 1, close - start - 1));
  pos_ = close + 1;
  return true;
}

// Stops in front of the line break, so that the kNewLine still ends the statement. An "_" at the
// end of a comment is part of its text and joins no line.
void PVVbLexer::ReadComment(PVVbToken& token) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !isLineBreak(text_[pos_])) ++pos_;
  token.kind = PVVbTokenKind::kComment;
  token.keyword = PVVbKeyword::kNone;
  token.text.assign(text_.substr(start, pos_ - start));
}

// Next has handled the end of the text, so rest has at least one character.
bool PVVbLexer::ReadOperator(PVVbToken& token) {
  static constexpr std::u16string_view kTwo[] = {u"<>", u"<=", u">="};
  static constexpr std::u16string_view kOne = u"+-*/\\^&=<>(),.";
  const std::u16string_view rest = std::u16string_view(text_).substr(pos_);
  // The pairs must be tried first, or "<=" would come out as "<" and "=".
  for (std::u16string_view two : kTwo) {
    if (rest.substr(0, 2) == two) {
      token.kind = PVVbTokenKind::kOperator;
      token.text.assign(two);
      Advance(2);
      return true;
    }
  }
  if (kOne.find(rest[0]) == std::u16string::npos) return Fail(pvvberr::kInvalidCharacter, pos_);
  token.kind = PVVbTokenKind::kOperator;
  token.text.assign(rest.substr(0, 1));
  Advance(1);
  return true;
}
