#pragma once

#include "schema/pvschemarefarray.h"
#include "schema/pvschemasimpletype.h"

// A union type has no validator: its values are never checked.
class PVSchemaUnionType : public PVSchemaSimpleType {
public:
  using PVSchemaSimpleType::PVSchemaSimpleType;
  ~PVSchemaUnionType() override;

  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;
  PVInt32 GetVariety() const override { return kUnion; }
  bool IsBuiltIn() const override { return false; }
  std::vector<PVSchemaRef> GetDependencies() const override {
    return std::vector<PVSchemaRef>(memberTypes.begin(), memberTypes.end());
  }

  PVSchemaRefArray memberTypes;
};
