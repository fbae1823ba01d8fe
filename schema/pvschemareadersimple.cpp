/*
 * Registers global simple types and fills in restrictions, lists and unions, and reads the simple
 * content of complex types. DeclareGlobalSimpleType creates an empty type of the right class, and
 * ReadSimpleTypeBody completes it later, so bodies can refer to each other by ref in any order.
 * Anonymous types go through the same body reader with a ref of None and are added to the table on
 * the way. Simple content reuses the restriction reader on an anonymous atomic type that holds the
 * facets for the complex type.
 */
#include "schema/pvschemaatomictype.h"
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemafacets.h"
#include "schema/pvschemalisttype.h"
#include "schema/pvschemareader.h"
#include "schema/pvschemauniontype.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kSimpleContentWithoutDerivation = 8616;
constexpr PVUInt16 kUnknownSimpleContentBase = 8656;
constexpr PVUInt16 kUndeclaredSimpleContentPrefix = 8657;
constexpr PVUInt16 kSimpleContentWithoutBase = 8658;
constexpr PVUInt16 kSimpleContentRestriction = 8659;
constexpr PVUInt16 kNotInlineSimpleType = 8660;
constexpr PVUInt16 kUnionOfItself = 8661;
constexpr PVUInt16 kUnionMemberComplex = 8662;
constexpr PVUInt16 kUnknownUnionMember = 8663;
constexpr PVUInt16 kSimpleTypeTwice = 8664;
constexpr PVUInt16 kListOfItself = 8665;
constexpr PVUInt16 kSimpleTypeWithoutVariety = 8666;
constexpr PVUInt16 kRestrictionEmptyBase = 8667;
constexpr PVUInt16 kRestrictionBaseComplex = 8668;
constexpr PVUInt16 kSimpleRestrictionOfItself = 8669;
constexpr PVUInt16 kUnknownSimpleRestrictionBase = 8670;
constexpr PVUInt16 kFacetWithoutValue = 8671;
constexpr PVUInt16 kUnknownItemType = 8672;
constexpr PVUInt16 kItemTypeList = 8673;
constexpr PVUInt16 kItemTypeComplex = 8674;

// Patterns of one derivation step are alternatives: a value matching any of
// them is valid, which one regular expression with a branch per pattern says.
// The patterns of one step are alternatives; the empty pattern is one too
// (it matches the empty value only).
std::u16string JoinedPattern(const PVSchemaAtomicType& type, const std::u16string& added) {
  if (!type.IsFacetGiven(kPVSchemaFacetPattern)) return added;
  // Joining nests to the left: patterns a, b and c become "a", then "(a)|(b)", then
  // "((a)|(b))|(c)".
  return u"(" + type.GetFacet(kPVSchemaFacetPattern) + u")|(" + added + u")";
}

}  // namespace

// Null for a complex type as well as for a ref the table does not know. Callers that have ruled
// out None can thus take null to mean a complex type.
PVSchemaSimpleType* PVSchemaReader::SimpleTypeOf(PVSchemaRef ref) const {
  PVSchemaTypeDef* type = table_.GetTypeDef(ref);
  return type ? type->AsSimpleType() : nullptr;
}

void PVSchemaReader::DeclareGlobalSimpleType(std::u16string_view name, const PVXmlDomNode& node) {
  if (!table_.FindTypeRef(name, grammar_).IsNone()) {
    // The schema grammar may already hold a type of this name, which is then kept. In any other
    // grammar a second type of the same name is an error.
    if (grammar_ == schemaGrammar_) return;
    pvThrowSchemaErrorWith(kSimpleTypeTwice, name);
  }
  const PVXmlDomNode child = FirstSchemaChild(node);
  // Without a child there is no variety to choose a class by, so the name stays unregistered and
  // ReadGlobalTypeBody throws for it.
  if (!child) return;
  const std::u16string variety = child.baseName();
  std::unique_ptr<PVSchemaTypeDef> type;
  // The class is fixed now and cannot change later, because refs to the type may be handed out
  // before its body is read.
  if (variety == u"restriction")
    type = std::make_unique<PVSchemaAtomicType>(name, PVSchemaSimpleType::kDefinedBySchema);
  else if (variety == u"list")
    type = std::make_unique<PVSchemaListType>(name, PVSchemaSimpleType::kDefinedBySchema);
  else if (variety == u"union")
    type = std::make_unique<PVSchemaUnionType>(name);
  else
    pvThrowSchemaError(kSimpleTypeWithoutVariety);
  table_.AddTypeDef(std::move(type), grammar_);
}

