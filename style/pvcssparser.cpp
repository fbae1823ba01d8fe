/*
 * Splits a style sheet or a declaration list into items and hands them to a PVCssHandler. All
 * reading moves one cursor, pos_: the small readers pass over space, strings, escapes and
 * brackets, ReadUpTo collects text up to a delimiter, and the Parse functions fill items from
 * these pieces. A delimiter inside a string, escape or bracket does not end an item, because those
 * are read as whole units. The readers also set the shared flags atEnd_, error_ and brokenString_,
 * so brokenString_ is cleared before an item's text is read, and Finish runs before the item is
 * given away.
 */
#include "style/pvcssparser.h"

#include "style/pvcsschars.h"

#include <vector>

namespace {

// Only the text is folded to lower case, so word must already be in lower case.
bool startsNoCaseAscii(std::u16string_view text, std::u16string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    PVWChar c = text[i];
    if (c >= u'A' && c <= u'Z') c = PVWChar(c - u'A' + u'a');
    if (c != word[i]) return false;
  }
  return true;
}

bool isLineEnd(int c) { return c == u'\n' || c == u'\r'; }

}  // namespace

PVCssParser::PVCssParser(std::u16string_view text, PVCssHandler& handler, Mode mode, std::u16string sheetName)
    : text_(text), handler_(handler), mode_(mode), sheetName_(std::move(sheetName)) {}

void PVCssParser::Parse() {
  if (mode_ == kSheet)
    ParseSheet();
  else
    ParseDeclarationList();
  // The cursor is back at the start before the handler hears of the end.
  pos_ = 0;
  handler_.OnEndOfParse();
}

bool PVCssParser::AtSpaceUnit() const {
  const int c = Peek();
  // Peek is negative past the end, so this also ends the loop in SkipSpace after an unclosed
  // comment.
  if (c < 0) return false;
  if (isCssParserSpace(char32_t(c))) return true;
  if (c == u'/' && Peek(1) == u'*') return true;
  if (c == u'<' && Peek(1) == u'!' && Peek(2) == u'-' && Peek(3) == u'-') return true;
  return c == u'-' && Peek(1) == u'-' && Peek(2) == u'>';
}

void PVCssParser::SkipComment() {
  pos_ += 2;
  for (;;) {
    const int c = Peek();
    if (c < 0) {
      // An unclosed comment takes all the remaining input and counts as an error.
      atEnd_ = error_ = true;
      return;
    }
    if (c == u'*' && Peek(1) == u'/') {
      pos_ += 2;
      return;
    }
    ++pos_;
  }
}

std::u16string PVCssParser::SkipSpace() {
  const std::size_t start = pos_;
  while (AtSpaceUnit()) {
    const int c = Peek();
    // AtSpaceUnit has checked the whole delimiter, so its first character is enough to tell the
    // width: 4 for the opening SGML delimiter, 3 for the closing one.
    if (c == u'/')
      SkipComment();
    else if (c == u'<')
      pos_ += 4;
    else if (c == u'-')
      pos_ += 3;
    else
      ++pos_;
  }
  if (pos_ >= text_.size()) atEnd_ = true;
  return std::u16string(text_.substr(start, pos_ - start));
}

void PVCssParser::ReadEscape() {
  ++pos_;
  if (Peek() < 0) {
    atEnd_ = error_ = true;
    return;
  }
  if (!isCssHexDigit(char32_t(Peek()))) {
    ++pos_;
    return;
  }
  // At most four hexadecimal digits belong to the escape: in \00e9a the final a is left for the
  // next read.
  for (int n = 0; n < 4 && Peek() >= 0 && isCssHexDigit(char32_t(Peek())); ++n) ++pos_;
}

// A line end before the closing quote ends the string there (CSS 2.1): the
// item that holds it is not valid.
void PVCssParser::ReadString() {
  const int quote = Peek();
  ++pos_;
  for (;;) {
    const int c = Peek();
    if (c < 0) {
      atEnd_ = error_ = true;
      return;
    }
    if (c == quote) {
      ++pos_;
      return;
    }
    // The line end is not consumed; the caller goes on reading from it.
    if (isLineEnd(c)) {
      brokenString_ = true;
      return;
    }
    // The character after a backslash is passed over with it, so an escaped quote does not close
    // the string.
    if (c == u'\\')
      ReadEscape();
    else
      ++pos_;
  }
}

