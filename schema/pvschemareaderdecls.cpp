/*
 * Reads element and attribute declarations, their value constraints, occurrence ranges, wildcards
 * and attribute groups into the declaration table. Global declarations, marked by a scope of None,
 * are looked up and completed, whereas local ones are created and linked to the complex type named
 * by the scope. Elements reach a content model through ReadElementParticle and ReadAny, attributes
 * reach their type through ReadAttributeDecl. Inline types lead back into the type readers, so
 * declaring one element can add many further types and declarations before it returns.
 */
#include "schema/pvschemacomplextype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemaexpansion.h"
#include "schema/pvschemareader.h"
#include "schema/pvschemaset.h"
#include "schema/pvschemasimpletype.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr PVUInt16 kLocalAttributeTwice = 8632;
constexpr PVUInt16 kAttributeWithoutName = 8612;
constexpr PVUInt16 kUnknownElementRef = 8613;
constexpr PVUInt16 kUnknownElementType = 8614;
constexpr PVUInt16 kElementWithoutName = 8633;
constexpr PVUInt16 kUnknownAttributeRef = 8634;
constexpr PVUInt16 kAttributeTypeComplex = 8636;
constexpr PVUInt16 kUnknownAttributeType = 8637;
constexpr PVUInt16 kAttributeGroupWithoutRef = 8638;
constexpr PVUInt16 kUnknownAttributeGroup = 8639;
constexpr PVUInt16 kAttributeGroupCycle = 8640;
constexpr PVUInt16 kMaxBelowMin = 8651;
constexpr PVUInt16 kBadOccurs = 8652;
constexpr PVUInt16 kUnknownSubstitutionHead = 8675;

// XML's white space characters, skipped before the sign in LeadingNumber.
constexpr std::u16string_view kOccursBlanks = u" \n\r\t";

// The leading decimal number of the text after optional blanks and a sign;
// the rest is ignored. Saturates rather than overflowing.
long LeadingNumber(const std::u16string& text) {
  std::size_t at = 0;
  while (at < text.size() && kOccursBlanks.find(text[at]) != std::u16string_view::npos) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  long value = 0;
  // Stops at the first character that is no digit: " +12x" gives 12, and text without digits gives
  // 0.
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
    value = std::min(value * 10 + (text[at] - u'0'), long(0x7FFFFFFF));
  return negative ? -value : value;
}

}  // namespace

// Returns the ref a particle should point to: the global target for a reference, otherwise the
// declaration of the given name. The target of a reference is returned unchanged, so nothing but
// the occurrences is taken from the referring node.
PVSchemaRef PVSchemaReader::ReadElementDecl(const PVXmlDomNode& node, PVSchemaRef scope) {
  set_.CountExpansion();
  const std::u16string name = GetNodeAttribute(node, u"name");
  if (name.empty()) {
    bool found = false;
    const PVSchemaQName ref = GetQNameAttribute(node, u"ref", &found);
    if (ref.local.empty() && ref.prefix.empty()) pvThrowSchemaError(kElementWithoutName);
    const PVSchemaRef target = ResolveElementRef(ref);
    if (target.IsNone()) pvThrowSchemaError(kUnknownElementRef);
    return target;
  }
  PVSchemaRef ref;
  if (scope.IsNone()) {
    // The global element has to be registered before this call; here it is only found and then
    // filled.
    ref = table_.FindElementRef(name, grammar_, scope);
  } else {
    const PVSchemaRef existing = table_.FindElementRef(name, grammar_, scope);
    // A name repeated within one type shares the first declaration. For a sequence of a, b, a the
    // model gets three particles but localElements gets two entries, and the type and constraints
    // on the second a are not read.
    if (!existing.IsNone()) return existing;
    ref = table_.AddElementDecl(std::make_unique<PVSchemaElementDecl>(name, scope, grammar_), grammar_);
    ComplexTypeOf(scope).localElements.Add(ref);
  }
  PVSchemaElementDecl* decl = table_.GetElementDecl(ref);
  ReadValueConstraint(*decl, node, table_.GetElementFormDefault(grammar_), true);
  decl->abstract = GetBooleanAttribute(node, u"abstract", false);
  decl->nillable = GetBooleanAttribute(node, u"nillable", false);
  // Only global elements can join a substitution group. The membership is stored at the head,
  // which therefore has to be resolvable by now even if its own body is still unread.
  if (scope.IsNone()) {
    const PVSchemaQName head = GetQNameAttribute(node, u"substitutionGroup");
    if (!head.local.empty() || !head.prefix.empty()) {
      const PVSchemaRef headRef = ResolveElementRef(head);
      if (headRef.IsNone()) pvThrowSchemaError(kUnknownSubstitutionHead);
      table_.GetElementDecl(headRef)->substitutionMembers.Add(ref);
    }
  }
  const PVSchemaRef type = ReadElementType(node);
  // Looked up anew by ref, since reading an inline type can add declarations to the table in the
  // meantime.
  table_.GetElementDecl(ref)->type = type;
  return ref;
}

