/*
 * Builds the attribute part of a start tag. pvForEachStartTagAttr merges the declared and the
 * extra attributes into one order and works out each name; pvStartTagAttrText joins what it
 * reports into text, and pvAppendQuotedAttrValue picks the quote and replaces what cannot stand in
 * the literal. Values arrive as markup, so an ampersand in them is left alone.
 */
#include "model/writer/pvstarttagattrs.h"

#include "base/encoding/pvcharrefs.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvextraattrs.h"

#include <string_view>

namespace {

// The reference that stands for a character of a stored value, or null when
// the character is written as it is. Values are kept as the start tag gave
// them (references unexpanded), so only what the output cannot hold changes:
// a character the encoding cannot carry, and a double quote when the value
// holds both kinds of quote.
const PVWChar* attrValueRef(PVInt32 c, PVWChar quote, const PVAttrTextOptions& options) {
  // Tested before the encoding, since an encoding that carries the quote would let it through and
  // end the literal early.
  if (c == u'"' && quote == u'"') return options.xml ? u"&quot;" : u"&#34;";
  if (pvEncodingCarries(options.encodingCode, c)) return nullptr;
  return hexCharRef(mapC1ForOutput(c));
}

// A null or empty prefix adds no colon: "xmlns" and "a" give "xmlns:a", no prefix and "a" give
// "a".
std::u16string qualified(const PVWChar* prefix, const PVWChar* local) {
  std::u16string name;
  if (prefix && *prefix) {
    name = prefix;
    name.push_back(u':');
  }
  name.append(local ? local : u"");
  return name;
}

// Namespace declarations get their name from the class alone. Of the others, a class without a
// namespace uses the stored name, and the rest take whatever prefix the element has for the
// namespace.
std::u16string extraName(PVElement& element, const PVExtraAttrs& extra, int i,
                         PVDocType* doctype) {
  const PVUInt32 cls = extra.GetClass(i);
  if (cls == PVExtraAttrs::kDefaultNamespace) return u"xmlns";
  if (cls == PVExtraAttrs::kPrefixedNamespace) return qualified(u"xmlns", extra.GetLocalName(i));
  const PVWChar* uri = PVExtraAttrs::NamespaceOfClass(cls);
  if (!uri) return extra.GetName(i);
  return qualified(element.PrefixFor(uri, true, doctype), extra.GetLocalName(i));
}

// Without a document type the name is empty, which makes pvForEachStartTagAttr pass over the
// attribute.
std::u16string declaredName(PVElement& element, PVInt16 attr, PVDocType* doctype) {
  const PVWChar* local = doctype ? doctype->AttributeName(attr) : nullptr;
  const PVWChar* uri = doctype ? doctype->GetAttributeNamespace(attr) : nullptr;
  if (!uri || !*uri) return local ? local : u"";
  return qualified(element.PrefixFor(uri, true, doctype), local);
}

}  // namespace

void pvAppendQuotedAttrValue(std::u16string& out, const PVWChar* value,
                             const PVAttrTextOptions& options) {
  const std::u16string_view text(value ? value : u"");
  const bool hasDouble = text.find(u'"') != std::u16string_view::npos;
  const bool hasSingle = text.find(u'\'') != std::u16string_view::npos;
  // The apostrophe is used only when the value has double quotes and no apostrophe. In XML a"b
  // becomes 'a"b', while a"b'c becomes "a&quot;b'c". A null value is written as an empty literal.
  const PVWChar quote = hasDouble && !hasSingle ? u'\'' : u'"';
  out.push_back(quote);
  for (std::size_t i = 0; i < text.size(); ++i) {
    PVInt32 c = text[i];
    std::size_t units = 1;
    // A pair is joined so that the encoding is asked about the character and not its halves: D83D
    // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner is handled as one
    // unit.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      units = 2;
    }
    if (const PVWChar* ref = attrValueRef(c, quote, options))
      out.append(ref);
    else
      out.append(text.substr(i, units));
    i += units - 1;
  }
  out.push_back(quote);
}

void pvForEachStartTagAttr(PVElement& element, PVDocType* doctype,
                           const std::function<void(std::u16string_view name, const PVWChar* value)>& fn) {
  const PVExtraAttrs* extra = element.PeekExtraAttrs();
  const int extraCount = extra ? extra->GetCount() : 0;
  const PVUInt16 declaredCount = element.GetAttrCount();
  int nextExtra = 0;
  PVUInt16 nextDeclared = 0;
  const auto total = PVUInt32(extraCount) + declaredCount;
  for (PVUInt32 position = 0; position < total; ++position) {
    // With two declared attributes and an extra one at position 1, the order is declared, extra,
    // declared. An extra whose position is already past or beyond the end waits until the declared
    // ones are used up. When this is false a declared attribute is always left, so nextDeclared
    // stays in range.
    const bool takeExtra = nextExtra < extraCount &&
                           (extra->GetPosition(nextExtra) == position || nextDeclared == declaredCount);
    if (takeExtra) {
      const std::u16string name = extraName(element, *extra, nextExtra, doctype);
      // An attribute without a name is not reported but still uses up its place, which keeps later
      // positions right.
      if (!name.empty()) fn(name, extra->GetValue(nextExtra));
      ++nextExtra;
    } else {
      const std::u16string name = declaredName(element, element.GetAttrIdAt(nextDeclared, doctype), doctype);
      if (!name.empty()) fn(name, element.GetAttrValueAt(nextDeclared));
      ++nextDeclared;
    }
  }
}

std::u16string pvStartTagAttrText(PVElement& element, PVDocType* doctype,
                                  const PVAttrTextOptions& options) {
  std::u16string out;
  pvForEachStartTagAttr(element, doctype, [&](std::u16string_view name, const PVWChar* value) {
    if (!out.empty()) out.push_back(u' ');
    out.append(name);
    out.push_back(u'=');
    pvAppendQuotedAttrValue(out, value, options);
  });
  return out;
}