// Fills the type behind ref, or adds an anonymous one if ref is None. The result is None only for
// an anonymous type whose node has no child, so callers have to be ready for that.
PVSchemaRef PVSchemaReader::ReadSimpleTypeBody(PVSchemaRef ref, const PVXmlDomNode& node) {
  // Built-in types are already complete; reading a body into them would alter their definition.
  if (!ref.IsNone() && SimpleTypeOf(ref)->IsBuiltIn()) return ref;
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (!child) return ref;
  const std::u16string variety = child.baseName();
  if (variety == u"restriction") {
    if (ref.IsNone()) ref = table_.AddTypeDef(std::make_unique<PVSchemaAtomicType>(u"", PVSchemaSimpleType::kDefinedBySchema), grammar_);
    // Fails if the type was registered with another variety than this body has; the list and union
    // branches make the same check.
    auto* atomic = dynamic_cast<PVSchemaAtomicType*>(SimpleTypeOf(ref));
    if (!atomic) pvThrowSchemaError(kSimpleTypeWithoutVariety);
    ReadRestriction(*atomic, ref, child, false);
  } else if (variety == u"list") {
    if (ref.IsNone()) ref = table_.AddTypeDef(std::make_unique<PVSchemaListType>(u"", PVSchemaSimpleType::kDefinedBySchema), grammar_);
    auto* list = dynamic_cast<PVSchemaListType*>(SimpleTypeOf(ref));
    if (!list) pvThrowSchemaError(kSimpleTypeWithoutVariety);
    ReadList(*list, ref, child);
  } else if (variety == u"union") {
    if (ref.IsNone()) ref = table_.AddTypeDef(std::make_unique<PVSchemaUnionType>(u""), grammar_);
    auto* members = dynamic_cast<PVSchemaUnionType*>(SimpleTypeOf(ref));
    if (!members) pvThrowSchemaError(kSimpleTypeWithoutVariety);
    ReadUnion(*members, ref, child);
  } else {
    pvThrowSchemaError(kSimpleTypeWithoutVariety);
  }
  return ref;
}

PVSchemaRef PVSchemaReader::ReadInlineSimpleType(const PVXmlDomNode& node) {
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (!child) return PVSchemaRef::None();
  // Only the first child is examined. A restriction without a base attribute therefore has to
  // begin with its simpleType: a facet in that place throws.
  if (child.baseName() != u"simpleType") pvThrowSchemaError(kNotInlineSimpleType);
  return ReadSimpleTypeBody(PVSchemaRef::None(), child);
}

// With simpleContent set the base may be a complex type, and ref is None, which never equals a
// resolved base. Otherwise ref is the type being read and guards against a type restricting itself
// directly.
void PVSchemaReader::ReadRestriction(PVSchemaAtomicType& type, PVSchemaRef ref, const PVXmlDomNode& node,
                                     bool simpleContent) {
  bool hasBase = false;
  const std::u16string baseName = GetNodeAttribute(node, u"base", &hasBase);
  PVSchemaRef base;
  if (hasBase) {
    if (baseName.empty()) pvThrowSchemaError(kRestrictionEmptyBase);
    base = ResolveTypeRef(PVSchemaQName::Parse(baseName));
    if (base.IsNone()) pvThrowSchemaError(kUnknownSimpleRestrictionBase);
    if (!simpleContent && table_.GetTypeDef(base)->GetKind() != PVSchemaTypeDef::kSimple)
      pvThrowSchemaError(kRestrictionBaseComplex);
    if (base == ref) pvThrowSchemaError(kSimpleRestrictionOfItself);
  } else {
    base = ReadInlineSimpleType(node);
  }
  // Remains None if the node has neither a base attribute nor any child.
  type.baseType = base;
  ReadFacets(type, node);
}

void PVSchemaReader::ReadFacets(PVSchemaAtomicType& type, const PVXmlDomNode& node) const {
  const PVXmlDomNodeList children = node.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    if (child.baseName() == u"simpleType") continue;
    const PVInt32 facet = pvSchemaFacetNumber(child.baseName());
    // The count serves as the answer for a name that is no facet. Such children have to be passed
    // over, since a simple content restriction keeps its attributes among the facets.
    if (facet == kPVSchemaFacetCount) continue;
    bool found = false;
    const std::u16string value = GetNodeAttribute(child, u"value", &found);
    if (!found) pvThrowSchemaError(kFacetWithoutValue);
    // A further pattern widens the earlier ones instead of replacing them, so it is joined with
    // what the type already holds.
    if (facet == kPVSchemaFacetPattern) type.SetFacet(facet, JoinedPattern(type, value));
    else type.SetFacet(facet, value);
    if (pvSchemaFacetCanBeFixed(facet)) type.SetFacetFixed(facet, GetNodeAttribute(child, u"fixed") == u"true");
  }
}

