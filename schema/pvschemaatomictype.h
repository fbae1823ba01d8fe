#pragma once

#include "schema/pvschemaenumeration.h"
#include "schema/pvschemaref.h"
#include "schema/pvschemasimpletype.h"

#include <memory>

class PVSchemaAtomicType : public PVSchemaSimpleType {
public:
  // The built-in index of a type that a schema defines.
  static constexpr PVInt32 kDefinedBySchema = 45;

  PVSchemaAtomicType() = default;
  PVSchemaAtomicType(std::u16string_view typeName, PVInt32 builtIn)
      : PVSchemaSimpleType(typeName), builtInIndex(builtIn) {}
  ~PVSchemaAtomicType() override;

  PVInt32 GetVariety() const override { return kAtomic; }
  PVUInt8 GetAttributeTypeCode(const PVSchemaDeclTable* table) const override;
  // Its own enumeration; without one, the nearest base type's (when a table is given).
  const PVSchemaEnumeration* GetEnumeration(const PVSchemaDeclTable* table) const override;
  void AddEnumeration(std::u16string_view value);

  PVInt32 builtInIndex = kDefinedBySchema;
  PVSchemaRef baseType;  // none for built-in types

private:
  std::unique_ptr<PVSchemaEnumeration> enumeration_;
};
