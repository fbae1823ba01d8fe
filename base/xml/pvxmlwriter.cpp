// The markup of the light XML tree's nodes, in the file form (WriteTo, with
// CR LF line ends) and the plain form (FormatInto).

#include "base/memory/pvwidebuffer.h"
#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltables.h"
#include "base/xml/pvxmltext.h"

#include <algorithm>
#include <string>

namespace {

class FileSink : public PVXmlMarkupSink {
public:
  explicit FileSink(PVWideBuffer& buffer) : buffer_(buffer) {}
  // CR LF, a lone CR and a lone LF each become CR LF.
  void Put(std::u16string_view piece) override {
    std::size_t start = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      if (piece[i] != u'\r' && piece[i] != u'\n') continue;
      buffer_.Append(piece.data() + start, i - start);
      buffer_.Append(u"\r\n", 2);
      if (piece[i] == u'\r' && i + 1 < piece.size() && piece[i + 1] == u'\n') ++i;
      start = i + 1;
    }
    buffer_.Append(piece.data() + start, piece.size() - start);
  }
  bool ForFile() const override { return true; }

private:
  PVWideBuffer& buffer_;
};

class StringSink : public PVXmlMarkupSink {
public:
  void Put(std::u16string_view piece) override { text += piece; }
  bool ForFile() const override { return false; }
  std::u16string text;
};

// Walks the kept references of a value while its characters are written.
class KeptReferences {
public:
  explicit KeptReferences(const PVXmlValue& value) : kept_(value.keptReferences) {}
  bool At(std::size_t offset) {
    while (next_ < kept_.size() && kept_[next_] < offset) ++next_;
    return next_ < kept_.size() && kept_[next_] == offset;
  }

private:
  const std::vector<std::uint32_t>& kept_;
  std::size_t next_ = 0;
};

void appendReference(std::u16string& out, std::u16string_view name) {
  out += u'&';
  out += name;
  out += u';';
}

// Characters up to 126 that have a reference name are written as references
// (the controls by number), except the "&" of a kept reference.
std::u16string escapeText(const PVXmlValue& value) {
  std::u16string out;
  out.reserve(value.text.size());
  KeptReferences kept(value);
  for (std::size_t i = 0; i < value.text.size(); ++i) {
    const PVWChar c = value.text[i];
    const std::u16string_view name = c <= 126 ? pvXmlReferenceName(c) : std::u16string_view();
    if (name.empty() || (c == u'&' && kept.At(i)))
      out += c;
    else
      appendReference(out, name);
  }
  return out;
}

// A value may stand without quotes only when nothing in it would end it.
bool fitsUnquoted(const std::u16string& value) {
  return !value.empty() && value.back() != u'/' && std::none_of(value.begin(), value.end(), [](PVWChar c) {
    return pvIsSpaceChar(c) || c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'&' || c == u'=' ||
           c < 0x20;
  });
}

PVWChar chooseQuote(const PVXmlAttribute& attribute) {
  const std::u16string& value = attribute.value.text;
  if (value.find(u'"') != std::u16string::npos) return u'\'';
  if (value.find(u'\'') != std::u16string::npos) return u'"';
  if (attribute.quote == 0 && !fitsUnquoted(value)) return u'"';
  return attribute.quote;
}

// "<", "&" (but a kept reference) and the delimiting quote are written as
// references, so that the value reads back as it is.
std::u16string escapeValue(const PVXmlValue& value, PVWChar quote) {
  std::u16string out;
  out.reserve(value.text.size());
  KeptReferences kept(value);
  for (std::size_t i = 0; i < value.text.size(); ++i) {
    const PVWChar c = value.text[i];
    if (c == u'&' && !kept.At(i))
      out += u"&amp;";
    else if (c == u'<')
      out += u"&lt;";
    else if (c == quote && c == u'"')
      out += u"&quot;";
    else if (c == quote && c == u'\'')
      out += u"&#39;";
    else
      out += c;
  }
  return out;
}

void writeAttribute(const PVXmlAttribute& attribute, std::u16string& out, bool forFile) {
  out += u' ';
  out += attribute.name;
  if (!attribute.hasValue) {
    if (!forFile) out += u"=\"\"";
    return;
  }
  out += u'=';
  const PVWChar quote = chooseQuote(attribute);
  if (quote) out += quote;
  out += escapeValue(attribute.value, quote);
  if (quote) out += quote;
}

}  // namespace

void PVXmlNode::WriteTo(PVWideBuffer& buffer) const {
  FileSink sink(buffer);
  WriteMarkup(sink);
}

int PVXmlNode::FormatInto(PVWChar* buffer, std::size_t size) const {
  StringSink sink;
  WriteMarkup(sink);
  if (!buffer || sink.text.size() + 1 > size) return -1;
  std::copy(sink.text.begin(), sink.text.end(), buffer);
  buffer[sink.text.size()] = u'\0';
  return static_cast<int>(sink.text.size());
}

void PVXmlText::WriteMarkup(PVXmlMarkupSink& sink) const {
  if (value_.text.empty()) return;
  if (GetParent() && GetParent()->IsRawText())
    sink.Put(value_.text);
  else
    sink.Put(escapeText(value_));
}

void PVXmlMarkup::WriteMarkup(PVXmlMarkupSink& sink) const {
  sink.Put(u"<");
  sink.Put(text_);
  if (closed_) sink.Put(u">");
}

void PVXmlElement::WriteMarkup(PVXmlMarkupSink& sink) const {
  const bool asEmptyTag = !firstChild_ && emptyTag_;
  std::u16string startTag = u"<" + name_;
  PVXmlAttribute* attribute = nullptr;
  for (int i = 0; attributes_.GetAt(i, attribute); ++i) writeAttribute(*attribute, startTag, sink.ForFile());
  startTag += asEmptyTag ? u"/>" : u">";
  sink.Put(startTag);
  for (const PVXmlNode* child = firstChild_; child; child = child->GetNext()) child->WriteMarkup(sink);
  if (asEmptyTag || implicitlyClosed_ || pvXmlIsEmptyElementName(name_)) return;
  sink.Put(u"</" + name_ + u">");
}
