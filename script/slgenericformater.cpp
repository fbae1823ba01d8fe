/*
 * Turns script text into runs of characters that share a colour class, steered by delimiters,
 * character sets and a word table held as properties. Colorize walks the text and offers a
 * position to LanguageTokenHook first when that is switched on, then to NextToken, which hands
 * numbers and words to the overridable ScanNumber and ClassifyWord. ParseMemberExpression runs the
 * same walk to learn whether a position lies in a comment. Properties are read during a call, so
 * set them before colouring.
 */
#include "script/slgenericformater.h"

#include "script/slcharclass.h"
#include "script/slmemberexpression.h"

#include <algorithm>

namespace {

// Words of 512 characters or more are never looked up.
constexpr std::size_t kMaxClassedWord = 511;

std::u16string_view genericText(PVInt32 code) {
  switch (code) {
    case 8: return u", ";
    case 9: return u"(";
    case 10: return u")";
    case 19: return u"_";
    default: return {};
  }
}

void fill(std::span<PVUInt16> classes, std::size_t start, std::size_t end, PVUInt16 value) {
  std::fill(classes.begin() + std::ptrdiff_t(start), classes.begin() + std::ptrdiff_t(end), value);
}

}  // namespace

// A "%" without an "s" after it is copied, so "%%s" gives "%" and then an insert. Inserted text is
// not scanned again, and surplus arguments are dropped.
std::u16string slFillFormat(std::u16string_view format, std::initializer_list<std::u16string_view> args) {
  std::u16string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's') {
      if (next != args.end()) out += *next++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

void CSLGenericFormater::AddWords(std::u16string_view words, PVUInt16 wordClass) {
  while (!words.empty()) {
    const std::size_t blank = words.find(u' ');
    if (blank != 0) AddWord(words.substr(0, blank), wordClass);
    // Has to leave before the next line: npos + 1 wraps to 0, so nothing would be removed and the
    // last word would be added without end.
    if (blank == std::u16string_view::npos) break;
    words.remove_prefix(blank + 1);
  }
}

void CSLGenericFormater::AddFunction(std::u16string_view name, std::u16string_view signature) {
  functionNames_.emplace_back(name);
  functionSignatures_.Add(name, std::u16string(signature));
}

bool CSLGenericFormater::IsWordStart(PVWChar c) const {
  return slIsLetter(c) || (c && identifierChars_.find(c) != std::u16string::npos);
}

// Digits and "_" continue a word, but to start one a character must be a letter or in the
// identifier set.
bool CSLGenericFormater::IsWordChar(PVWChar c) const {
  return IsWordStart(c) || slIsDigit(c) || c == u'_';
}

std::size_t CSLGenericFormater::WordEnd(std::u16string_view text, std::size_t position) const {
  while (position < text.size() && IsWordChar(text[position])) ++position;
  return position;
}

std::size_t CSLGenericFormater::StringEnd(std::u16string_view text, std::size_t position) const {
  const PVWChar quote = text[position];
  std::size_t i = position + 1;
  while (i < text.size() && text[i] != u'\r') {
    // The escape character takes the character after it into the string,
    // so that an escaped escape character does not hide the closing quote.
    if (escapeChar_ && text[i] == escapeChar_ && i + 1 < text.size() && text[i + 1] != u'\r') {
      i += 2;
      continue;
    }
    // The index moves past the character before the test, so the closing quote belongs to the
    // string. In "a\"b" the escape at 2 skips the quote at 3, the quote at 5 closes, and the
    // result is 6.
    if (text[i++] == quote) break;
  }
  return std::min(i, text.size());
}

bool CSLGenericFormater::OpensAt(std::u16string_view text, std::size_t position,
                                 std::u16string_view opener) const {
  // Every text starts with an empty string, so without this test an unset delimiter would match
  // everywhere.
  if (opener.empty()) return false;
  const std::u16string_view rest = text.substr(position);
  return caseSensitive_ ? rest.starts_with(opener) : slStartsWithNoCase(rest, opener);
}

// The carriage return stays outside the comment, so that Colorize meets it and notes the new line.
std::size_t CSLGenericFormater::LineCommentEnd(std::u16string_view text, std::size_t position) const {
  const std::size_t cr = text.find(u'\r', position);
  return cr == std::u16string_view::npos ? text.size() : cr;
}

PVUInt16 CSLGenericFormater::ClassifyWord(std::u16string_view word, PVInt32&) { return GetWordClass(word); }

int CSLGenericFormater::LanguageTokenHook(std::u16string_view, std::span<PVUInt16>, bool, std::size_t&,
                                          std::size_t&, PVUInt16&, PVInt32&) {
  return 0;
}

// Takes digits with at most one minus sign, one exponent letter and one dot, plus a further dot
// once an exponent was seen. "1.5E-3;" ends at 6, and "1.2.3" ends at its second dot, at 3.
PVUInt16 CSLGenericFormater::ScanNumber(std::u16string_view text, std::size_t& tokenStart,
                                        std::size_t& position) {
  std::size_t i = tokenStart;
  if (i < text.size() && !slIsDigit(text[i]) && IsNumberPrefix(text[i])) ++i;
  bool dot = false, minus = false, exponent = false, dotAfterExponent = false;
  for (; i < text.size(); ++i) {
    const PVWChar c = text[i];
    if (slIsDigit(c)) continue;
    if (c == u'.' && !dot) {
      dot = true;
    } else if (c == u'.' && exponent && !dotAfterExponent) {
      dotAfterExponent = true;
    } else if (c == u'-' && !minus) {
      minus = true;
    } else if ((c == u'E' || c == u'e') && !exponent) {
      exponent = true;
    } else {
      break;
    }
  }
  position = i;
  return kSLNumber;
}

// Comments are tried first, or an opener such as "//" would be split into operators. The position
// must not hold a carriage return: the returned end then lies beyond it, which keeps Colorize
// moving.
std::size_t CSLGenericFormater::NextToken(std::u16string_view text, std::size_t position,
                                          PVUInt16& tokenClass, PVInt32& state) {
  const PVWChar c = text[position];
  for (const std::u16string* opener : {&lineComment_, &lineComment2_}) {
    if (!OpensAt(text, position, *opener)) continue;
    const std::size_t after = position + opener->size();
    // "REMARK" is a word, "REM x" a comment.
    if (slIsLetter((*opener)[0]) && after < text.size() && slIsAlnum(text[after])) continue;
    tokenClass = kSLComment;
    return LineCommentEnd(text, position);
  }
  if (OpensAt(text, position, blockCommentStart_)) {
    tokenClass = kSLComment;
    const std::size_t inside = position + blockCommentStart_.size();
    const std::size_t close = blockCommentEnd_.empty() ? std::u16string_view::npos
                                                       : text.find(blockCommentEnd_, inside);
    if (close != std::u16string_view::npos) return close + blockCommentEnd_.size();
    return std::max(inside, text.size() - std::min(text.size(), blockCommentEnd_.size()));
  }
  if (IsQuoteChar(c)) {
    tokenClass = kSLString;
    return StringEnd(text, position);
  }
  if (slIsDigit(c) || IsNumberPrefix(c)) {
    std::size_t start = position, end = position;
    tokenClass = ScanNumber(text, start, end);
    // Guarantees progress even if an overridden ScanNumber consumes nothing.
    return std::max(end, position + 1);
  }
  if (IsWordStart(c)) {
    const std::size_t end = WordEnd(text, position);
    if (end - position > kMaxClassedWord) {
      tokenClass = kSLPlain;
    } else {
      const std::u16string_view word = text.substr(position, end - position);
      // Without case sensitivity the word arrives upper-cased, so an override compares against
      // upper-case names. It is a temporary, and the view must not be kept after the call.
      tokenClass = ClassifyWord(caseSensitive_ ? std::u16string(word) : slUpper(word), state);
    }
    return end;
  }
  tokenClass = IsOperatorChar(c) ? kSLOperator : kSLPlain;
  return position + 1;
}

// White space between tokens keeps the value the caller put into classes, so the span should be
// initialised; white space inside strings and comments is filled with the token's class.
int CSLGenericFormater::Colorize(std::u16string_view text, std::span<PVUInt16> classes) {
  PVInt32 state = 0;
  std::size_t noStart = 0, noPosition = 0;
  PVUInt16 noClass = 0;
  LanguageTokenHook({}, {}, true, noStart, noPosition, noClass, state);
  const std::size_t count = std::min(text.size(), classes.size());
  text = text.substr(0, count);
  bool lineStart = true;
  for (std::size_t position = 0; position < count;) {
    const PVWChar c = text[position];
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
      // Leading blanks leave the flag set, so an indented first token still counts as a line
      // start. A return inside a block comment does not set it, since the token is skipped whole.
      if (c == u'\r') lineStart = true;
      ++position;
      continue;
    }
    PVUInt16 tokenClass = kSLPlain;
    std::size_t start = position, end = position;
    // A hook's token is used only if it is not empty and ends within the text; otherwise start is
    // reset and the general rules decide. A hook that moves start must still end beyond the
    // current position, where the walk resumes.
    if (!tokenHook_ || !LanguageTokenHook(text, classes, lineStart, start, end, tokenClass, state) ||
        end <= start || end > count) {
      start = position;
      end = NextToken(text, position, tokenClass, state);
    }
    fill(classes, start, end, tokenClass);
    position = end;
    lineStart = false;
  }
  return LanguageTokenHook({}, {}, false, noStart, noPosition, noClass, state);
}

