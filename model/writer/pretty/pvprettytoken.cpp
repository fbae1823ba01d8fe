/*
 * Cuts a markup text into tokens, each a piece of markup plus the character data after it. ReadAt
 * works in steps that share one position: KindAt looks at what follows the "<", ReadName moves
 * past the name, and MarkupEnd picks the scan for the closing delimiter by the kind and name just
 * found. FindMarkupStart or, for a listed preserved element, FindElementEnd then sets where the
 * character data ends. Names, bodies and texts are views into the text read.
 */
#include "model/writer/pretty/pvprettytoken.h"

#include "model/writer/pretty/pvprettytext.h"

std::u16string_view PVPrettyToken::ElementName() const {
  std::u16string_view element(name);
  if (!element.empty() && element.back() == u'/') element.remove_suffix(1);
  return element;
}

// Goes from one "=" to the next and reads the attribute name backwards from it, skipping white
// space around the "=". The first xml:space found decides.
bool PVPrettyToken::PreservesSpace() const {
  if (kind != kStartTag) return false;
  const std::u16string_view attrs(body);
  for (std::size_t at = attrs.find(u'='); at != std::u16string_view::npos; at = attrs.find(u'=', at + 1)) {
    std::size_t nameEnd = at;
    while (nameEnd > 0 && pvPrettyIsSpace(attrs[nameEnd - 1])) --nameEnd;
    std::size_t nameBegin = nameEnd;
    // A quote ends the name as well, so in a="b"xml:space="preserve" the name read is xml:space
    // without the value before it.
    while (nameBegin > 0 && !pvPrettyIsSpace(attrs[nameBegin - 1]) && !pvPrettyIsQuote(attrs[nameBegin - 1]))
      --nameBegin;
    if (!pvPrettySameNameNoCase(attrs.substr(nameBegin, nameEnd - nameBegin), u"xml:space")) continue;
    std::size_t value = at + 1;
    while (value < attrs.size() && pvPrettyIsSpace(attrs[value])) ++value;
    if (value >= attrs.size()) return false;
    const char16_t quote = pvPrettyIsQuote(attrs[value]) ? attrs[value] : 0;
    if (quote) ++value;
    std::size_t valueEnd = value;
    while (valueEnd < attrs.size() && (quote ? attrs[valueEnd] != quote : !pvPrettyIsSpace(attrs[valueEnd])))
      ++valueEnd;
    return pvPrettySameNameNoCase(attrs.substr(value, valueEnd - value), u"preserve");
  }
  return false;
}

// An empty closing string would be found at once and end a processing instruction right after its
// "<?", so the XML form is used then. The text and the rules must outlive the reader.
PVPrettyTokenReader::PVPrettyTokenReader(std::u16string_view text, const PVPrettyElementRules& rules,
                                         std::u16string_view piClose)
    : text_(text), rules_(rules), piClose_(piClose.empty() ? std::u16string_view(u"?>") : piClose) {}

std::size_t PVPrettyTokenReader::FindMarkupStart(std::size_t from) const {
  for (std::size_t at = text_.find(u'<', from); at != std::u16string_view::npos; at = text_.find(u'<', at + 1)) {
    if (pvPrettyIsMarkupStart(text_, at)) return at;
  }
  return text_.size();
}

PVPrettyToken::Kind PVPrettyTokenReader::KindAt(std::size_t& at) const {
  if (at < text_.size() && text_[at] == u'/') {
    ++at;
    return PVPrettyToken::kEndTag;
  }
  if (pvPrettyStartsWith(text_, at, u"!--") || pvPrettyStartsWith(text_, at, u"![")) return PVPrettyToken::kOtherMarkup;
  if (at < text_.size() && (text_[at] == u'%' || text_[at] == u'?')) return PVPrettyToken::kOtherMarkup;
  if (at < text_.size() && pvPrettyIsNameStart(text_[at])) return PVPrettyToken::kStartTag;
  return PVPrettyToken::kDeclaration;
}

