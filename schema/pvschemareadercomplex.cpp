/*
 * Turns the body of a complex type into a content model, a derivation and attribute uses. Global
 * types must already be in the declaration table and are filled in place, while anonymous ones are
 * added as they are met. The particle methods recurse through ReadParticles and write to one
 * content model in document order, so each BeginGroup has to be closed by its EndGroup before the
 * next sibling is read. The scope passed down is the ref of the complex type that owns the local
 * declarations, and it stays the same inside referenced groups.
 */
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemaexpansion.h"
#include "schema/pvschemareader.h"
#include "schema/pvschemaset.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kUnregisteredType = 8611;
constexpr PVUInt16 kComplexContentWithoutDerivation = 8617;
// Restriction and extension have separate codes for the same three mistakes; ReadComplexDerivation
// picks one by its extension flag.
constexpr PVUInt16 kRestrictionWithoutBase = 8618;
constexpr PVUInt16 kRestrictionOfItself = 8619;
constexpr PVUInt16 kUnknownRestrictionBase = 8620;
constexpr PVUInt16 kExtensionWithoutBase = 8621;
constexpr PVUInt16 kExtensionOfItself = 8622;
constexpr PVUInt16 kUnknownExtensionBase = 8623;
constexpr PVUInt16 kElementNotAllowed = 8624;
constexpr PVUInt16 kGroupNotAllowed = 8625;
constexpr PVUInt16 kGroupWithoutRef = 8626;
constexpr PVUInt16 kUnknownGroup = 8627;
constexpr PVUInt16 kGroupCycle = 8628;
constexpr PVUInt16 kAllMaxOccurs = 8629;
constexpr PVUInt16 kAllMinOccurs = 8630;
constexpr PVUInt16 kAllChildNotElement = 8631;

// Group kinds handed to BeginGroup; a group reference is a kind of its own, wrapped around the
// compositor of the definition.
constexpr PVInt32 kSequence = 0;
constexpr PVInt32 kChoice = 1;
constexpr PVInt32 kAll = 2;
constexpr PVInt32 kGroupReference = 3;

}  // namespace

// The kind of the registered type, not the node's tag, decides which reader fills it. The schema
// grammar's own anyType is left as it stands.
void PVSchemaReader::ReadGlobalTypeBody(const PVXmlDomNode& node) {
  const std::u16string name = GetNodeAttribute(node, u"name");
  if (name == u"anyType" && grammar_ == schemaGrammar_) return;
  const PVSchemaRef ref = table_.FindTypeRef(name, grammar_);
  if (ref.IsNone()) pvThrowSchemaError(kUnregisteredType);
  if (table_.GetTypeDef(ref)->GetKind() == PVSchemaTypeDef::kSimple) ReadSimpleTypeBody(ref, node);
  else ReadComplexTypeBody(ref, node);
}

// A ref of None stands for an anonymous type, which is added here under an empty name; the caller
// has to keep the returned ref to reach it.
PVSchemaRef PVSchemaReader::ReadComplexTypeBody(PVSchemaRef ref, const PVXmlDomNode& node) {
  if (ref.IsNone()) ref = table_.AddTypeDef(std::make_unique<PVSchemaComplexType>(u""), grammar_);
  PVSchemaComplexType& type = ComplexTypeOf(ref);
  type.mixed = GetBooleanAttribute(node, u"mixed", false);
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (!child) return ref;
  if (child.baseName() == u"simpleContent") {
    ReadSimpleContent(ref, child);
  } else if (child.baseName() == u"complexContent") {
    ReadComplexContent(ref, child);
  } else {
    // Particles and attributes are read in two passes over the same children: ReadParticles stops
    // at the first attribute and ReadAttributeUses skips the particles before it. An element
    // placed directly here is an error.
    ReadParticles(type.contentModel, ref, node, false, true, false);
    ReadAttributeUses(type, ref, node);
  }
  return ref;
}

void PVSchemaReader::ReadComplexContent(PVSchemaRef ref, const PVXmlDomNode& node) {
  PVSchemaComplexType& type = ComplexTypeOf(ref);
  const std::u16string mixed = GetNodeAttribute(node, u"mixed");
  // Replaces the value taken from the complexType node only if the attribute is given with some
  // text.
  if (!mixed.empty()) type.mixed = mixed == u"true";
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (child.baseName() == u"restriction") ReadComplexDerivation(ref, child, false);
  else if (child.baseName() == u"extension") ReadComplexDerivation(ref, child, true);
  else pvThrowSchemaError(kComplexContentWithoutDerivation);
}