void PVSchemaReader::ReadList(PVSchemaListType& type, PVSchemaRef ref, const PVXmlDomNode& node) {
  bool hasItemType = false;
  const std::u16string itemName = GetNodeAttribute(node, u"itemType", &hasItemType);
  // An inline item type is read only if the itemType attribute is absent.
  if (!hasItemType) {
    type.itemType = ReadInlineSimpleType(node);
    return;
  }
  const PVSchemaRef item = ResolveTypeRef(PVSchemaQName::Parse(itemName));
  if (item.IsNone()) pvThrowSchemaError(kUnknownItemType);
  const PVSchemaSimpleType* itemType = SimpleTypeOf(item);
  if (!itemType) pvThrowSchemaError(kItemTypeComplex);
  // Items are separated by white space, so a list within a list could not be told apart. A list
  // that is registered but still unread is recognised too, as its class is known.
  if (itemType->GetVariety() == PVSchemaSimpleType::kList) pvThrowSchemaError(kItemTypeList);
  if (item == ref) pvThrowSchemaError(kListOfItself);
  type.itemType = item;
}

// Members keep their order: those named in memberTypes first, then the inline ones. With
// memberTypes="a b" and one inline type, the inline type comes third.
void PVSchemaReader::ReadUnion(PVSchemaUnionType& type, PVSchemaRef ref, const PVXmlDomNode& node) {
  const std::u16string members = GetNodeAttribute(node, u"memberTypes");
  for (const std::u16string& token : pvSchemaSplitList(members)) {
    const PVSchemaRef member = ResolveTypeRef(PVSchemaQName::Parse(token));
    if (member.IsNone()) pvThrowSchemaError(kUnknownUnionMember);
    if (!SimpleTypeOf(member)) pvThrowSchemaError(kUnionMemberComplex);
    // Catches only a union that names itself directly.
    if (member == ref) pvThrowSchemaError(kUnionOfItself);
    type.memberTypes.Add(member);
  }
  const PVXmlDomNodeList children = node.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    if (child.baseName() != u"simpleType") pvThrowSchemaError(kNotInlineSimpleType);
    type.memberTypes.Add(ReadSimpleTypeBody(PVSchemaRef::None(), child));
  }
}

void PVSchemaReader::ReadSimpleContent(PVSchemaRef ref, const PVXmlDomNode& node) {
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (!child) return;
  if (child.baseName() == u"restriction") ReadSimpleContentRestriction(ref, child);
  else if (child.baseName() == u"extension") ReadSimpleContentExtension(ref, child);
  else pvThrowSchemaError(kSimpleContentWithoutDerivation);
}

void PVSchemaReader::ReadSimpleContentExtension(PVSchemaRef ref, const PVXmlDomNode& node) {
  PVSchemaComplexType& type = ComplexTypeOf(ref);
  type.derivation = PVSchemaComplexType::kExtension;
  bool hasBase = false;
  const PVSchemaQName base = GetQNameAttribute(node, u"base", &hasBase);
  if (!hasBase) pvThrowSchemaError(kSimpleContentWithoutBase);
  SetSimpleContentBase(type, base);
  ReadAttributeUses(type, ref, node);
}

void PVSchemaReader::SetSimpleContentBase(PVSchemaComplexType& type, const PVSchemaQName& base) {
  // An absent base attribute is caught by the caller, an empty one here, both under the same code.
  if (base.local.empty()) pvThrowSchemaError(kSimpleContentWithoutBase);
  // Prefix and name are resolved in two steps so that an undeclared prefix and an unknown type are
  // reported under different codes.
  const PVUInt16 grammar = ResolvePrefix(base.prefix);
  if (grammar == kPVSchemaNoGrammar) pvThrowSchemaError(kUndeclaredSimpleContentPrefix);
  const PVSchemaRef found = table_.FindTypeRef(base.local, grammar);
  if (found.IsNone()) pvThrowSchemaError(kUnknownSimpleContentBase);
  type.baseType = found;
  // The extension adds no facets, so the content type is the base itself, which may be a simple or
  // a complex type.
  type.simpleContentType = found;
}

void PVSchemaReader::ReadSimpleContentRestriction(PVSchemaRef ref, const PVXmlDomNode& node) {
  ComplexTypeOf(ref).derivation = PVSchemaComplexType::kRestriction;
  const PVSchemaRef content =
      table_.AddTypeDef(std::make_unique<PVSchemaAtomicType>(u"", PVSchemaSimpleType::kDefinedBySchema), grammar_);
  // The cast holds because the type was created as atomic just above.
  auto& atomic = static_cast<PVSchemaAtomicType&>(*SimpleTypeOf(content));
  try {
    ReadRestriction(atomic, PVSchemaRef::None(), node, true);
  } catch (PVSchemaError* raised) {
    // Errors are thrown as pointers, so whoever catches one has to delete it. Every schema error
    // from the base or the facets is reported under the single code below; errors from the
    // attributes, read after the try block, keep their own.
    delete raised;
    pvThrowSchemaError(kSimpleContentRestriction);
  }
  PVSchemaComplexType& type = ComplexTypeOf(ref);
  type.simpleContentType = content;
  // The complex type derives from the base named in the restriction, not from the anonymous type,
  // which only carries the narrowed content.
  type.baseType = atomic.baseType;
  ReadAttributeUses(type, ref, node);
}
