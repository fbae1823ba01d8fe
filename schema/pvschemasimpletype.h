#pragma once

#include "schema/pvschematypedef.h"

#include <cstddef>

class PVSchemaDeclTable;
class PVSchemaEnumeration;

// A simple type: atomic, list or union.
class PVSchemaSimpleType : public PVSchemaTypeDef {
public:
  // Varieties.
  static constexpr PVInt32 kAtomic = 0;
  static constexpr PVInt32 kList = 1;
  static constexpr PVInt32 kUnion = 2;

  // Attribute type codes: the declared-value codes of a DTD.
  static constexpr PVUInt8 kCodeText = 0;
  static constexpr PVUInt8 kCodeEntity = 1;
  static constexpr PVUInt8 kCodeEntities = 2;
  static constexpr PVUInt8 kCodeId = 3;
  static constexpr PVUInt8 kCodeIdRef = 4;
  static constexpr PVUInt8 kCodeIdRefs = 5;
  static constexpr PVUInt8 kCodeNmToken = 8;
  static constexpr PVUInt8 kCodeNmTokens = 9;
  static constexpr PVUInt8 kCodeNotation = 10;
  static constexpr PVUInt8 kCodeEnumeration = 15;

  using PVSchemaTypeDef::PVSchemaTypeDef;

  PVInt32 GetKind() const override { return kSimple; }
  virtual PVUInt8 GetAttributeTypeCode(const PVSchemaDeclTable*) const { return kCodeText; }
  virtual const PVSchemaEnumeration* GetEnumeration(const PVSchemaDeclTable*) const { return nullptr; }
  virtual PVInt32 GetVariety() const = 0;
  // 0 when the value is valid, else -1 with the reason in the buffer (cut to
  // its length, always terminated). Only enumerations are checked.
  virtual PVInt32 Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                           std::size_t length) const;
};
