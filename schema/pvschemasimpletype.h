#pragma once

#include "schema/pvschemaref.h"
#include "schema/pvschemawhitespace.h"
#include "schema/pvschematypedef.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDatatype;
class PVSchemaDeclTable;
class PVSchemaEnumeration;

// A simple type: atomic, list or union. Its datatype validator is made on
// first use: a built-in type's is the datatype library's shared one, a type
// the schema defines derives its own from its base's.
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

  // The built-in index of a type that a schema defines.
  static constexpr PVInt32 kDefinedBySchema = 45;

  PVSchemaSimpleType();
  explicit PVSchemaSimpleType(std::u16string_view typeName);
  ~PVSchemaSimpleType() override;

  PVInt32 GetKind() const override { return kSimple; }
  virtual PVUInt8 GetAttributeTypeCode(const PVSchemaDeclTable*) const { return kCodeText; }
  virtual const PVSchemaEnumeration* GetEnumeration(const PVSchemaDeclTable*) const { return nullptr; }
  virtual PVInt32 GetVariety() const = 0;
  virtual bool AcceptsFacet(PVInt32) const { return true; }
  // 0 when the value is valid, else -1 with the reason in the buffer (cut to
  // its length, always terminated). Without the datatype library, a value is
  // not valid: the reason is the library's message 63612.
  virtual PVInt32 Validate(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                           std::size_t length) const;
  // The validator, made on first use; null when none can be made (a later
  // call tries again, unless the whole derivation was there and gave none). A type the schema defines derives its validator from
  // the one of its base (or item) type, which is made first: the chain is
  // walked with its own stack, and a cycle of bases gets no validator.
  PVDatatype* GetValidator(const PVSchemaDeclTable* table) const;
  virtual bool IsBuiltIn() const = 0;
  // What the type does with a value's white space before checking it.
  virtual PVSchemaWhiteSpace GetWhiteSpace(const PVSchemaDeclTable*) const { return PVSchemaWhiteSpace::kCollapse; }
  // Whether the type's derivation reaches the target through base, item or
  // member types. A walk that comes back to a type it passed ends there.
  bool DependsOn(const PVSchemaDeclTable& table, PVSchemaRef target) const;
  // Makes the validator, raising the schema error of facets the base type
  // refuses: a pattern that is no regular expression, a value outside the
  // base's value space or of the wrong form, a facet the base does not take.
  void CheckFacets(const PVSchemaDeclTable& table) const;
  // The types this one is made from: the base of an atomic type, the item
  // type of a list, the members of a union.
  virtual std::vector<PVSchemaRef> GetDependencies() const = 0;

  // Simple types alive; the shared registry goes with the last of them.
  static long GetLiveCount();

protected:
  // The type whose validator this one's derives from: an atomic type's base,
  // a list's item type; none for a union.
  virtual PVSchemaRef GetValidatorSource() const { return PVSchemaRef::None(); }
  // A new validator for a type the schema defines, derived from the source
  // type's validator (null when it has none); null when none can be made,
  // with the library's text in *refusal when it refused to make it.
  virtual std::unique_ptr<PVDatatype> CreateValidator(PVDatatype* source,
                                                      std::optional<std::u16string>* refusal) const;

private:
  // GetValidator, with the datatype library's refusal of a validator on the
  // way in refusal.
  PVDatatype* MakeValidator(const PVSchemaDeclTable* table, std::optional<std::u16string>& refusal) const;
  PVInt32 ValidateByEnumeration(const PVSchemaDeclTable* table, std::u16string_view value, PVWChar* buffer,
                                std::size_t length) const;

  mutable PVDatatype* validator_ = nullptr;
  mutable std::unique_ptr<PVDatatype> ownValidator_;
  mutable bool noValidator_ = false;
};