int CSLGenericFormater::ColorizeWords(std::u16string_view text, std::span<PVUInt16> classes) {
  const std::size_t count = std::min(text.size(), classes.size());
  for (std::size_t position = 0; position < count;) {
    if (classes[position] != kSLPlain || !IsWordStart(text[position])) {
      ++position;
      continue;
    }
    // WordEnd sees the whole text, which may be longer than classes; the clamp keeps the fill
    // inside the span.
    const std::size_t end = std::min(WordEnd(text, position), count);
    if (end - position <= kMaxClassedWord)
      if (const PVUInt16 wordClass = GetWordClass(text.substr(position, end - position)))
        fill(classes, position, end, wordClass);
    position = end;
  }
  return int(count);
}

void CSLGenericFormater::FindBlockComments(std::u16string_view text, std::vector<SLBlockCommentRange>& ranges) {
  // An empty closer would match at each position and advance by 0, so the loop would not end.
  if (blockCommentStart_.empty() || blockCommentEnd_.empty()) return;
  auto add = [&](std::size_t position, const std::u16string& delimiter, bool isStart) {
    ranges.push_back({PVInt32(position), PVInt32(delimiter.size()), isStart ? 1 : 0, 0});
  };
  for (std::size_t i = 0; i < text.size();) {
    const std::u16string_view rest = text.substr(i);
    if ((!lineComment_.empty() && rest.starts_with(lineComment_)) ||
        (!lineComment2_.empty() && rest.starts_with(lineComment2_))) {
      i = std::min(LineCommentEnd(text, i) + 1, text.size());
    } else if (rest.starts_with(blockCommentStart_)) {
      add(i, blockCommentStart_, true);
      // Inside the comment only its end counts: "//" or a quote there is comment text.
      const std::size_t close = text.find(blockCommentEnd_, i + blockCommentStart_.size());
      if (close == std::u16string_view::npos) return;
      add(close, blockCommentEnd_, false);
      i = close + blockCommentEnd_.size();
    } else if (rest.starts_with(blockCommentEnd_)) {
      add(i, blockCommentEnd_, false);
      i += blockCommentEnd_.size();
    } else if (IsQuoteChar(text[i])) {
      i = StringEnd(text, i);
    } else {
      ++i;
    }
  }
}

