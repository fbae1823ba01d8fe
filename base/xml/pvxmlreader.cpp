#include "base/xml/pvxmlreader.h"

#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltables.h"
#include "base/xml/pvxmltext.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

bool isQuote(PVWChar c) { return c == u'"' || c == u'\''; }

// Ends a tag name. A "<" is never part of one, so that an end tag written
// for the element cannot open a markup when the file is read again.
bool endsName(PVWChar c) { return pvIsSpaceChar(c) || isQuote(c) || c == u'/' || c == u'>' || c == u'<'; }

bool endsAttributeName(PVWChar c) {
  return pvIsSpaceChar(c) || isQuote(c) || c == u'/' || c == u'>' || c == u'=';
}

// Characters of a reference name: graphic and not space, up to ";" or the next "&".
bool isReferenceNameChar(PVWChar c) { return pvIsGraphicChar(c) && !pvIsSpaceChar(c) && c != u';' && c != u'&'; }

int digitValue(PVWChar c, bool hex) {
  if (pvIsDigitChar(c)) return c - u'0';
  if (!hex || !pvIsHexLetterChar(c)) return -1;
  return (c | 0x20) - u'a' + 10;
}

bool startsWithNoCase(std::u16string_view text, std::size_t at, std::u16string_view prefix) {
  return text.size() - at >= prefix.size() && pvXmlEqualNoCase(text.substr(at, prefix.size()), prefix);
}

}  // namespace

bool PVXmlReader::ReadInto(PVXmlElement& root) {
  open_.assign(1, Open{&root, 0});
  while (pos_ < text_.size()) {
    if (text_[pos_] == u'<' && pos_ + 1 < text_.size()) {
      const PVWChar next = text_[pos_ + 1];
      if (pvIsNameChar(next)) {
        if (ReadStartTag()) continue;
        while (root.FirstChild()) root.FirstChild()->Destroy();
        return false;
      }
      if (next == u'/') {
        ReadEndTag();
        continue;
      }
      if (next == u'!' || next == u'?') {
        ReadMarkup();
        continue;
      }
    }
    ReadText();
  }
  for (std::size_t i = 1; i < open_.size(); ++i) {
    Note(kXmlNoEndTag, open_[i].element->GetName(), open_[i].start);
    // End tags written at the end could change how an earlier markup reads
    // the next time; the text then ends as it was.
    if (endAsRead_) open_[i].element->SetImplicitlyClosed(true);
  }
  return true;
}

bool PVXmlReader::ReadStartTag() {
  const std::size_t start = pos_;
  std::size_t p = pos_ + 1;
  while (p < text_.size() && !endsName(text_[p])) ++p;
  auto element = std::make_unique<PVXmlElement>(text_.substr(start + 1, p - start - 1));
  bool emptyTag = true;
  bool hasContent = !pvXmlIsEmptyElementName(element->GetName());
  if (!ReadAttributes(*element, p, emptyTag, hasContent)) {
    Note(kXmlUnclosedStartTag, element->GetName(), start);
    hasContent = false;  // nothing is left to be its content
  }
  element->SetFlag(emptyTag);
  if (!pvXmlIsStructureName(element->GetName())) element->SetOrdinal(++ordinal_);
  pos_ = p;
  if (hasContent && open_.size() > kMaxDepth) {
    std::u16string limit;
    for (char digit : std::to_string(kMaxDepth)) limit += PVWChar(digit);
    Note(kXmlTooDeep, limit, start);
    return false;
  }
  PVXmlElement* linked = element.get();
  open_.back().element->AppendChild(element.release());
  if (!hasContent) return true;
  open_.push_back(Open{linked, start});
  if (linked->IsRawText()) ReadRawText(*linked);
  return true;
}