// closers is a stack of the closing characters still expected, innermost last, and reading stops
// once it is empty. In {a[b]c} it grows to two entries at the square bracket and shrinks to one
// after it. A closer that does not fit the innermost bracket is passed over like any other
// character, so (a]b) ends at the round one.
void PVCssParser::ReadBracketed() {
  std::vector<PVWChar> closers;
  auto closerOf = [](int c) { return c == u'(' ? u')' : c == u'[' ? u']' : u'}'; };
  closers.push_back(closerOf(Peek()));
  ++pos_;
  while (!closers.empty()) {
    const int c = Peek();
    if (c < 0) {
      atEnd_ = error_ = true;
      return;
    }
    if (c == closers.back()) {
      closers.pop_back();
      ++pos_;
    } else if (c == u'(' || c == u'[' || c == u'{') {
      closers.push_back(closerOf(c));
      ++pos_;
    } else if (c == u'"' || c == u'\'') {
      // Strings and comments are read whole, so a bracket inside them neither opens nor closes a
      // level.
      ReadString();
    } else if (c == u'\\') {
      ReadEscape();
    } else if (c == u'/' && Peek(1) == u'*') {
      SkipComment();
    } else {
      ++pos_;
    }
  }
}

// Must not be called at the end of the text, as the last branch moves the cursor without a check.
void PVCssParser::ReadUnit() {
  const int c = Peek();
  if (c == u'\\')
    ReadEscape();
  else if (c == u'"' || c == u'\'')
    ReadString();
  else if (c == u'(' || c == u'[' || c == u'{')
    ReadBracketed();
  else
    ++pos_;
}

// Reads to the first character of stops that lies outside strings, escapes, brackets and comments,
// and leaves the cursor on it. Space inside the text stays in raw, while space at its end goes to
// spaceAfter: "1px solid ;" gives "1px solid" and " ". Leading space would land in raw, so callers
// skip it first. The result is false when the input ends before a stop.
bool PVCssParser::ReadUpTo(std::u16string_view stops, std::u16string* raw, std::u16string* spaceAfter,
                           PVUInt32* start, bool endAfterBlock) {
  const std::size_t begin = pos_;
  std::size_t rawEnd = pos_;
  bool stopped = false;
  for (;;) {
    if (AtSpaceUnit()) {
      SkipSpace();
      continue;
    }
    const int c = Peek();
    if (c < 0) {
      atEnd_ = true;
      break;
    }
    if (stops.find(PVWChar(c)) != std::u16string_view::npos) {
      stopped = true;
      break;
    }
    ReadUnit();
    rawEnd = pos_;
    // With endAfterBlock the text ends right behind its first brace block, with no stop character
    // needed. The result is then true even if the input ended inside the block.
    if (endAfterBlock && c == u'{') {
      stopped = true;
      break;
    }
  }
  *raw = std::u16string(text_.substr(begin, rawEnd - begin));
  *spaceAfter = std::u16string(text_.substr(rawEnd, pos_ - rawEnd));
  if (start) *start = PVUInt32(begin);
  return stopped;
}

// Takes blanks and comments up to and including one line end, with CR LF counted as one. It stops
// early at any other text, so the indentation of the next line is left for the next item's leading
// space.
std::u16string PVCssParser::ReadLineTail() {
  const std::size_t start = pos_;
  for (;;) {
    const int c = Peek();
    if (c == u' ' || c == u'\t' || c == u'\f') {
      ++pos_;
    } else if (c == u'/' && Peek(1) == u'*') {
      SkipComment();
    } else if (c == u'\n') {
      ++pos_;
      break;
    } else if (c == u'\r') {
      ++pos_;
      if (Peek() == u'\n') ++pos_;
      break;
    } else {
      break;
    }
  }
  if (pos_ >= text_.size()) atEnd_ = true;
  return std::u16string(text_.substr(start, pos_ - start));
}

std::u16string PVCssParser::Normalize(std::u16string_view raw) {
  PVCssHandler none;
  PVCssParser words(raw, none, kDeclarationList, std::u16string());
  std::u16string out;
  out.reserve(raw.size());
  bool spaced = false;
  for (;;) {
    if (words.AtSpaceUnit()) {
      words.SkipSpace();
      spaced = true;
      continue;
    }
    if (words.Peek() < 0) break;
    if (spaced && !out.empty()) out += u' ';
    spaced = false;
    const std::size_t from = words.pos_;
    words.ReadUnit();
    out.append(raw.substr(from, words.pos_ - from));
  }
  return out;
}

void PVCssParser::EmitTrailingText(std::u16string space) {
  auto trailing = std::make_unique<PVCssItem>(PVCssItem::kTrailingText);
  trailing->Text(1) = std::move(space);
  Finish(*trailing);
  handler_.OnTrailingText(std::move(trailing));
}

