// Deciding whether selectors apply to document nodes.
#include "style/pvcssselector.h"

#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvpinode.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

namespace {

constexpr PVUInt8 kEntityNameTypes[] = {1, 2};  // ENTITY, ENTITIES
constexpr PVUInt8 kLastNonNameType = 5;         // above it: name and token types

// The type name is tested with exact case here; the selector's own spelling is compared with it
// without case later.
bool isSpecialName(std::u16string_view name) {
  return name == u".DOCUMENT" || name == u".MARKSEC" || name == u".PROCINS" || name == u".COMMENT";
}

// A processing instruction passes when its target and data equal the
// qn-pi-target and qn-pi-data conditions; other conditions do not count.
bool processingInstructionPasses(const PVCssCompound& compound, const PVPINode& pi) {
  const PVWChar* target = nullptr;
  PVUInt32 targetLength = 0;
  pi.GetTarget(&target, &targetLength);
  // A target that is still null after GetTarget counts as empty text.
  const std::u16string_view targetText(target ? target : u"", target ? targetLength : 0);
  const std::u16string_view text = pvU16View(pi.GetText());
  // The clamp is needed because substr throws when it is asked to start past the end of the text.
  const std::u16string_view data = text.substr(std::min<std::size_t>(pi.GetTargetLength(), text.size()));
  for (const PVCssCondition& c : compound.conditions) {
    if (!c.value) continue;
    const std::u16string& name = c.attribute.GetLocalName();
    if (name == u"qn-pi-target" && *c.value != targetText) return false;
    if (name == u"qn-pi-data" && *c.value != data) return false;
  }
  return true;
}

// ignoreCase on the condition wins. After that, no document type, an undeclared attribute
// (negative id) or a case-sensitive document type means an exact comparison. Otherwise the
// declared type decides: 0, 3, 4 and 5 compare exactly, while 1, 2 and everything from 6 up ignore
// case.
bool valueComparesWithoutCase(const PVCssCondition& c, PVInt16 attribute, const PVDocType* docType) {
  if (c.ignoreCase) return true;
  if (!docType || attribute < 0 || docType->IsCaseSensitive()) return false;
  const PVUInt8 type = docType->GetAttributeType(attribute);
  return type == kEntityNameTypes[0] || type == kEntityNameTypes[1] || type > kLastNonNameType;
}

// The document type's id of the condition's attribute on the element's type
// (-1 for none). Names in any namespace keep their id per condition.
PVInt16 attributeId(const PVCssCondition& condition, const PVNode* node, PVDocType& docType) {
  const PVQName& name = condition.attribute;
  const std::u16string& local = name.GetLocalName();
  const PVInt16 element = node->GetElementId();
  if (name.GetNamespace() != u"*")
    return docType.AttributeIdByNamespaceAndName(name.GetNamespace().c_str(), local.c_str(), element, true);
  return condition.kept.Find(docType, element, local.c_str(), true);
}

// The attribute's specified value or the document type's default; null when
// it has neither. Undeclared attributes are asked of the element itself.
const PVWChar* attributeValue(PVNode* node, const PVCssCondition& condition, const PVCssContext& context,
                              PVInt16* id) {
  const PVQName& name = condition.attribute;
  PVDocType* docType = context.docType;
  const PVWChar* value = nullptr;
  *id = -1;
  if (docType) {
    *id = attributeId(condition, node, *docType);
    if (*id >= 0) {
      // The cast relies on conditionsHold having required IsAttrElement first. For a declared
      // attribute the answer is final: with neither a value nor a default the result is null, and
      // the lookup by name below is not tried.
      auto* element = static_cast<PVAttrElement*>(node);
      return element->GetValueOrDefault(*id, docType, &value) ? value : nullptr;
    }
  }
  auto* element = static_cast<PVElement*>(node);
  const PVQName plain = PVQName::FromQualified(name.GetQualifiedName());
  return element->GetAttrOrDefault(plain, docType, &value) ? value : nullptr;
}

bool conditionsHold(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context) {
  if (compound.firstChild) {
    if (!node->IsElement()) return false;
    // Only elements count as earlier children, so other nodes in front of this one do not stop it
    // from being the first child.
    for (const PVNode* before = node->GetPrev(); before; before = before->GetPrev())
      if (before->IsElement()) return false;
  }
  // Returning before the attribute test lets a node that is no attribute element match a compound
  // without conditions.
  if (compound.conditions.empty()) return true;
  if (!node->IsAttrElement()) return false;
  // The const is cast away because the value lookups take a non-const node.
  PVNode* element = const_cast<PVNode*>(node);
  for (const PVCssCondition& c : compound.conditions) {
    PVInt16 attribute = -1;
    const PVWChar* value = attributeValue(element, c, context, &attribute);
    if (!value) return false;
    // A condition without a value asks only that the attribute has one, so a non-null empty text
    // passes.
    if (!c.value) continue;
    const std::u16string_view actual = pvU16View(value);
    const bool equal = valueComparesWithoutCase(c, attribute, context.docType) ? pvEqualNoCase(actual, *c.value)
                                                                               : actual == *c.value;
    if (!equal) return false;
  }
  return true;
}

// Case is ignored only when a document type is present and says so; without one the names must be
// identical.
bool namesEqual(std::u16string_view a, std::u16string_view b, const PVDocType* docType) {
  return docType && !docType->IsCaseSensitive() ? pvEqualNoCase(a, b) : a == b;
}

bool usesNamespaces(const PVDocType* docType) {
  return docType && (docType->GetKind() == PVDocType::kSchema || docType->GetNamespaceCount() > 0);
}

// The compound's element name against the type name, in a document type
// without namespaces; kept for the element type last asked.
const PVCssKeptNameMatch& plainNameMatch(const PVCssCompound& compound, PVInt16 id, const PVWChar* typeName,
                                         const PVDocType* docType) {
  // The result is stored in the compound although the compound is const, so matching writes to the
  // selector. The key is the document type, the element id and the address of the type name, not
  // its text. A null type name is worked out anew each time. The returned reference shows the
  // latest answer only: the next call for this compound may overwrite it.
  PVCssKeptNameMatch& kept = compound.keptName;
  if (kept.docType == docType && kept.element == id && kept.typeName == typeName && typeName) return kept;
  const std::u16string_view name = pvU16View(typeName);
  const std::u16string& wanted = compound.element.GetQualifiedName();
  kept = {docType, typeName, id, isSpecialName(name), false};
  // The special flag has to be stored before this line, which reads it to choose the comparison.
  // An empty type name equals nothing.
  kept.equal = kept.special ? pvEqualNoCase(wanted, name) : !name.empty() && namesEqual(wanted, name, docType);
  return kept;
}

bool elementPartMatches(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context) {
  const PVInt16 id = node->GetElementId();
  // The universal selector goes by the id alone, so a node with a negative id does not match it.
  if (compound.IsUniversal()) return id >= 0;
  PVDocType* docType = context.docType;
  const PVWChar* typeName = docType ? docType->ElementName(id) : PVDocType::PseudoElementName(id);
  if (!usesNamespaces(docType)) {
    const PVCssKeptNameMatch& match = plainNameMatch(compound, id, typeName, docType);
    // The special names stand for nodes that need not be elements, so they skip the element test
    // that ordinary names must pass.
    return match.equal && (match.special || node->IsElement());
  }
  const std::u16string_view name = pvU16View(typeName);
  if (isSpecialName(name)) return pvEqualNoCase(compound.element.GetQualifiedName(), name);
  if (!node->IsElement() || name.empty()) return false;
  const PVQName& wanted = compound.element;
  const auto* element = static_cast<const PVElement*>(node);
  // The local part follows the first colon: "x:para" gives "para", and "para" without a colon is
  // taken whole.
  const std::u16string_view local = name.substr(name.find(u':') == std::u16string_view::npos ? 0 : name.find(u':') + 1);
  if (wanted.GetNamespace() == u"*") return namesEqual(wanted.GetLocalName(), local, docType);
  if (wanted.IsNamespaceAware()) {
    // A namespace-aware name is compared by the element's declared namespace, so the prefix
    // written in the document does not matter here.
    if (pvU16View(element->GetDeclaredNamespace(docType)) != wanted.GetNamespace()) return false;
  } else {
    // Without namespace awareness the prefixes themselves must be equal: "x:para" has the prefix
    // "x", and a name without a colon has an empty one, which equals only an empty wanted prefix.
    const std::size_t colon = name.find(u':');
    const std::u16string_view prefix = colon == std::u16string_view::npos ? std::u16string_view() : name.substr(0, colon);
    if (prefix != wanted.GetPrefix()) return false;
  }
  return namesEqual(wanted.GetLocalName(), local, docType);
}

}  // namespace