PVUInt16 CSLGenericFormater::GetWordClass(std::u16string_view word) const {
  const PVUInt16* found = wordClasses_.Find(word, caseSensitive_);
  return found ? *found : PVUInt16(kSLPlain);
}

std::u16string CSLGenericFormater::FormatProcDeclaration(std::u16string_view name, std::u16string_view parameters,
                                                         SLVarType returnType) const {
  // GetTypeName gives an empty text unless overridden, so "function %s(%s) %s" with f and a
  // becomes "function f(a) ", trailing blank included.
  if (slReturnsValue(returnType)) return slFillFormat(funcDeclaration_, {name, parameters, GetTypeName(returnType)});
  return slFillFormat(subDeclaration_, {name, parameters});
}

std::u16string CSLGenericFormater::FormatEventDeclaration(std::u16string_view object, std::u16string_view event,
                                                          std::u16string_view parameters,
                                                          SLVarType returnType) const {
  // The type comes last, so a format with only three inserts simply leaves it out.
  if (slReturnsValue(returnType))
    return slFillFormat(eventFuncDeclaration_, {object, event, parameters, GetTypeName(returnType)});
  return slFillFormat(eventSubDeclaration_, {object, event, parameters});
}

std::u16string CSLGenericFormater::FormatEndStatement(std::u16string_view, std::u16string_view,
                                                      SLVarType returnType) const {
  // Uses the same test as the declarations, so that the end line matches the header chosen for the
  // type.
  return slReturnsValue(returnType) ? funcEnd_ : subEnd_;
}

std::u16string CSLGenericFormater::FormatParameter(std::u16string_view name, SLVarType, bool, bool, bool) const {
  return std::u16string(name);
}

bool CSLGenericFormater::ParseMemberExpression(std::u16string_view text, std::size_t position,
                                               SLMemberExpression& result) {
  result = {};
  position = std::min(position, text.size());
  std::vector<PVUInt16> classes(text.size(), kSLPlain);
  Colorize(text, classes);
  // The character before the position decides: in "a // b" position 6 is inside the comment,
  // position 2 is not. The result has already been reset, so a caller sees no old values.
  if (position > 0 && classes[position - 1] == kSLComment) return false;
  const auto isWordChar = [this](PVWChar c) { return IsWordChar(c); };
  const SLWordSpan member = slWordAround(text, position, isWordChar);
  slTakeMember(text, member, result);
  if (member.start > 0 && text[member.start - 1] == u'.') {
    const std::size_t objectEnd = member.start - 1;
    // Dots are accepted, so the object is the whole chain: with the member at 8 in
    // "obj.sub.member" it spans 0 to 7.
    const std::size_t objectStart =
        slSkipBackward(text, objectEnd, [](PVWChar c) { return slIsAlnum(c) || c == u'_' || c == u'.'; });
    slTakeObject(text, {objectStart, objectEnd}, result);
  }
  // An object alone is enough, as when the text stops right after a dot.
  return !result.member.empty() || !result.object.empty();
}

std::u16string CSLGenericFormater::GetFunctionSignature(std::u16string_view name) const {
  const std::u16string* found = functionSignatures_.Find(name, caseSensitive_);
  return found ? *found : std::u16string();
}

SLTextProvider CSLGenericFormater::GetTextProvider() const { return &genericText; }
