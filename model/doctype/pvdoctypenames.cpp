// The name-based questions of the common document-type base: qualified names,
// prefixed names and the attribute lookups at a node.
#include "model/doctype/pvdoctype.h"

#include "base/encoding/pvqname.h"
#include "model/nodes/pvnode.h"

#include <string_view>

namespace {

std::u16string_view View(const PVWChar* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace

void PVDocType::ElementQNameAt(PVQName& out, PVInt16 id, const PVNode*) const {
  ElementQName(out, id);
}

void PVDocType::AttributeQNameAt(PVQName& out, const PVNode*, PVInt16 attr) const {
  AttributeQName(out, attr);
}

void PVDocType::AttributeQName(PVQName& out, PVInt16 attr) const {
  out = PVQName::FromQualified(View(AttributeName(attr)));
}

PVInt16 PVDocType::AttributeIdByQName(const PVQName& qname, const PVNode* node,
                                      bool matchCase) const {
  if (!node) return kPVNoAttribute;
  return AttributeIdByName(qname.GetQualifiedName().c_str(), node->GetElementId(), matchCase);
}

PVInt16 PVDocType::AttributeIdByNameAt(const PVWChar* name, const PVNode* node,
                                       bool matchCase) const {
  if (!node || !name) return kPVNoAttribute;
  return AttributeIdByName(name, node->GetElementId(), matchCase);
}

PVInt16 PVDocType::FindElementByPrefixedName(const PVWChar* name) {
  const std::u16string_view text = View(name);
  if (text.empty()) return kPVNoElement;
  const PVInt32 count = GetElementCount();
  for (PVInt16 id = FirstElementId(); id >= 0 && id < count; id = NextElementId(id)) {
    const PVWChar* shortDescription = GetShortDescription(id);
    const PVWChar* label = shortDescription ? shortDescription : ElementName(id);
    if (View(label) == text) return id;
  }
  const auto colon = text.find(u':');
  if (GetKind() != kSchema || colon == std::u16string_view::npos) return ElementIdByName(name);

  PVQName qname = PVQName::FromQualified(text);
  const std::u16string prefix(text.substr(0, colon));
  const std::u16string localName(text.substr(colon + 1));
  if (const PVWChar* uri = FindUriForPrefix(prefix.c_str())) qname.SetNamespace(uri);
  const PVInt16 id = ElementIdByQName(qname);
  return id != kPVNoElement ? id : ElementIdByName(localName.c_str());
}

std::u16string PVDocType::QNameText(const PVQName& qname) {
  switch (GetKind()) {
    case kCompiled:
      return qname.GetQualifiedName();
    case kSchema: {
      if (qname.GetNamespace().empty()) return qname.GetLocalName();
      const std::u16string_view prefix = View(FindPrefixForUri(qname.GetNamespace().c_str()));
      if (prefix.empty()) return qname.GetLocalName();
      std::u16string text(prefix);
      text += u':';
      text += qname.GetLocalName();
      return text;
    }
    default:
      return {};
  }
}
