// The attribute and namespace texts that elements give for display: the
// attribute list in start-tag order, the declared and fixed attributes, the
// namespace declarations in scope.
#include "model/nodes/pvattrelement.h"

#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvwcs.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvextraattrs.h"
#include "model/writer/pvstarttagattrs.h"

#include <string>
#include <string_view>

namespace {

// The buffer that FormatAttrList and NamespaceDeclsText answer in: valid
// until the next call of either.
std::u16string& sharedTextBuffer() {
  // There is one buffer for all elements, so a call on another element also overwrites the last
  // answer. Callers that need two texts at once must copy the first.
  static std::u16string buffer;
  return buffer;
}

const PVWChar* intoSharedBuffer(std::u16string text) {
  std::u16string& buffer = sharedTextBuffer();
  if (buffer.capacity() < 256) buffer.reserve(256);
  buffer = std::move(text);
  return buffer.c_str();
}

// name=qvalueq with an apostrophe as q when the value holds a double quote.
void appendNameValue(std::u16string& out, std::u16string_view name, const PVWChar* value, PVWChar separator) {
  // A null value is written as an empty one, giving name="".
  const std::u16string_view text = value ? std::u16string_view(value) : std::u16string_view();
  const PVWChar quote = text.find(u'"') != std::u16string_view::npos ? u'\'' : u'"';
  // The separator goes before every entry but the first, which is recognised by out being empty.
  // Text put into out beforehand would therefore be followed by a separator.
  if (!out.empty()) out.push_back(separator);
  out.append(name);
  out.push_back(u'=');
  out.push_back(quote);
  out.append(text);
  out.push_back(quote);
}

std::u16string attributeName(PVDocType* doctype, PVInt16 attr) {
  PVQName name;
  doctype->AttributeQName(name, attr);
  return name.GetQualifiedName();
}

std::u16string specifiedText(const PVElement& element, PVDocType* doctype, PVWChar separator) {
  std::u16string out;
  if (!doctype) return out;
  // i counts the values the element holds, not the type's attribute ids, so GetAttrIdAt must
  // translate it with the document type the values belong to.
  for (PVUInt16 i = 0; i < element.GetAttrCount(); ++i)
    appendNameValue(out, attributeName(doctype, element.GetAttrIdAt(i, doctype)), element.GetAttrValueAt(i), separator);
  return out;
}

std::u16string fixedText(const PVElement& element, PVDocType* doctype, PVWChar separator) {
  std::u16string out;
  if (!doctype || element.GetElementId() < 0) return out;
  const PVInt16 first = doctype->FirstAttributeId(element.GetElementId());
  const PVInt32 count = doctype->GetAttributeCount(element.GetElementId());
  // A type's attributes have consecutive ids: a first id of 12 and a count of 3 cover 12, 13 and
  // 14. A negative first id ends the loop before it starts.
  for (PVInt32 k = 0; first >= 0 && k < count; ++k) {
    const auto attr = PVInt16(first + k);
    if (doctype->GetDefaultKind(attr) == kPVDefaultFixed)
      appendNameValue(out, attributeName(doctype, attr), doctype->GetDefaultValue(attr), separator);
  }
  return out;
}

// Each call allocates a new string that passes to the caller, unlike the answers in the shared
// buffer.
PVWChar* heapCopy(const std::u16string& text) { return pvCheckAlloc(pvWcsDup(text.c_str())); }

constexpr PVUInt32 kDeclarationClasses = PVExtraAttrs::kDefaultNamespace | PVExtraAttrs::kPrefixedNamespace;

}  // namespace

const PVWChar* PVElement::FormatAttrList(PVDocType* doctype, PVWChar separator) {
  std::u16string out;
  pvForEachStartTagAttr(*this, doctype, [&](std::u16string_view name, const PVWChar* value) {
    appendNameValue(out, name, value, separator);
  });
  return intoSharedBuffer(std::move(out));
}

// Covers only the specified declared attributes; the entries of the extra record are left out.
PVWChar* PVAttrElement::AttrListText(PVDocType* doctype, PVWChar separator) const {
  return heapCopy(specifiedText(*this, doctype, separator));
}

PVWChar* PVElement::FixedAttrsText(PVDocType* doctype, PVWChar separator) const {
  return heapCopy(fixedText(*this, doctype, separator));
}

PVWChar* PVElement::AttrSummary(PVDocType* doctype, const PVWChar* label, bool withFixed) const {
  std::u16string out = withFixed ? fixedText(*this, doctype, u'\n') : std::u16string();
  const std::u16string specified = specifiedText(*this, doctype, u'\n');
  if (!specified.empty()) {
    if (!out.empty()) out.push_back(u'\n');
    // The label stands directly before the first specified attribute and is dropped when there is
    // none. With label L:, a fixed a="1" and specified b="2" and c="3", the lines are a="1", then
    // L:b="2", then c="3".
    out.append(label ? label : u"");
    out.append(specified);
  }
  return heapCopy(out);
}

// Walks from the element up to the top, so the first declaration met is the nearest. out also
// serves as the memory of what was seen and should be empty on entry, as entries already there
// hide declarations found here.
void PVElement::NamespaceDeclsInScope(PVExtraAttrs& out) const {
  for (const PVNode* n = this; n; n = n->GetParent()) {
    if (!n->IsElement()) continue;
    const PVExtraAttrs* extra = static_cast<const PVElement*>(n)->PeekExtraAttrs();
    for (int i = 0; extra && i < extra->GetCount(); ++i) {
      const PVUInt32 cls = extra->GetClass(i);
      if (!(cls & kDeclarationClasses)) continue;
      // There is one default declaration per scope, so its class alone identifies it. Prefixed
      // ones need the prefix too: with xmlns:a on both child and parent the child's is kept, while
      // the parent's xmlns:b is still added.
      const bool shadowed = cls == PVExtraAttrs::kDefaultNamespace
                                ? out.FindByClass(cls, nullptr) >= 0
                                : out.FindByClass(cls, extra->GetLocalName(i)) >= 0;
      if (!shadowed) out.AddFrom(*extra, i, PVUInt32(out.GetCount()));
    }
  }
}

const PVWChar* PVElement::NamespaceDeclsText(PVDocType*) const {
  PVExtraAttrs inScope;
  NamespaceDeclsInScope(inScope);
  const PVExtraAttrs* own = Extra();
  std::u16string out;
  for (int i = 0; i < inScope.GetCount(); ++i) {
    const PVUInt32 cls = inScope.GetClass(i);
    const PVWChar* local = cls == PVExtraAttrs::kDefaultNamespace ? nullptr : inScope.GetLocalName(i);
    // The scope list includes this element's own declarations, so they are filtered out here by
    // class and prefix. What remains is inherited.
    if (own && own->FindByClass(cls, local) >= 0) continue;  // the element carries its own
    const std::u16string name = local ? u"xmlns:" + std::u16string(local) : std::u16string(u"xmlns");
    appendNameValue(out, name, inScope.GetValue(i), u' ');
  }
  return intoSharedBuffer(std::move(out));
}

const PVWChar* PVElement::GetQualifiedElementName(PVDocType* doctype) const {
  const PVWChar* name = doctype ? doctype->ElementName(elementId_) : nullptr;
  // A non-null name implies a non-null doctype, so the order of the tests protects the GetKind
  // call.
  if (!name || doctype->GetKind() == PVDocType::kSchema) return name;
  const std::u16string_view text(name);
  const std::size_t colon = text.find(u':');
  // The answer points into the document type's string and is not a copy: p:item gives the part
  // from item on.
  return colon == std::u16string_view::npos ? name : name + colon + 1;
}