bool pvCssCompoundMatches(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context) {
  // A processing instruction has its own condition test, because its target and data are not
  // attributes. Both kinds of node must still pass the name test at the end.
  if (node->GetKind() == kKindPI) {
    if (!processingInstructionPasses(compound, *static_cast<const PVPINode*>(node))) return false;
  } else if (!conditionsHold(compound, node, context)) {
    return false;
  }
  return elementPartMatches(compound, node, context);
}

// Tests the element name alone; attribute conditions and the first-child requirement are ignored.
bool pvCssElementNameMatches(const PVCssCompound& compound, const PVNode* node, const PVCssContext& context) {
  return elementPartMatches(compound, node, context);
}

// The subject must match; each compound further left then matches the
// parent (child), the preceding sibling (adjacent) or the nearest matching
// ancestor (descendant). There is no backtracking: a later failure is not
// retried with a farther ancestor.
bool PVCssSelector::Matches(const PVNode* node, const PVCssContext& context) const {
  if (!subject_ || !node || !pvCssCompoundMatches(*subject_, node, context)) return false;
  const PVNode* current = node;
  // The walk goes from right to left, and the flags of c tell how it relates to the compound on
  // its right, which current has matched. For "ul > li em" the subject is em, the nearest matching
  // li above it becomes current, and the parent of that li must then match ul.
  for (const PVCssCompound* c = subject_->left.get(); c; c = c->left.get()) {
    if (c->child) {
      current = current->GetParent();
      if (!current || !pvCssCompoundMatches(*c, current, context)) return false;
    } else if (c->adjacent) {
      current = current->GetPrev();
      if (!current || !pvCssCompoundMatches(*c, current, context)) return false;
    } else {
      const PVNode* ancestor = current->GetParent();
      while (ancestor && !pvCssCompoundMatches(*c, ancestor, context)) ancestor = ancestor->GetParent();
      if (!ancestor) return false;
      // The next compound is judged from the ancestor found, not from the node the search began
      // at.
      current = ancestor;
    }
  }
  return true;
}