bool PVXmlReader::ReadAttributes(PVXmlElement& element, std::size_t& p, bool& emptyTag, bool& hasContent) {
  const std::size_t end = text_.size();
  while (p < end) {
    const PVWChar c = text_[p];
    if (c == u'>') {
      ++p;
      emptyTag = false;
      return true;
    }
    if (c == u'/' && p + 1 < end && text_[p + 1] == u'>') {
      p += 2;
      hasContent = false;
      return true;
    }
    if (isQuote(c)) {  // a quoted string where a name belongs
      const std::size_t close = text_.find(c, p + 1);
      p = close == npos ? end : close + 1;
      continue;
    }
    if (pvIsSpaceChar(c) || c == u'/' || c == u'=') {
      ++p;
      continue;
    }
    const std::size_t nameStart = p;
    while (p < end && !endsAttributeName(text_[p])) ++p;
    auto attribute = std::make_unique<PVXmlAttribute>();
    attribute->name = text_.substr(nameStart, p - nameStart);
    // A "/" just before ">" ends the tag and is not skipped with the rest.
    while (p < end && (pvIsSpaceChar(text_[p]) || text_[p] == u'=' ||
                       (text_[p] == u'/' && !(p + 1 < end && text_[p + 1] == u'>')))) {
      if (text_[p] == u'=') attribute->hasValue = true;
      ++p;
    }
    if (attribute->hasValue) {
      if (p < end && isQuote(text_[p])) {
        attribute->quote = text_[p];
        const std::size_t close = text_.find(text_[p], p + 1);
        if (close == npos) Note(kXmlUnclosedValue, attribute->name, p);
        const std::size_t valueEnd = close == npos ? end : close;
        attribute->value = Decode(text_.substr(p + 1, valueEnd - p - 1), p + 1);
        p = close == npos ? end : close + 1;
      } else {
        attribute->quote = 0;
        const std::size_t valueStart = p;
        while (p < end && !(pvIsSpaceChar(text_[p]) || isQuote(text_[p]) || text_[p] == u'>' || text_[p] == u'=' ||
                            (text_[p] == u'/' && p + 1 < end && text_[p + 1] == u'>')))
          ++p;
        attribute->value = Decode(text_.substr(valueStart, p - valueStart), valueStart);
      }
    }
    element.AppendAttribute(attribute.release());
  }
  return false;
}

void PVXmlReader::ReadRawText(PVXmlElement& element) {
  if (text_.substr(pos_).starts_with(u"</")) return;
  std::size_t end = text_.find(u"</", pos_);
  if (end == npos) end = text_.size();
  if (end > pos_) element.AppendChild(new PVXmlText(text_.substr(pos_, end - pos_)));
  pos_ = end;
}

void PVXmlReader::ReadEndTag() {
  const std::size_t start = pos_;
  std::size_t p = pos_ + 2;
  while (p < text_.size() && !endsName(text_[p])) ++p;
  const std::u16string_view name = text_.substr(start + 2, p - start - 2);
  // At the top level an end tag closes nothing; reading goes on, so that
  // the rest of the text is kept.
  if (open_.size() == 1) {
    Note(kXmlStrayEndTag, name, start);
    ReadMarkup();
    return;
  }
  PVXmlElement& element = *open_.back().element;
  element.SetImplicitlyClosed(true);
  if (name.empty() || pvXmlEqualNoCase(name, element.GetName())) {
    element.SetImplicitlyClosed(false);
    pos_ = SkipPastAngle(p);
    open_.pop_back();
    return;
  }
  if (IsOpenAncestor(name)) {
    Note(kXmlNoEndTag, element.GetName(), open_.back().start);
    open_.pop_back();
    return;
  }
  Note(kXmlStrayEndTag, name, start);
  ReadMarkup();
}

void PVXmlReader::ReadMarkup() {
  const std::size_t start = pos_;
  const std::size_t body = start + 1;
  std::size_t end = npos;
  if (startsWithNoCase(text_, body, u"![CDATA[")) {
    const std::size_t close = text_.find(u"]]>", body + 8);
    if (close != npos)
      end = close + 2;
    else
      endAsRead_ = true;  // a "]]>" written later would end this section
  }
  if (end == npos) {
    bool inDashes = false;
    std::size_t i = body;
    while (i < text_.size()) {
      if (text_[i] == u'-' && i + 1 < text_.size() && text_[i + 1] == u'-') {
        inDashes = !inDashes;
        i += 2;
        continue;
      }
      if (text_[i] == u'>' && !inDashes) break;
      ++i;
    }
    end = i;
  }
  const bool closed = end < text_.size();
  if (!closed) {
    Note(kXmlUnclosedMarkup, {}, start);
    end = text_.size();
    endAsRead_ = true;
  }
  open_.back().element->AppendChild(new PVXmlMarkup(text_.substr(body, end - body), closed));
  pos_ = closed ? end + 1 : end;
}