std::size_t PVPrettyTokenReader::ReadName(std::size_t at, PVPrettyToken& token) const {
  if (token.kind == PVPrettyToken::kOtherMarkup) {
    for (std::u16string_view name : {u"!--", u"![", u"%", u"?"}) {
      if (!pvPrettyStartsWith(text_, at, name)) continue;
      token.name = name;
      return at + name.size();
    }
  }
  while (at < text_.size() && pvPrettyIsBlank(text_[at])) ++at;
  const std::size_t begin = at;
  int brackets = 0;
  for (; at < text_.size(); ++at) {
    const char16_t c = text_[at];
    // A "<" ends the name even inside brackets, while a ">" there belongs to it.
    if (pvPrettyIsBlank(c) || c == u'<' || (c == u'>' && brackets == 0)) break;
    if (c == u'[') ++brackets;
    else if (c == u']' && brackets > 0) --brackets;
  }
  token.name = text_.substr(begin, at - begin);
  return at;
}

std::size_t PVPrettyTokenReader::DelimitedEnd(std::size_t at, std::u16string_view close, bool& closed) const {
  const std::size_t found = text_.find(close, at);
  closed = found != std::u16string_view::npos;
  return closed ? found + close.size() : text_.size();
}

std::size_t PVPrettyTokenReader::MarkedSectionEnd(std::size_t at, bool& closed) const {
  // A CDATA section's content is opaque: its first "]]>" ends it. Other
  // marked sections may nest.
  std::size_t keyword = at;
  while (keyword < text_.size() && pvPrettyIsBlank(text_[keyword])) ++keyword;
  if (pvPrettyStartsWith(text_, keyword, u"CDATA[")) return DelimitedEnd(keyword, u"]]>", closed);
  // The "[" of the opening is already read, so the depth starts at one. In "<![INCLUDE[x]]>" the
  // second "[" makes it two, the closing brackets bring it to zero, and the ">" right after them
  // ends the section.
  int depth = 1;
  for (std::size_t i = at; i < text_.size(); ++i) {
    if (text_[i] == u'[') ++depth;
    else if (text_[i] == u']') --depth;
    else if (text_[i] == u'>' && depth <= 0 && i >= 2 && text_[i - 1] == u']') {
      closed = true;
      return i + 1;
    }
  }
  closed = false;
  return text_.size();
}

std::size_t PVPrettyTokenReader::TagEnd(std::size_t at, bool declaration, bool& closed) const {
  // In a tag a quote opens a value after "="; in a declaration every quote
  // opens a literal.
  char16_t quote = 0;
  char16_t last = 0;  // the last character outside quotes that is not white space
  int brackets = 0;
  for (; at < text_.size(); ++at) {
    const char16_t c = text_[at];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    // In <p it's> the last character is "t", so the apostrophe opens nothing; in a="x>y" the quote
    // follows "=" and hides the ">".
    if (pvPrettyIsQuote(c) && (last == u'=' || declaration || brackets > 0)) {
      quote = c;
      continue;
    }
    // Markup inside brackets, such as the declarations in a DOCTYPE's internal subset, does not
    // end the token. Outside them a "<" stops it unclosed, and the position stays on that "<" so
    // that it can start the next token.
    if (c == u'[') ++brackets;
    else if (c == u']' && brackets > 0) --brackets;
    else if (brackets == 0 && (c == u'>' || c == u'<')) {
      closed = c == u'>';
      return closed ? at + 1 : at;
    }
    if (!pvPrettyIsSpace(c)) last = c;
  }
  closed = false;
  return at;
}

std::size_t PVPrettyTokenReader::MarkupEnd(std::size_t at, const PVPrettyToken& token, bool& closed) const {
  if (token.kind == PVPrettyToken::kOtherMarkup) {
    if (token.name == u"!--") return DelimitedEnd(at, u"-->", closed);
    if (token.name == u"![") return MarkedSectionEnd(at, closed);
    if (token.name == u"%") return DelimitedEnd(at, u"%>", closed);
    return DelimitedEnd(at, piClose_, closed);
  }
  return TagEnd(at, token.kind == PVPrettyToken::kDeclaration, closed);
}

