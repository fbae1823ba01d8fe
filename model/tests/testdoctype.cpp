/*
 * Keeps a small grammar in vectors and answers the PVDocType queries from them. An element or
 * attribute id is an index into its vector, and lookups by name are linear searches that return
 * the first match. Queries with an unknown id give a neutral answer, while the declaring methods
 * throw through at(). Pointers handed out lead into the vectors, so finish declaring before
 * keeping one: a later declaration may move the storage.
 */
#include "testdoctype.h"

#include "base/encoding/pvqname.h"
#include "platform/text/pvcase.h"

PVInt16 PVTestDocType::Declare(const PVWChar* name, PVUInt8 contentKind,
                               const PVWChar* namespaceUri) {
  // Both id lists start with their -1 terminator alone, so an element without relations already
  // has valid lists.
  elements_.push_back({name, contentKind, namespaceUri, {-1}, {-1}});
  return PVInt16(elements_.size() - 1);
}

void PVTestDocType::Allow(PVInt16 child, PVInt16 parent) {
  auto& children = elements_.at(std::size_t(parent)).children;
  // Inserted before the terminator, which must stay last: {-1} becomes {2, -1} after child 2 is
  // allowed. The relation is stored on both sides, so both lists have to change together.
  children.insert(children.end() - 1, child);
  auto& parents = elements_.at(std::size_t(child)).parents;
  parents.insert(parents.end() - 1, parent);
}

PVInt16 PVTestDocType::DeclareAttr(PVInt16 element, const PVWChar* name, PVUInt8 defaultKind,
                                   const PVWChar* defaultText, std::vector<std::u16string> values) {
  // Keep every element's attributes in one run: insert at the end of its run
  // and move the runs of later elements up by one.
  Element& owner = elements_.at(std::size_t(element));
  // An element's first attribute starts a new run at the end of the vector, where no other run has
  // to move.
  PVInt16 at = PVInt16(attrs_.size());
  if (owner.firstAttr >= 0) at = PVInt16(owner.firstAttr + owner.attrCount);
  for (Element& other : elements_) {
    // Uses >= because the next run may begin exactly at the insertion point. If A owns 0 and 1 and
    // B starts at 2, a third attribute for A goes to 2 and B then starts at 3. Ids returned
    // earlier for B's attributes are out of date after that.
    if (&other != &owner && other.firstAttr >= at) ++other.firstAttr;
  }
  if (owner.firstAttr < 0) owner.firstAttr = at;
  ++owner.attrCount;
  const PVUInt8 type = values.empty() ? 0 : 15;
  // Whether a default was given is stored apart from its text, so that an empty default differs
  // from none.
  attrs_.insert(attrs_.begin() + at,
                {name, type, defaultKind, defaultText ? defaultText : u"", defaultText != nullptr,
                 std::move(values)});
  return at;
}

void PVTestDocType::DeclareNamespace(const PVWChar* uri, const PVWChar* prefix) {
  namespaces_.push_back({uri, prefix});
}

const PVTestDocType::Element* PVTestDocType::ElementAt(PVInt16 id) const {
  return IsValidElementId(id) ? &elements_[std::size_t(id)] : nullptr;
}

const PVTestDocType::Attr* PVTestDocType::AttrAt(PVInt16 attr) const {
  return attr >= 0 && std::size_t(attr) < attrs_.size() ? &attrs_[std::size_t(attr)] : nullptr;
}

// Compares unit by unit after the length check, so case mappings that change the length do not
// match: "straße" has 6 units and "STRASSE" 7.
bool PVTestDocType::SameName(std::u16string_view a, std::u16string_view b, bool matchCase) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (matchCase ? a[i] != b[i] : pvToUpper(a[i]) != pvToUpper(b[i])) return false;
  }
  return true;
}

PVInt16 PVTestDocType::ElementIdByName(const PVWChar* name) const {
  if (!name) return kPVNoElement;
  // Pseudo elements come first and hide a declared element of the same name. A result of 0 means
  // the name is not one of them.
  if (const PVInt16 pseudo = PseudoElementId(name)) return pseudo;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (SameName(elements_[i].name, name, IsCaseSensitive())) return PVInt16(i);
  }
  return kPVNoElement;
}

PVInt16 PVTestDocType::ElementIdByQName(const PVQName& qname) const {
  // Without namespace awareness the full name is looked up under the case mode; otherwise
  // namespace and local name must both match exactly.
  if (!qname.IsNamespaceAware()) return ElementIdByName(qname.GetQualifiedName().c_str());
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (elements_[i].namespaceUri == qname.GetNamespace() &&
        elements_[i].name == qname.GetLocalName()) {
      return PVInt16(i);
    }
  }
  return kPVNoElement;
}