void PVSchemaReader::ReadComplexDerivation(PVSchemaRef ref, const PVXmlDomNode& node, bool extension) {
  PVSchemaComplexType& type = ComplexTypeOf(ref);
  type.derivation = extension ? PVSchemaComplexType::kExtension : PVSchemaComplexType::kRestriction;
  const std::u16string baseName = GetNodeAttribute(node, u"base");
  if (baseName.empty()) pvThrowSchemaError(extension ? kExtensionWithoutBase : kRestrictionWithoutBase);
  // The base only has to be registered, its body may still be unread, because nothing but its ref
  // is stored. Its particles are not merged in here.
  const PVSchemaRef base = ResolveTypeRef(PVSchemaQName::Parse(baseName));
  if (base.IsNone()) pvThrowSchemaErrorWith(extension ? kUnknownExtensionBase : kUnknownRestrictionBase, baseName);
  if (base == ref) pvThrowSchemaError(extension ? kExtensionOfItself : kRestrictionOfItself);
  type.baseType = base;
  if (extension) {
    // The added particles get a sequence of their own that occurs once, which keeps them together
    // as one group.
    type.contentModel.BeginGroup(kSequence, 1, 1);
    ReadParticles(type.contentModel, ref, node, true, true, false);
    type.contentModel.EndGroup();
  } else {
    ReadParticles(type.contentModel, ref, node, false, true, false);
  }
  ReadAttributeUses(type, ref, node);
}

// The flags say what may stand directly under this node: a forbidden element or group throws,
// while a forbidden wildcard is passed over. The first child of another kind, such as an
// attribute, ends the loop without an error.
void PVSchemaReader::ReadParticles(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node,
                                   bool elements, bool groups, bool wildcards) {
  const PVXmlDomNodeList children = node.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    const std::u16string kind = child.baseName();
    if (kind == u"element") {
      if (!elements) pvThrowSchemaError(kElementNotAllowed);
      ReadElementParticle(model, scope, child);
    } else if (kind == u"group") {
      if (!groups) pvThrowSchemaError(kGroupNotAllowed);
      ReadGroupRef(model, scope, child);
    } else if (kind == u"all") {
      ReadAll(model, scope, child);
    } else if (kind == u"choice") {
      ReadCompositor(model, scope, child, kChoice);
    } else if (kind == u"sequence") {
      ReadCompositor(model, scope, child, kSequence);
    } else if (kind == u"any") {
      if (wildcards) ReadAny(model, scope, child);
    } else {
      break;
    }
  }
}

void PVSchemaReader::ReadCompositor(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node,
                                    PVInt32 compositor) {
  set_.CountExpansion();
  PVInt32 minOccurs = 1, maxOccurs = 1;
  ReadMinMaxOccurs(node, minOccurs, maxOccurs);
  // Nothing below a compositor that never occurs is read, so its local elements are not declared
  // either. This takes minOccurs="0" as well, since maxOccurs="0" with the default minimum of 1
  // already throws in ReadMinMaxOccurs.
  if (maxOccurs == 0) return;
  model.BeginGroup(compositor, minOccurs, maxOccurs);
  ReadParticles(model, scope, node, true, true, true);
  model.EndGroup();
}

void PVSchemaReader::ReadAll(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node) {
  set_.CountExpansion();
  PVInt32 minOccurs = 1, maxOccurs = 1;
  ReadMinMaxOccurs(node, minOccurs, maxOccurs);
  if (maxOccurs != 1) pvThrowSchemaError(kAllMaxOccurs);
  if (minOccurs != 1) pvThrowSchemaError(kAllMinOccurs);
  model.BeginGroup(kAll, 1, 1);
  const PVXmlDomNodeList children = node.childNodes();
  std::size_t index = 0;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    if (child.baseName() != u"element") pvThrowSchemaError(kAllChildNotElement);
    ReadElementParticle(model, scope, child);
  }
  model.EndGroup();
}

void PVSchemaReader::ReadGroupRef(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node) {
  set_.CountExpansion();
  PVInt32 minOccurs = 1, maxOccurs = 1;
  ReadMinMaxOccurs(node, minOccurs, maxOccurs);
  if (maxOccurs == 0) return;
  // The occurrences of the reference go on this outer group and the definition's compositor nests
  // in it. A reference with minOccurs="0" maxOccurs="unbounded" to a group holding a plain
  // sequence gives BeginGroup(3, 0, -1), then BeginGroup(0, 1, 1).
  model.BeginGroup(kGroupReference, minOccurs, maxOccurs);
  const PVSchemaQName ref = GetQNameAttribute(node, u"ref");
  if (ref.local.empty() && ref.prefix.empty()) pvThrowSchemaError(kGroupWithoutRef);
  PVSchemaReader* owner = nullptr;
  const PVXmlDomNode* definition = ResolveDefinitionRef(ref, kModelGroup, &owner);
  if (!definition) pvThrowSchemaError(kUnknownGroup);
  // Definitions are compared by node address, so groups with equal names in different namespaces
  // are not confused. Only groups still being expanded count: two sibling references to one group
  // are no cycle.
  if (std::find(groupsInProgress_.begin(), groupsInProgress_.end(), definition) != groupsInProgress_.end())
    pvThrowSchemaError(kGroupCycle);
  {
    const PVSchemaExpansion expanding(groupsInProgress_, definition);
    // The owner reads the definition, so names in it resolve in the schema that declares the
    // group, while model and scope remain those of the referring type. Directly under a definition
    // only compositors are read; an element or group there throws.
    owner->ReadParticles(model, scope, *definition, false, false, false);
  }
  model.EndGroup();
}