// A type attribute takes precedence over an inline type, which is then not looked at.
PVSchemaRef PVSchemaReader::ReadElementType(const PVXmlDomNode& node) {
  const std::u16string typeName = GetNodeAttribute(node, u"type");
  PVSchemaRef type;
  if (!typeName.empty()) {
    type = ResolveTypeRef(PVSchemaQName::Parse(typeName));
    if (type.IsNone()) pvThrowSchemaError(kUnknownElementType);
    return type;
  }
  const PVXmlDomNode child = FirstSchemaChild(node);
  if (child.baseName() == u"simpleType") type = ReadSimpleTypeBody(PVSchemaRef::None(), child);
  else if (child.baseName() == u"complexType") type = ReadComplexTypeBody(PVSchemaRef::None(), child);
  // Reached with None if there is no inline type, and also for an inline simpleType without
  // children, for which ReadSimpleTypeBody returns None.
  if (type.IsNone()) type = table_.FindTypeRef(u"anyType", schemaGrammar_);
  return type;
}

void PVSchemaReader::ReadElementParticle(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node) {
  // The declaration comes before the occurrences are known, so an element with minOccurs and
  // maxOccurs of 0 is still declared in its scope although the model gets no particle for it.
  const PVSchemaRef element = ReadElementDecl(node, scope);
  PVInt32 minOccurs = 1, maxOccurs = 1;
  ReadMinMaxOccurs(node, minOccurs, maxOccurs);
  if (maxOccurs != 0) model.AddElement(element, minOccurs, maxOccurs);
}

// Overwrites value, hasDefault and fixed in any case. The form is touched only with readForm set;
// attribute references pass false, and their formDefault is then unused.
void PVSchemaReader::ReadValueConstraint(PVSchemaDecl& decl, const PVXmlDomNode& node, PVInt32 formDefault,
                                         bool readForm) const {
  bool fixed = false;
  const std::u16string fixedValue = GetNodeAttribute(node, u"fixed", &fixed);
  // Presence decides, not content: fixed="" fixes the value to the empty string. A default beside
  // it is ignored.
  if (fixed) {
    decl.value = fixedValue;
    decl.hasDefault = true;
    decl.fixed = true;
  } else {
    decl.value = GetNodeAttribute(node, u"default");
    decl.hasDefault = !decl.value.empty();
    decl.fixed = false;
  }
  if (!readForm) return;
  const std::u16string form = GetNodeAttribute(node, u"form");
  // The node's own form wins; any other text, or none, falls back to the schema's default, which
  // the caller picks for elements or attributes.
  decl.form = form == u"qualified" ? PVSchemaDecl::kQualified
              : form == u"unqualified" ? PVSchemaDecl::kUnqualified
                                       : formDefault;
}

// Yields 1 for a missing attribute and -1 for unbounded; any other result is 0 or positive.
PVInt32 PVSchemaReader::ReadOccurs(const PVXmlDomNode& node, std::u16string_view name) const {
  bool found = false;
  const std::u16string text = GetNodeAttribute(node, name, &found);
  if (!found) return 1;
  if (text == u"unbounded") return -1;
  // Zero has to be accepted here, because below a result of 0 also means text without digits,
  // which is an error. So "0" gives 0, while "abc" and "-2" throw.
  if (text == u"0") return 0;
  const long value = LeadingNumber(text);
  if (value <= 0) pvThrowSchemaError(kBadOccurs);
  // The cast loses nothing, as LeadingNumber caps its result at the greatest 32-bit signed value.
  return PVInt32(value);
}

void PVSchemaReader::ReadMinMaxOccurs(const PVXmlDomNode& node, PVInt32& minOccurs, PVInt32& maxOccurs) const {
  minOccurs = ReadOccurs(node, u"minOccurs");
  maxOccurs = ReadOccurs(node, u"maxOccurs");
  // Compared as unsigned so that unbounded, -1, becomes 4294967295 and exceeds any finite count: 2
  // to unbounded passes, unbounded to 5 throws. With signed values the first would be refused.
  if (PVUInt32(maxOccurs) < PVUInt32(minOccurs)) pvThrowSchemaError(kMaxBelowMin);
}

