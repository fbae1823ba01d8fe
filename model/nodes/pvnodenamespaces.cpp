// Namespace lookups answered through the elements of a tree.

#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvwcs.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvextraattrs.h"

#include <string>
#include <string_view>

namespace {

// Null text reads as an empty view, so null and "" compare equal in the tests below.
std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Null for a node that is not an element, so the climbs below simply pass over such ancestors.
const PVExtraAttrs* extraOf(const PVNode* node) {
  return node->IsElement() ? static_cast<const PVElement*>(node)->PeekExtraAttrs() : nullptr;
}

}  // namespace

const PVWChar* PVNode::NamespaceOfPrefix(const PVWChar* prefix, PVUInt32 length, PVDocType*) const {
  // A null prefix counts as the empty one, which asks for the default namespace. The length bounds
  // the prefix, so a caller may pass the front part of a longer name.
  const std::u16string_view wanted(prefix ? prefix : u"", prefix ? length : 0);
  if (wanted == u"xml") return kXmlNamespace;
  if (wanted == u"xmlns") return kXmlnsNamespace;
  // Going outward from the node itself makes the nearest declaration win.
  for (const PVNode* n = this; n; n = n->GetParent())
    if (const PVExtraAttrs* extra = extraOf(n))
      if (const PVWChar* uri = extra->NamespaceOfPrefix(wanted.data(), PVUInt32(wanted.size()))) return uri;
  return nullptr;
}

const PVWChar* PVNode::NamespaceOfPrefixedName(const PVWChar* name, bool useDefault, PVDocType* doctype) const {
  if (!doctype || doctype->GetKind() != PVDocType::kSchema) return nullptr;
  const std::u16string_view text = view(name);
  // "a:b" has its colon at 1 and looks up "a". A name without a colon, or with one at 0, counts as
  // unprefixed and gets a namespace only when useDefault is set.
  const std::size_t colon = text.find(u':');
  if (colon == std::u16string_view::npos || colon == 0)
    return useDefault ? NamespaceOfPrefix(u"", 0, doctype) : nullptr;
  return NamespaceOfPrefix(text.data(), PVUInt32(colon), doctype);
}

const PVWChar* PVNode::PrefixFor(const PVWChar* uri, bool forAttribute, PVDocType* doctype) {
  PVElement* element = IsElement() ? static_cast<PVElement*>(this) : nullptr;
  // No prefix can stand for "no namespace". If a default namespace is in scope and the element has
  // no declared namespace, xmlns="" is set on it, so this call can change the element.
  if (view(uri).empty()) {
    if (element && !view(NamespaceOfPrefix(u"", 0, doctype)).empty() && !element->GetDeclaredNamespace(doctype))
      element->SetUndeclaredAttr(PVQName::FromQualified(u"xmlns"), doctype, u"");
    return nullptr;
  }
  if (view(uri) == kXmlNamespace) return u"xml";
  if (view(uri) == kXmlnsNamespace) return u"xmlns";
  const PVWChar* found = nullptr;
  for (const PVNode* n = this; n && !found; n = n->GetParent())
    if (const PVExtraAttrs* extra = extraOf(n)) found = extra->PrefixOfNamespace(uri, forAttribute);
  if (!found) {
    // A new prefix is declared only on an element and only under a schema; otherwise null tells
    // the caller there is none.
    if (!doctype || doctype->GetKind() != PVDocType::kSchema || !element) return nullptr;
    const PVWChar* proposal = view(uri) == kXsiNamespace      ? u"xsi"
                              : view(uri) == kVendorNamespace ? u"dctm"
                                                              : doctype->FindPrefixForUri(uri);
    return proposal ? element->DeclarePrefix(uri, doctype, proposal) : nullptr;
  }
  // An own copy of the prefix stays valid while DeclarePrefix works on the element.
  const std::u16string prefix(view(found));
  const PVWChar* resolved = NamespaceOfPrefix(prefix.c_str(), PVUInt32(prefix.size()), doctype);
  // A nearer element may bind the same prefix to something else: with p bound to A outside and to
  // B inside, a search for A finds p, yet p resolves to B here. An element that uses A then
  // declares it itself.
  if (element && view(resolved) != view(uri) && element->UsesNamespace(uri, doctype))
    return element->DeclarePrefix(uri, doctype, prefix.c_str());
  return found;
}

// The caller owns the returned string. Without a prefix it is the local name alone; "p" and "x"
// give "p:x".
PVWChar* PVNode::QualifyName(const PVWChar* uri, const PVWChar* local, bool forAttribute, PVDocType* doctype) {
  const std::u16string prefix(view(PrefixFor(uri, forAttribute, doctype)));
  std::u16string text = prefix.empty() ? std::u16string(view(local)) : prefix + u":" + std::u16string(view(local));
  return pvCheckAlloc(pvWcsDup(text.c_str()));
}

std::vector<PVElement::NamespaceDecl> PVElement::GetNamespaceScope() const {
  constexpr PVUInt32 kDeclarations = PVExtraAttrs::kDefaultNamespace | PVExtraAttrs::kPrefixedNamespace;
  std::vector<NamespaceDecl> scope;
  const auto hidden = [&scope](std::u16string_view name) {
    for (const NamespaceDecl& decl : scope)
      if (decl.name == name) return true;
    return false;
  };
  // Inner declarations are collected first, so an outer one of the same name is hidden and left
  // out.
  for (const PVNode* n = this; n; n = n->GetParent()) {
    const PVExtraAttrs* extra = extraOf(n);
    if (!extra) continue;
    for (int i = 0; i < extra->GetCount(); ++i)
      if ((extra->GetClass(i) & kDeclarations) && !hidden(view(extra->GetName(i))))
        scope.push_back({std::u16string(view(extra->GetName(i))), std::u16string(view(extra->GetValue(i)))});
  }
  return scope;
}
