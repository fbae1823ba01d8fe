#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

class PVSchemaSimpleType;
class PVSchemaComplexType;

// A type definition of a grammar's type list. A plain one is the any type
// ("anyType"); simple and complex types derive from it.
class PVSchemaTypeDef {
public:
  // Kinds.
  static constexpr PVInt32 kAnyType = 0;
  static constexpr PVInt32 kSimple = 1;
  static constexpr PVInt32 kComplex = 2;

  PVSchemaTypeDef() = default;
  explicit PVSchemaTypeDef(std::u16string_view typeName) : name(typeName) {}
  PVSchemaTypeDef(const PVSchemaTypeDef&) = delete;
  PVSchemaTypeDef& operator=(const PVSchemaTypeDef&) = delete;
  virtual ~PVSchemaTypeDef();

  virtual PVInt32 GetKind() const { return kAnyType; }
  const PVSchemaSimpleType* AsSimpleType() const;
  PVSchemaSimpleType* AsSimpleType();
  const PVSchemaComplexType* AsComplexType() const;
  PVSchemaComplexType* AsComplexType();

  std::u16string name;  // empty for an anonymous type
};
