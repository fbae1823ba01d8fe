#pragma once

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaref.h"
#include "schema/pvschemarefarray.h"
#include "schema/pvschematypedef.h"
#include "schema/pvschemawildcard.h"

#include <optional>

class PVSchemaAttributeDecl;
class PVSchemaDeclTable;

// The type of elements with attributes or element content. Its content kind:
// a simple content type means text only; else mixed; else the content
// model's empty flag means empty content, and element content otherwise.
class PVSchemaComplexType : public PVSchemaTypeDef {
public:
  // Derivation codes.
  static constexpr PVInt32 kRestriction = 0;  // also no derivation
  static constexpr PVInt32 kExtension = 1;

  using PVSchemaTypeDef::PVSchemaTypeDef;
  ~PVSchemaComplexType() override;

  PVInt32 GetKind() const override { return kComplex; }
  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;

  // Inherits attribute uses and content from a complex base type, once, and
  // builds the content automaton. Bases are derived first; a base whose
  // derivation is under way (a cycle of base types) counts as derived.
  // Simple content over a base without it raises message 8605.
  void Derive(const PVSchemaDeclTable& table);
  // Whether a use of the same name and namespace is here already: the first
  // use of that name decides.
  bool HasAttributeUse(const PVSchemaDeclTable& table, const PVSchemaAttributeDecl& decl) const;

  PVInt32 derivation = kRestriction;
  PVSchemaRef baseType;           // none without a base
  PVSchemaRef simpleContentType;  // the simple type of text-only content; none otherwise
  bool mixed = false;
  bool derived = false;
  PVSchemaRefArray localElements;  // the element declarations scoped to this type
  PVSchemaRefArray attributeUses;  // the attribute declarations that apply to its elements
  // Its anyAttribute: the attributes of other names its elements take.
  std::optional<PVSchemaWildcard> attributeWildcard;
  PVSchemaContentModel contentModel;

private:
  PVSchemaComplexType* ComplexBase(const PVSchemaDeclTable& table) const;
  // Steps after the base is derived; the base may be null.
  void DeriveFrom(const PVSchemaDeclTable& table, const PVSchemaComplexType* base);
};
