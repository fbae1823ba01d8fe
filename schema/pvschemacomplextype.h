#pragma once

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaref.h"
#include "schema/pvschemarefarray.h"
#include "schema/pvschematypedef.h"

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

  PVInt32 derivation = kRestriction;
  PVSchemaRef baseType;           // none without a base
  PVSchemaRef simpleContentType;  // the simple type of text-only content; none otherwise
  bool mixed = false;
  bool derived = false;
  PVSchemaRefArray localElements;  // the element declarations scoped to this type
  PVSchemaRefArray attributeUses;  // the attribute declarations that apply to its elements
  PVSchemaContentModel contentModel;
};