void PVCssParser::ParseSheet() {
  for (;;) {
    std::u16string before = SkipSpace();
    // The trailing item is sent even when its text is empty, so a handler can count on it before
    // OnEndOfParse.
    if (Peek() < 0) return EmitTrailingText(std::move(before));
    brokenString_ = false;
    if (Peek() == u'@')
      ParseAtRule(std::move(before));
    else
      ParseRuleSet(std::move(before));
  }
}

void PVCssParser::ParseDeclarationList() {
  for (;;) {
    std::u16string before = SkipSpace();
    if (Peek() < 0) return EmitTrailingText(std::move(before));
    ParseDeclaration(std::move(before));
  }
}

// Accepts a quoted string or url(...) with or without quotes: url( a.css ) gives "a.css". The
// separate found flag is needed because an empty URL can be a real result. Without a closing quote
// or parenthesis the rest of the body is taken.
std::u16string PVCssParser::ImportUrl(std::u16string_view body, bool* found) const {
  *found = false;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < body.size() && isCssParserSpace(body[i])) ++i;
  };
  auto quoted = [&]() -> std::u16string {
    const PVWChar quote = body[i];
    const std::size_t close = body.find(quote, i + 1);
    const std::size_t end = close == std::u16string_view::npos ? body.size() : close;
    *found = true;
    return std::u16string(body.substr(i + 1, end - i - 1));
  };
  skip();
  if (i < body.size() && (body[i] == u'"' || body[i] == u'\'')) return quoted();
  if (!startsNoCaseAscii(body.substr(i), u"url")) return {};
  i += 3;
  if (i >= body.size() || body[i] != u'(') return {};
  ++i;
  skip();
  if (i < body.size() && (body[i] == u'"' || body[i] == u'\'')) return quoted();
  const std::size_t close = body.find(u')', i);
  std::u16string_view url = body.substr(i, close == std::u16string_view::npos ? body.size() - i : close - i);
  while (!url.empty() && isCssParserSpace(url.back())) url.remove_suffix(1);
  *found = true;
  return std::u16string(url);
}

void PVCssParser::ParseAtRule(std::u16string before) {
  auto item = std::make_unique<PVCssItem>(PVCssItem::kAtRule);
  item->Text(1) = std::move(before);
  const std::size_t keywordStart = pos_;
  ++pos_;
  // ReadUnit is used so that an escape in the keyword is passed over as a whole.
  for (int c = Peek(); c == u'\\' || (c >= 0 && isCssNameChar(char32_t(c))); c = Peek()) ReadUnit();
  item->Text(2) = std::u16string(text_.substr(keywordStart, pos_ - keywordStart));
  item->Text(3) = SkipSpace();
  // A block straight after the keyword is read here; one that follows other text, as in "@media
  // print {...}", is read by ReadUpTo, which then ends behind it. A '}' that stops the text is not
  // consumed.
  if (Peek() == u'{') {
    const std::size_t bodyStart = pos_;
    ReadBracketed();
    item->Text(4) = std::u16string(text_.substr(bodyStart, pos_ - bodyStart));
  } else {
    const bool stopped = ReadUpTo(u";}", &item->Text(4), &item->Text(5), nullptr, true);
    if (stopped && Peek() == u';') {
      item->Text(6) = u";";
      ++pos_;
    } else if (!stopped) {
      error_ = true;
    }
  }
  item->Text(7) = ReadLineTail();
  Finish(*item);
  // The length test makes this a whole-word match: "@Import" passes and "@imports", with 8
  // characters, does not.
  bool isImport = item->Text(2).size() == 7 && startsNoCaseAscii(item->Text(2), u"@import");
  bool found = false;
  // The URL and the validity must be taken before OnAtRule, which receives ownership of the item.
  std::u16string url = isImport ? ImportUrl(item->Text(4), &found) : std::u16string();
  isImport = isImport && found && item->valid;
  handler_.OnAtRule(std::move(item), sheetName_);
  if (isImport) handler_.OnImport(url, sheetName_, sawRuleSet_);
}

