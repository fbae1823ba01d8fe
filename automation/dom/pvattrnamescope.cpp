/*
 * Completes an attribute name from the namespace bindings around an element. One walk,
 * eachBinding, goes from the node up through its ancestors and offers each prefixed binding to a
 * callback; namespaceOf and prefixOf use it in opposite directions and stop at the first match. An
 * empty string from either means nothing was found, and the name is then returned unchanged.
 */
#include "automation/dom/pvattrnamescope.h"

#include "base/encoding/pvqname.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvextraattrs.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::u16string_view kDeclarationPrefix = u"xmlns:";

// Calls `visit` (prefix, namespace) with each prefixed namespace binding at
// the node, nearest first (attributes never take the default namespace),
// until it answers true.
template <class Visit>
void eachBinding(const PVNode& node, PVDocType* doctype, Visit visit) {
  // The walk starts at the node itself. Nodes that are not elements are skipped, but their
  // ancestors are still visited.
  for (const PVNode* n = &node; n; n = n->GetParent()) {
    if (!n->IsElement()) continue;
    const auto& element = static_cast<const PVElement&>(*n);
    // Bindings in the markup come before those of the document type on the same element, so they
    // win when both bind one prefix.
    if (const PVExtraAttrs* extra = element.PeekExtraAttrs())
      for (int i = 0; i < extra->GetCount(); ++i)
        if ((extra->GetClass(i) & PVExtraAttrs::kPrefixedNamespace) && extra->GetLocalName(i) && extra->GetValue(i) &&
            visit(std::u16string_view(extra->GetLocalName(i)), std::u16string_view(extra->GetValue(i))))
          return;
    const auto* attributed = pvNodeCast<PVAttrElement>(n);
    const PVInt16 type = n->GetElementId();
    // Without a document type, or for an element with no type id in it, only the markup bindings
    // count and the walk goes on to the parent.
    if (!attributed || !doctype || type < 0) continue;
    // The attributes of one element type have consecutive ids: with a first id of 40 and a count
    // of 3, the loop reads 40, 41 and 42.
    const PVInt16 first = doctype->FirstAttributeId(type);
    const PVInt32 count = first < 0 ? 0 : doctype->GetAttributeCount(type);
    for (PVInt32 i = 0; i < count; ++i) {
      const auto id = PVInt16(first + i);
      const PVWChar* name = doctype->AttributeName(id);
      const PVWChar* value = nullptr;
      if (!name || !std::u16string_view(name).starts_with(kDeclarationPrefix)) continue;
      if (!attributed->GetValueOrDefault(id, doctype, &value) || !value) continue;
      // The visitor gets the bare prefix: "xmlns:xlink" is passed as "xlink".
      if (visit(std::u16string_view(name).substr(kDeclarationPrefix.size()), std::u16string_view(value))) return;
    }
  }
}

// The prefixes xml and xmlns are fixed and need no declaration. A nearer binding to an empty
// namespace also ends the search, so it hides an outer binding of the same prefix.
std::u16string namespaceOf(const PVNode& node, const std::u16string& prefix, PVDocType* doctype) {
  if (prefix == u"xml") return kXmlNamespace;
  if (prefix == u"xmlns") return kXmlnsNamespace;
  std::u16string found;
  eachBinding(node, doctype, [&](std::u16string_view bound, std::u16string_view uri) {
    if (bound != prefix) return false;
    found = uri;
    return true;
  });
  return found;
}

std::u16string prefixOf(const PVNode& node, const std::u16string& uri, PVDocType* doctype) {
  if (uri == kXmlNamespace) return u"xml";
  std::u16string found;
  eachBinding(node, doctype, [&](std::u16string_view prefix, std::u16string_view bound) {
    if (bound != uri) return false;
    found = prefix;
    return true;
  });
  return found;
}

}  // namespace

// With xmlns:xlink in scope, "xlink:href" without a namespace gains the bound one and keeps its
// qualified name, while a bare href in that namespace becomes "xlink:href". A name with both
// parts, or with neither, is returned at once without a walk.
PVQName pvAttributeNameInScope(const PVNode& element, const PVQName& name, PVDocType* doctype) {
  if (name.GetNamespace().empty()) {
    if (name.GetPrefix().empty()) return name;
    const std::u16string uri = namespaceOf(element, name.GetPrefix(), doctype);
    return uri.empty() ? name : PVQName(uri, name.GetQualifiedName());
  }
  if (!name.GetPrefix().empty()) return name;
  const std::u16string prefix = prefixOf(element, name.GetNamespace(), doctype);
  return prefix.empty() ? name : PVQName(name.GetNamespace(), prefix + u":" + name.GetLocalName());
}
