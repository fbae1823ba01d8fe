/*
 * A simple type whose values are lists of items of another simple type. The one reference itemType
 * is reported both as the type's dependency and as its validator source, so the two cannot
 * disagree.
 */
#pragma once

#include "schema/pvschemaref.h"
#include "schema/pvschemasimpletype.h"

class PVSchemaListType : public PVSchemaSimpleType {
public:
  PVSchemaListType() = default;
  /* Leaves itemType at its default, so the item type has to be assigned separately. */
  PVSchemaListType(std::u16string_view typeName, PVInt32 builtIn) : PVSchemaSimpleType(typeName), builtInIndex(builtIn) {}
  ~PVSchemaListType() override;

  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;
  PVInt32 GetVariety() const override { return kList; }
  PVUInt8 GetAttributeTypeCode(const PVSchemaDeclTable* table) const override;
  bool IsBuiltIn() const override { return builtInIndex != kDefinedBySchema; }
  std::vector<PVSchemaRef> GetDependencies() const override { return {itemType}; }

  /* Decides both the attribute type code and whether CreateValidator derives anything: any value
     but kDefinedBySchema makes the type built in. */
  PVInt32 builtInIndex = kDefinedBySchema;
  PVSchemaRef itemType;

protected:
  PVSchemaRef GetValidatorSource() const override { return itemType; }
  std::unique_ptr<PVDatatype> CreateValidator(PVDatatype* itemValidator,
                                              std::optional<std::u16string>* refusal) const override;
};