const PVWChar* PVTestDocType::ElementName(PVInt16 id) const {
  if (const Element* element = ElementAt(id)) return element->name.c_str();
  return PseudoElementName(id);
}

void PVTestDocType::ElementQName(PVQName& out, PVInt16 id) const {
  const Element* element = ElementAt(id);
  if (!element) {
    out.Clear();
  } else if (kind_ == kSchema) {
    // In a schema the declared name is the local part and the namespace is stored beside it; for
    // other kinds the name itself is taken as a qualified name.
    out = PVQName::FromParts(element->namespaceUri, element->name);
  } else {
    out = PVQName::FromQualified(element->name);
  }
}

PVUInt8 PVTestDocType::GetContentKind(PVInt16 id) const {
  const Element* element = ElementAt(id);
  return element ? element->contentKind : kPVContentMixed;
}

const PVInt16* PVTestDocType::GetChildren(PVInt16 id) const {
  const Element* element = ElementAt(id);
  // An unknown id gets the empty list rather than null, so callers need no separate check before
  // they read it.
  return element ? element->children.data() : EmptyIdList();
}

const PVInt16* PVTestDocType::GetParents(PVInt16 id) const {
  const Element* element = ElementAt(id);
  return element ? element->parents.data() : EmptyIdList();
}

const PVWChar* PVTestDocType::GetElementNamespace(PVInt16 id) const {
  const Element* element = ElementAt(id);
  // An empty namespace is reported as null, the same as no namespace.
  if (kind_ != kSchema || !element || element->namespaceUri.empty()) return nullptr;
  return element->namespaceUri.c_str();
}

const PVWChar* PVTestDocType::AttributeName(PVInt16 attr) const {
  const Attr* a = AttrAt(attr);
  return a ? a->name.c_str() : nullptr;
}

// Searches only the run of this element, with the case rule the caller passes rather than that of
// the document type. The result is an index over the attributes of all elements, not a position in
// the run.
PVInt16 PVTestDocType::AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const {
  const Element* element = ElementAt(id);
  if (!element || !name) return kPVNoAttribute;
  for (PVInt32 i = 0; i < element->attrCount; ++i) {
    const PVInt16 attr = PVInt16(element->firstAttr + i);
    if (SameName(attrs_[std::size_t(attr)].name, name, matchCase)) return attr;
  }
  return kPVNoAttribute;
}

PVInt16 PVTestDocType::FirstAttributeId(PVInt16 id) const {
  const Element* element = ElementAt(id);
  return element && element->attrCount ? element->firstAttr : kPVNoAttribute;
}

PVInt32 PVTestDocType::GetAttributeCount(PVInt16 id) const {
  const Element* element = ElementAt(id);
  return element ? element->attrCount : 0;
}

PVUInt8 PVTestDocType::GetAttributeType(PVInt16 attr) const {
  const Attr* a = AttrAt(attr);
  return a ? a->type : 0;
}

PVUInt8 PVTestDocType::GetDefaultKind(PVInt16 attr) const {
  const Attr* a = AttrAt(attr);
  return a ? a->defaultKind : kPVDefaultImplied;
}

const PVWChar* PVTestDocType::GetDefaultValue(PVInt16 attr) const {
  const Attr* a = AttrAt(attr);
  if (!a || !a->hasDefault) return nullptr;
  // A text declared with any other default kind is withheld, even though it was stored.
  if (a->defaultKind != kPVDefaultValue && a->defaultKind != kPVDefaultFixed) return nullptr;
  return a->defaultText.c_str();
}

PVInt32 PVTestDocType::GetValueCount(PVInt16 attr) const {
  const Attr* a = AttrAt(attr);
  return a ? PVInt32(a->values.size()) : 0;
}

const PVWChar* PVTestDocType::GetValue(PVInt16 attr, PVInt32 n) const {
  const Attr* a = AttrAt(attr);
  if (!a || n < 0 || std::size_t(n) >= a->values.size()) return nullptr;
  return a->values[std::size_t(n)].c_str();
}

const PVWChar* PVTestDocType::GetNamespaceUri(PVInt32 i) const {
  // Uri and prefix share the index i, so the two getters can be called as a pair.
  if (i < 0 || std::size_t(i) >= namespaces_.size()) return nullptr;
  return namespaces_[std::size_t(i)].uri.c_str();
}

const PVWChar* PVTestDocType::GetNamespacePrefix(PVInt32 i) const {
  if (i < 0 || std::size_t(i) >= namespaces_.size()) return nullptr;
  return namespaces_[std::size_t(i)].prefix.c_str();
}
