#pragma once

#include "schema/pvschemarefarray.h"
#include "schema/pvschemasimpletype.h"

// A union type has no validator of its own: a value is valid when one of its
// member types, tried in order, accepts it.
class PVSchemaUnionType : public PVSchemaSimpleType {
public:
  using PVSchemaSimpleType::PVSchemaSimpleType;
  ~PVSchemaUnionType() override;

  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;
  PVInt32 GetVariety() const override { return kUnion; }
  bool IsBuiltIn() const override { return false; }
  // The last member's reason when none accepts the value.
  PVInt32 Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                   std::size_t length) const override;
  std::vector<PVSchemaRef> GetDependencies() const override {
    return std::vector<PVSchemaRef>(memberTypes.begin(), memberTypes.end());
  }

  PVSchemaRefArray memberTypes;
};