void PVCssParser::ParseRuleSet(std::u16string before) {
  // Set before the rule is read, so even an incomplete rule set makes a later import count as
  // coming after rules.
  sawRuleSet_ = true;
  auto group = std::make_unique<PVCssItem>(PVCssItem::kSelectorGroup);
  group->Text(1) = std::move(before);
  const std::size_t groupStart = pos_;
  const bool braced = ReadUpTo(u"{", &group->Text(2), &group->Text(4), &group->start);
  group->length = PVUInt32(group->Text(2).size());
  group->Text(3) = Normalize(group->Text(2));
  const bool groupBroken = brokenString_;
  // Without a '{' the input has ended, so no selector, declaration or block end follows this
  // group.
  if (!braced) {
    error_ = true;
    Finish(*group);
    handler_.OnSelectorGroup(std::move(group));
    return;
  }
  const std::size_t afterGroup = pos_;
  ++pos_;
  group->Text(5) = ReadLineTail();
  Finish(*group);
  handler_.OnSelectorGroup(std::move(group));

  // The single selectors of the group, read again from its start.
  const std::size_t resume = pos_;
  // The handler gets the whole group first and then its parts. In "h1, h2 {" the brace is at 7:
  // the first selector stops at the comma at 2, and the second, starting at 4, stops at 7 and is
  // the last.
  pos_ = groupStart;
  while (pos_ <= afterGroup) {
    auto selector = std::make_unique<PVCssItem>(PVCssItem::kSelector);
    selector->Text(1) = SkipSpace();
    brokenString_ = false;
    ReadUpTo(u",{", &selector->Text(2), &selector->Text(4), &selector->start);
    selector->length = PVUInt32(selector->Text(2).size());
    selector->Text(3) = Normalize(selector->Text(2));
    const bool last = pos_ >= afterGroup;
    ++pos_;
    // The text after '{' already belongs to the group item, so the last selector does not take it
    // again.
    selector->Text(5) = last ? std::u16string() : ReadLineTail();
    Finish(*selector);
    handler_.OnSelector(std::move(selector));
    if (last) break;
  }
  pos_ = resume;
  // Reading the selectors moved the cursor and cleared the string flag, so both are put back as
  // they were after the group.
  brokenString_ = groupBroken;

  for (;;) {
    std::u16string space = SkipSpace();
    const int c = Peek();
    // A block cut off by the end of the input still gets its block end, with start and length left
    // at 0.
    if (c < 0) {
      error_ = true;
      auto end = std::make_unique<PVCssItem>(PVCssItem::kBlockEnd);
      end->Text(1) = std::move(space);
      Finish(*end);
      handler_.OnBlockEnd(std::move(end));
      return;
    }
    if (c == u'}') {
      auto end = std::make_unique<PVCssItem>(PVCssItem::kBlockEnd);
      end->start = PVUInt32(pos_);
      end->length = 1;
      end->Text(1) = std::move(space);
      ++pos_;
      end->Text(2) = ReadLineTail();
      Finish(*end);
      handler_.OnBlockEnd(std::move(end));
      return;
    }
    ParseDeclaration(std::move(space));
  }
}

// A name ends at ':'; one that ends at ';' or '}' instead is broken (CSS
// 2.1 drops it up to there) and is followed by an empty value, not valid.
void PVCssParser::ParseDeclaration(std::u16string before) {
  // '}' ends a declaration only inside a sheet's block; in a plain declaration list it is ordinary
  // text. Likewise, a missing end mark raises error_ only in a block, so the last inline
  // declaration needs no semicolon.
  const bool inBlock = mode_ == kSheet;
  brokenString_ = false;
  auto name = std::make_unique<PVCssItem>(PVCssItem::kPropertyName);
  name->Text(1) = std::move(before);
  const bool stopped = ReadUpTo(inBlock ? u":;}" : u":;", &name->Text(2), &name->Text(4), &name->start);
  name->length = PVUInt32(name->Text(2).size());
  name->Text(3) = Normalize(name->Text(2));
  const bool colon = stopped && Peek() == u':';
  if (!stopped && inBlock) error_ = true;
  if (colon) {
    ++pos_;
    name->Text(5) = ReadLineTail();
  }
  Finish(*name);
  // Set after Finish, so a name without a colon is invalid whatever Finish decided. The same holds
  // for its value below.
  if (!colon) name->valid = false;
  handler_.OnPropertyName(std::move(name));

  auto value = std::make_unique<PVCssItem>(PVCssItem::kPropertyValue);
  brokenString_ = false;
  bool semicolon = false;
  if (colon) {
    value->Text(1) = SkipSpace();
    const bool ended = ReadUpTo(inBlock ? u";}" : u";", &value->Text(2), &value->Text(4), &value->start);
    value->length = PVUInt32(value->Text(2).size());
    value->Text(3) = Normalize(value->Text(2));
    if (!ended && inBlock) error_ = true;
    semicolon = ended && Peek() == u';';
  } else {
    // The empty value keeps names and values in pairs for the handler, and taking the semicolon
    // here lets the next declaration start behind it. A '}' is left for ParseRuleSet.
    value->start = PVUInt32(pos_);
    semicolon = Peek() == u';';
  }
  if (semicolon) {
    ++pos_;
    value->Text(5) = ReadLineTail();
  }
  Finish(*value);
  if (!colon) value->valid = false;
  handler_.OnPropertyValue(std::move(value));
}
