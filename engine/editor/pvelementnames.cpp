// The names under which element types and nodes are shown to the author,
// the look-ups by name, and the tag-label state of nodes. Every text is
// returned as an owned string: no answer is kept in a buffer that the next
// call overwrites.
#include "engine/editor/pvdoceditor.h"

#include "base/memory/pvheap.h"
#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvpinode.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"

#include <optional>

namespace {

constexpr PVUInt32 kKeptLabelFlag = 0x200;

bool isPseudoId(PVInt16 id) { return (PVUInt16(id) & 0x8000) != 0; }

std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

// The element whose namespace declarations are in scope at the node: the
// node itself or its nearest element ancestor.
const PVElement* scopeElement(const PVNode* node) {
  while (node && !node->IsElement()) node = node->GetParent();
  return static_cast<const PVElement*>(node);
}

// The prefix the document binds the namespace to at the element: empty for
// its default namespace, none when the document leaves it unbound there.
std::optional<std::u16string> boundPrefix(const PVElement* element, std::u16string_view uri) {
  if (!element) return std::nullopt;
  for (const PVElement::NamespaceDecl& decl : element->GetNamespaceScope()) {
    if (decl.uri != uri) continue;
    const std::size_t colon = decl.name.find(u':');
    return colon == std::u16string::npos ? std::u16string() : decl.name.substr(colon + 1);
  }
  return std::nullopt;
}

const PVFormatInfo* formatInfoOf(const PVNode* node) {
  return static_cast<const PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
}

}  // namespace

bool PVDocEditor::HasActiveFormatInfo(const PVNode* node) const {
  const PVFormatInfo* info = node ? formatInfoOf(node) : nullptr;
  return info && info->IsDisplayedAsUnit();
}

PVInt32 PVDocEditor::GetFormatRecordKind(const PVNode* node) const {
  const PVFormatInfo* info = node ? formatInfoOf(node) : nullptr;
  return info ? info->GetRecordKind() : 0;
}

const PVWChar* PVDocEditor::GetElementTypeName(const PVNode* node) const {
  PVDocType* doctype = GetDocType();
  return doctype && node ? doctype->ElementName(node->GetElementId()) : nullptr;
}

std::u16string PVDocEditor::GetPrefixedElementName(PVInt16 id, const PVNode* node) const {
  PVDocType* doctype = GetDocType();
  if (!doctype) return {};
  const std::u16string name = textOf(doctype->ElementName(id));
  const PVWChar* uri = doctype->GetElementNamespace(id);
  if (!uri || !*uri) return name;
  // The document's own binding wins: around the node, else at its outermost
  // element; the document type's prefix only where the document has none.
  const PVDocument* document = GetDocument();
  const PVElement* scope = scopeElement(node);
  if (!scope && document && document->GetRoot()) scope = scopeElement(document->GetRoot()->FirstElementChild());
  if (const std::optional<std::u16string> bound = boundPrefix(scope, uri))
    return bound->empty() ? name : *bound + u':' + name;
  const PVWChar* prefix = doctype->FindPrefixForUri(uri);
  if (!prefix || !*prefix) return name;
  return std::u16string(prefix) + u':' + name;
}

std::u16string PVDocEditor::GetElementLabel(PVInt16 id, const PVNode* node) const {
  PVDocType* doctype = GetDocType();
  if (!doctype) return {};
  if (const PVWChar* description = doctype->GetElementDescription(id); description && *description)
    return description;
  if (isPseudoId(id) || doctype->GetNamespaceCount() == 0) return textOf(doctype->ElementName(id));
  return GetPrefixedElementName(id, node);
}

PVInt16 PVDocEditor::FindElementIdByDisplayName(const PVWChar* text) const {
  PVDocType* doctype = GetDocType();
  if (!doctype || !text) return -1;
  for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id))
    if (GetElementLabel(id, nullptr) == text) return id;
  // Id 0 is an element of its own: "none" is -1.
  return -1;
}

PVInt16 PVDocEditor::FindElementIdByName(const PVWChar* qualifiedName) const {
  PVDocType* doctype = GetDocType();
  if (!doctype || !qualifiedName) return -1;
  return doctype->ElementIdByName(qualifiedName);
}

PVInt16 PVDocEditor::FindHtmlElementId(const PVWChar* name) const {
  if (!name) return -1;
  const PVInt16 id = FindElementIdByName((u"HTML:" + std::u16string(name)).c_str());
  if (id != -1) return id;
  // XHTML declares its elements unprefixed, in a document type whose root is html.
  const PVInt16 plain = FindElementIdByName(name);
  return plain != -1 && FindElementIdByName(u"html") != -1 ? plain : -1;
}