// A named node declares an attribute, a nameless one refers to a global attribute. Either way the
// result is also entered as an attribute use of the scope's type, if there is a scope.
PVSchemaRef PVSchemaReader::ReadAttributeDecl(const PVXmlDomNode& node, PVSchemaRef scope) {
  set_.CountExpansion();
  const std::u16string name = GetNodeAttribute(node, u"name");
  PVSchemaRef ref;
  if (!name.empty()) {
    if (scope.IsNone()) {
      ref = table_.FindAttributeRef(name, grammar_, scope);
    } else {
      // Attributes from attribute groups are declared in the scope of the referring type, so a
      // name given both in a group and in the type is caught here too if both belong to the same
      // grammar.
      if (HasLocalAttribute(scope, name)) pvThrowSchemaError(kLocalAttributeTwice);
      ref = table_.AddAttributeDecl(std::make_unique<PVSchemaAttributeDecl>(name, scope, grammar_), grammar_);
    }
    PVSchemaAttributeDecl* decl = table_.GetAttributeDecl(ref);
    ReadValueConstraint(*decl, node, table_.GetAttributeFormDefault(grammar_), true);
    ReadAttributeType(*decl, node);
  } else {
    const PVSchemaQName target = GetQNameAttribute(node, u"ref");
    if (target.local.empty() && target.prefix.empty()) pvThrowSchemaError(kAttributeWithoutName);
    const PVSchemaRef referenced = ResolveAttributeRef(target);
    if (referenced.IsNone()) pvThrowSchemaError(kUnknownAttributeRef);
    // Each reference gets a declaration of its own built on the global one, so the use, default
    // and fixed value set for this type do not change the global attribute.
    auto use = std::make_unique<PVSchemaAttributeDecl>(referenced);
    use->scope = scope;
    ref = table_.AddAttributeDecl(std::move(use), grammar_);
    ReadValueConstraint(*table_.GetAttributeDecl(ref), node, PVSchemaDecl::kUnqualified, false);
  }
  PVSchemaAttributeDecl* decl = table_.GetAttributeDecl(ref);
  const std::u16string use = GetNodeAttribute(node, u"use");
  if (use == u"prohibited") decl->use = PVSchemaAttributeDecl::kProhibited;
  else if (use == u"required") decl->use = PVSchemaAttributeDecl::kRequired;
  // A prohibited attribute is entered like the others and is told apart only by its use.
  if (!scope.IsNone()) ComplexTypeOf(scope).attributeUses.Add(ref);
  return ref;
}

// Every local declaration of a scope is one of its type's attribute uses:
// they are searched rather than all of the grammar's declarations, which
// schemas of many types and attribute groups hold by the thousand.
bool PVSchemaReader::HasLocalAttribute(PVSchemaRef scope, std::u16string_view name) const {
  for (const PVSchemaRef use : ComplexTypeOf(scope).attributeUses) {
    const PVSchemaAttributeDecl* decl = table_.GetAttributeDecl(use);
    // The grammar is compared as well, because a group owned by another schema puts declarations
    // of that schema's grammar into the same type.
    if (use.Grammar() == grammar_ && decl && decl->scope == scope && decl->name == name) return true;
  }
  return false;
}

void PVSchemaReader::ReadAttributeType(PVSchemaAttributeDecl& decl, const PVXmlDomNode& node) {
  const std::u16string typeName = GetNodeAttribute(node, u"type");
  if (!typeName.empty()) {
    const PVSchemaRef type = ResolveTypeRef(PVSchemaQName::Parse(typeName));
    if (type.IsNone()) pvThrowSchemaError(kUnknownAttributeType);
    // Attribute values are plain text, so a complex type cannot describe them. The kind is known
    // from registration, even before the type's body is read.
    if (table_.GetTypeDef(type)->GetKind() != PVSchemaTypeDef::kSimple) pvThrowSchemaError(kAttributeTypeComplex);
    decl.type = type;
    return;
  }
  const PVXmlDomNode child = FirstSchemaChild(node);
  PVSchemaRef type;
  if (child.baseName() == u"simpleType") type = ReadSimpleTypeBody(PVSchemaRef::None(), child);
  // No type at all, or an inline simpleType without children, means anySimpleType.
  decl.type = type.IsNone() ? table_.FindTypeRef(u"anySimpleType", schemaGrammar_) : type;
}

void PVSchemaReader::ReadAttributeUses(PVSchemaComplexType& type, PVSchemaRef scope, const PVXmlDomNode& node,
                                       bool inGroup) {
  const PVXmlDomNodeList children = node.childNodes();
  std::size_t index = 0;
  bool started = false;
  for (PVXmlDomNode child = NextSchemaChild(children, index); child; child = NextSchemaChild(children, index)) {
    const std::u16string kind = child.baseName();
    const bool attributeKind = kind == u"attribute" || kind == u"attributeGroup" || kind == u"anyAttribute";
    // Everything ahead of the first attribute is skipped, be it particles or the facets of a
    // simple content restriction. With sequence, attribute, attributeGroup, anyAttribute, the
    // sequence is passed over and the other three are read.
    if (!started && !attributeKind) continue;
    started = true;
    if (kind == u"attribute") ReadAttributeDecl(child, scope);
    else if (kind == u"attributeGroup") ReadAttributeGroupRef(type, scope, child);
    else {
      // anyAttribute, which ends the attributes.
      if (kind == u"anyAttribute") AddAttributeWildcard(type, ReadWildcard(child), !inGroup);
      // Any other child that follows an attribute ends the reading as well.
      break;
    }
  }
}