PVPrettyToken PVPrettyTokenReader::ReadAt(std::size_t at, bool withText) const {
  PVPrettyToken token;
  token.begin = at;
  std::size_t pos = at + 1;
  token.kind = KindAt(pos);
  pos = ReadName(pos, token);
  token.markupEnd = MarkupEnd(pos, token, token.closed);
  // Just the final ">" is cut: the comment "<!--a-->" has the body "a--", and name, body and ">"
  // together give it back.
  std::size_t bodyEnd = token.markupEnd - (token.closed ? 1 : 0);
  if (bodyEnd < pos) bodyEnd = pos;
  while (bodyEnd > pos && pvPrettyIsBlank(text_[bodyEnd - 1])) --bodyEnd;
  token.body = text_.substr(pos, bodyEnd - pos);
  token.emptyElement = token.kind == PVPrettyToken::kStartTag &&
                       ((!token.body.empty() && token.body.back() == u'/') ||
                        (token.body.empty() && !token.name.empty() && token.name.back() == u'/'));
  if (token.kind == PVPrettyToken::kStartTag || token.kind == PVPrettyToken::kEndTag) {
    const PVPrettyElementRules::Entry& listed = rules_.Find(token.ElementName());
    token.flags = listed.flags;
    token.listedPreserved = listed.preserved;
  }

  if (!withText) {
    token.end = token.markupEnd;
    return token;
  }
  // An element preserved through xml:space alone is not covered here: its content is read token by
  // token, and the emitter keeps it unformatted.
  const bool preserved =
      token.kind == PVPrettyToken::kStartTag && !token.emptyElement && token.listedPreserved;
  token.end = preserved ? FindElementEnd(token.markupEnd, token.ElementName()) : FindMarkupStart(token.markupEnd);
  token.text = text_.substr(token.markupEnd, token.end - token.markupEnd);
  token.commentFollows = pvPrettyStartsWith(text_, token.end, u"<!--") || pvPrettyStartsWith(text_, token.end, u"<%");
  return token;
}

bool PVPrettyTokenReader::NameFollows(std::size_t at, std::u16string_view name, bool startTag) const {
  if (at + name.size() > text_.size() || !rules_.SameName(text_.substr(at, name.size()), name)) return false;
  const std::size_t after = at + name.size();
  // The name has to end here, so "pre" does not match the start of "prefix".
  return after == text_.size() || pvPrettyIsBlank(text_[after]) || text_[after] == u'>' ||
         (startTag && text_[after] == u'/');
}

std::size_t PVPrettyTokenReader::FindElementEnd(std::size_t from, std::u16string_view name) const {
  int depth = 0;
  bool closed = false;
  // The search resumes at the position itself, so each branch below has to move it on, or the loop
  // would stay on the same "<".
  for (std::size_t at = text_.find(u'<', from); at != std::u16string_view::npos; at = text_.find(u'<', at)) {
    if (pvPrettyStartsWith(text_, at, u"<!--")) {
      at = DelimitedEnd(at + 4, u"-->", closed);
    } else if (pvPrettyStartsWith(text_, at, u"<![CDATA[")) {
      at = DelimitedEnd(at + 9, u"]]>", closed);
    } else if (pvPrettyStartsWith(text_, at, u"<?")) {
      at = DelimitedEnd(at + 2, piClose_, closed);
    } else if (pvPrettyStartsWith(text_, at, u"</") && NameFollows(at + 2, name, false)) {
      if (depth == 0) return at;
      --depth;
      at += 2;
    } else if (NameFollows(at + 1, name, true)) {
      const std::size_t end = TagEnd(at + 1 + name.size(), false, closed);
      // A nested start tag closed by "/>" has no end tag to wait for and adds no depth. In
      // "a<pre>b</pre>c</pre>" the inner pair takes the depth to one and back, and the last end
      // tag is the one returned.
      if (!(closed && end >= 2 && text_[end - 2] == u'/')) ++depth;
      at = end;
    } else {
      ++at;
    }
  }
  return text_.size();
}