PVNode* PVDocEditor::FindAncestorByQName(const PVWChar* qualifiedName, PVNode* node) const {
  if (!qualifiedName || !*qualifiedName) return nullptr;
  if (!node && selection_) node = selection_->GetContainer();
  for (PVNode* n = node; n; n = n->GetParent())
    if (n->IsElement() && GetPrefixedElementName(n->GetElementId(), n) == qualifiedName) return n;
  return nullptr;
}

std::optional<std::u16string> PVDocEditor::GetStartTagText(const PVWChar* name) const {
  if (!name || !*name || !selection_) return std::nullopt;
  const PVInt16 id = FindElementIdByName(name);
  if (id == -1) return std::nullopt;
  PVNode* ancestor = FindAncestorOfType(id);
  if (!ancestor || !ancestor->IsAttrElement()) return std::nullopt;
  const PVWChar* list = static_cast<PVElement*>(ancestor)->FormatAttrList(GetDocType(), u' ');
  const std::u16string attributes = textOf(list);
  if (attributes.empty()) return u"<" + std::u16string(name) + u">";
  return u"<" + std::u16string(name) + u' ' + attributes + u">";
}

bool PVDocEditor::IsBlankContent(const PVNode* node) const {
  if (!node) return true;
  if (node->GetKind() == kKindPI) return true;
  if (node->HasText()) {
    const auto* content = static_cast<const PVContentNode*>(node);
    // A NUL is a child's place: the child is tested on its own.
    for (PVWChar c : std::u16string_view(content->GetText(), content->GetLength()))
      if (c != 0 && c != u'\t' && c != u'\n' && c != u'\r' && c != u' ') return false;
  }
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (!IsBlankContent(child)) return false;
  return true;
}

std::u16string PVDocEditor::GetTagLabel(const PVNode* node, bool startForm) const {
  if (!node) return {};
  switch (node->GetKind()) {
    case kKindPI: {
      const PVWChar* target = nullptr;
      PVUInt32 length = 0;
      static_cast<const PVPINode*>(node)->GetTarget(&target, &length);
      return target && length ? std::u16string(target, length) : u"?";
    }
    case kKindComment:
      return startForm ? u"!--" : u"--";
    case kKindMarkedSection: {
      if (!startForm) return u"]]";
      PVWChar* keywords = static_cast<const PVMarkedSectionNode*>(node)->KeywordText(false);
      const std::u16string label = u"[" + textOf(keywords) + u"[";
      pvFree(keywords);
      return label;
    }
    default:
      break;
  }
  const std::u16string name =
      viewOptions_.minimizeTagIcons ? std::u16string() : GetElementLabel(node->GetElementId(), node);
  if (node->IsElement() && GetDocument() && GetDocument()->IsEmptyElement(node))
    return startForm ? name + u"/" : std::u16string();
  return name;
}

std::u16string PVDocEditor::GetNodeLabel(const PVNode* node) const {
  if (!node) return {};
  switch (node->GetKind()) {
    case kKindEntityRef: {
      const PVUInt16 entity = static_cast<const PVEntityRefNode*>(node)->GetEntityId();
      return u"&" + textOf(GetDocument() ? GetDocument()->GetEntityTable().NameOf(entity) : nullptr) + u";";
    }
    case kKindPI:
      return u"<?PI?>";
    case kKindMarkedSection: {
      const PVUInt16 status = static_cast<const PVMarkedSectionNode*>(node)->GetStatus();
      if (status & PVMarkedSectionNode::kIgnore) return u"[IGNORE[";
      if (status & PVMarkedSectionNode::kCData) return u"[CDATA[";
      if (status & PVMarkedSectionNode::kRCData) return u"[RCDATA[";
      return u"[INCLUDE[";
    }
    default:
      return GetElementLabel(node->GetElementId(), node);
  }
}

bool PVDocEditor::CanShowAsLabel(const PVNode* node) const {
  if (!node) return false;
  if (node->GetKind() == kKindTableElement) {
    switch (static_cast<const PVTableElement*>(node)->GetRole()) {
      case kPVRoleColumnGroup: case kPVRoleColumn: case kPVRoleRow: case kPVRoleCell: case kPVRoleNestedTable:
      case 11:
        return false;
      default: return true;
    }
  }
  for (const PVNode* n = node->GetParent(); n; n = n->GetParent())
    if (HasActiveFormatInfo(n)) return false;
  return true;
}

void pvSetLabelFlag(PVNode* node) { node->SetFlags(kNodeCollapsedTags); }
void pvClearLabelFlag(PVNode* node) { node->ClearFlags(kNodeCollapsedTags); }
void pvSetKeptFlag(PVNode* node) { node->SetFlags(kKeptLabelFlag); }
void pvClearKeptFlag(PVNode* node) { node->ClearFlags(kKeptLabelFlag); }