// The complete wildcard allows what every wildcard of the type and of its
// attribute groups allows; its process contents are the type's own
// wildcard's, else the first group's.
void PVSchemaReader::AddAttributeWildcard(PVSchemaComplexType& type, const PVSchemaWildcard& wildcard,
                                          bool typesOwn) const {
  if (!type.attributeWildcard) {
    type.attributeWildcard = wildcard;
    return;
  }
  // Own and group wildcards meet here: if a group allows namespaces a and b and the type allows b
  // and c, only b remains. The type's own wildcard comes last, since reading stops at
  // anyAttribute, so its process contents must replace those of the groups.
  type.attributeWildcard->IntersectNamespaces(wildcard);
  if (typesOwn) type.attributeWildcard->SetProcessContents(wildcard.GetProcessContents());
}

// Adds the group's attributes straight to the referring type; nested groups come back here through
// ReadAttributeUses.
void PVSchemaReader::ReadAttributeGroupRef(PVSchemaComplexType& type, PVSchemaRef scope, const PVXmlDomNode& node) {
  const PVSchemaQName ref = GetQNameAttribute(node, u"ref");
  if (ref.local.empty() && ref.prefix.empty()) pvThrowSchemaError(kAttributeGroupWithoutRef);
  PVSchemaReader* owner = nullptr;
  const PVXmlDomNode* definition = ResolveDefinitionRef(ref, kAttributeGroup, &owner);
  if (!definition) pvThrowSchemaError(kUnknownAttributeGroup);
  // The same group may be used again once its expansion is over; only a group met inside itself is
  // refused.
  if (std::find(attributeGroupsInProgress_.begin(), attributeGroupsInProgress_.end(), definition) !=
      attributeGroupsInProgress_.end())
    pvThrowSchemaError(kAttributeGroupCycle);
  const PVSchemaExpansion expanding(attributeGroupsInProgress_, definition);
  // The owner supplies the grammar and the prefixes, the caller the type and scope. The last
  // argument marks a wildcard found there as not the type's own.
  owner->ReadAttributeUses(type, scope, *definition, true);
}

void PVSchemaReader::ReadAny(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node) {
  set_.CountExpansion();
  // A wildcard enters the model as an element declaration that carries it. Braces cannot occur in
  // an XML name, so this name never equals that of a declared element, and each wildcard gets a
  // new declaration without a search for an existing one.
  const PVSchemaRef ref =
      table_.AddElementDecl(std::make_unique<PVSchemaElementDecl>(u"{any}", scope, grammar_), grammar_);
  table_.GetElementDecl(ref)->SetWildcard(std::make_unique<PVSchemaWildcard>(ReadWildcard(node)));
  PVInt32 minOccurs = 1, maxOccurs = 1;
  ReadMinMaxOccurs(node, minOccurs, maxOccurs);
  if (maxOccurs != 0) model.AddElement(ref, minOccurs, maxOccurs);
}

PVSchemaWildcard PVSchemaReader::ReadWildcard(const PVXmlDomNode& node) const {
  PVSchemaWildcard wildcard;
  const std::u16string namespaces = GetNodeAttribute(node, u"namespace");
  // Stored as a negation: the target namespace is listed and everything listed is excluded.
  if (namespaces == u"##other") {
    wildcard.SetAny(false);
    wildcard.SetNegated(true);
    wildcard.AddNamespace(targetNamespace_);
  } else if (!namespaces.empty() && namespaces != u"##any") {
    wildcard.SetAny(false);
    // Keywords are replaced token by token, with the empty string for no namespace:
    // "##targetNamespace ##local" lists the target namespace and the empty string. Other tokens
    // are taken as namespace names.
    for (const std::u16string& token : pvSchemaSplitList(namespaces))
      wildcard.AddNamespace(token == u"##targetNamespace" ? targetNamespace_
                            : token == u"##local"         ? std::u16string()
                                                          : token);
  }
  const std::u16string processContents = GetNodeAttribute(node, u"processContents");
  // A missing or unknown value means strict.
  wildcard.SetProcessContents(processContents == u"lax"    ? PVSchemaWildcard::kLax
                              : processContents == u"skip" ? PVSchemaWildcard::kSkip
                                                           : PVSchemaWildcard::kStrict);
  return wildcard;
}
