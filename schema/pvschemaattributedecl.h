#pragma once

#include "schema/pvschemadecl.h"

class PVSchemaAttributeDecl : public PVSchemaDecl {
public:
  // Use codes.
  static constexpr PVInt32 kOptional = 0;
  static constexpr PVInt32 kRequired = 1;
  static constexpr PVInt32 kProhibited = 2;

  PVSchemaAttributeDecl() = default;
  PVSchemaAttributeDecl(std::u16string_view declName, PVSchemaRef declScope, PVUInt16 grammar)
      : PVSchemaDecl(declName, declScope, grammar) {}
  // A use written with a ref: nameless, in the referenced declaration's
  // grammar, until CopyFrom fills it from that declaration.
  explicit PVSchemaAttributeDecl(PVSchemaRef referenced) : ref(referenced) { grammarIndex = referenced.Grammar(); }
  ~PVSchemaAttributeDecl() override;

  // Takes name, grammar index, type and form from the declaration (qualified
  // for a global one); keeps its own scope, ref, use, default, fixed value and wildcard.
  void CopyFrom(const PVSchemaAttributeDecl& other);

  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;

  PVSchemaRef ref;  // the global declaration a ref use points at; none otherwise
  PVInt32 use = kOptional;
  PVInt16 attributeId = 0;  // given by the document type; -1 for a prohibited use
};