void PVXmlReader::ReadText() {
  const std::size_t start = pos_;
  std::size_t end = pos_ + 1;
  for (; end < text_.size(); ++end) {
    if (text_[end] != u'<' || end + 1 >= text_.size()) continue;
    const PVWChar next = text_[end + 1];
    if (pvIsNameChar(next) || next == u'/' || next == u'!' || next == u'?') break;
  }
  open_.back().element->AppendChild(new PVXmlText(Decode(text_.substr(start, end - start), start)));
  pos_ = end;
}

PVXmlValue PVXmlReader::Decode(std::u16string_view raw, std::size_t base) {
  PVXmlValue value;
  std::u16string& out = value.text;
  out.reserve(raw.size());
  std::size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] != u'&') {
      out += raw[i++];
      continue;
    }
    const std::size_t amp = i;
    if (i + 1 < raw.size() && raw[i + 1] == u'#') {
      if (DecodeNumeric(raw, i, out)) continue;
    } else {
      std::size_t j = i + 1;
      while (j < raw.size() && isReferenceNameChar(raw[j])) ++j;
      const bool closed = j < raw.size() && raw[j] == u';';
      // Without ";" only a whole name counts, so that a bare "&" in a text
      // does not swallow the word after it.
      const std::optional<PVWChar> c = pvXmlReferenceChar(raw.substr(i + 1, j - i - 1), closed);
      i = closed ? j + 1 : j;
      if (c) {
        out += *c;
        continue;
      }
    }
    // Kept as written, and written back so.
    Note(kXmlUnknownReference, raw.substr(amp, i - amp), base + amp);
    value.keptReferences.push_back(static_cast<std::uint32_t>(out.size()));
    out += raw.substr(amp, i - amp);
  }
  return value;
}

// "&#" with decimal digits, or "&#x" with hexadecimal ones, and an optional
// ";". True with the character appended; false, with i past what is kept,
// when there are no digits or the number is no character (0, a surrogate,
// above U+10FFFF).
bool PVXmlReader::DecodeNumeric(std::u16string_view raw, std::size_t& i, std::u16string& out) {
  std::size_t j = i + 2;
  const bool hex = j < raw.size() && (raw[j] == u'x' || raw[j] == u'X');
  if (hex) ++j;
  const std::size_t digits = j;
  char32_t code = 0;
  for (int d; j < raw.size() && (d = digitValue(raw[j], hex)) >= 0; ++j)
    code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(d), 0x110000);
  if (j == digits) {
    i += 2;
    return false;
  }
  if (j < raw.size() && raw[j] == u';') ++j;
  i = j;
  if (code == 0 || code >= 0x110000 || (code >= 0xD800 && code <= 0xDFFF)) return false;
  pvAppendUtf16(out, code);
  return true;
}

bool PVXmlReader::IsOpenAncestor(std::u16string_view name) const {
  for (std::size_t i = 1; i + 1 < open_.size(); ++i)
    if (pvXmlEqualNoCase(open_[i].element->GetName(), name)) return true;
  return false;
}

// Just after the next ">", quoted strings skipped; the end of the text when none.
std::size_t PVXmlReader::SkipPastAngle(std::size_t p) const {
  while (p < text_.size()) {
    const PVWChar c = text_[p];
    if (c == u'>') return p + 1;
    if (isQuote(c)) {
      const std::size_t close = text_.find(c, p + 1);
      if (close == npos) return text_.size();
      p = close;
    }
    ++p;
  }
  return p;
}

void PVXmlReader::Note(PVUInt16 message, std::u16string_view insert, std::size_t offset) {
  PVXmlProblem problem;
  problem.message = message;
  problem.insert = insert;
  problem.offset = offset;
  problems_.push_back(std::move(problem));
}
