#pragma once

#include "schema/pvschemaenumeration.h"
#include "schema/pvschemafacets.h"
#include "schema/pvschemaref.h"
#include "schema/pvschemasimpletype.h"

#include <array>
#include <memory>
#include <string>

class PVSchemaAtomicType : public PVSchemaSimpleType {
public:
  PVSchemaAtomicType() = default;
  PVSchemaAtomicType(std::u16string_view typeName, PVInt32 builtIn)
      : PVSchemaSimpleType(typeName), builtInIndex(builtIn) {}
  ~PVSchemaAtomicType() override;

  void Write(PVStream& stream) const override;
  void Read(PVStream& stream) override;
  PVInt32 GetVariety() const override { return kAtomic; }
  PVUInt8 GetAttributeTypeCode(const PVSchemaDeclTable* table) const override;
  // Its own enumeration; without one, the nearest base type's (when a table is given).
  const PVSchemaEnumeration* GetEnumeration(const PVSchemaDeclTable* table) const override;
  const PVSchemaEnumeration* GetOwnEnumeration() const { return enumeration_.get(); }
  void AddEnumeration(std::u16string_view value);
  void RemoveEnumeration() { enumeration_.reset(); }
  bool IsBuiltIn() const override { return builtInIndex != kDefinedBySchema; }
  // Its own whiteSpace facet; without one, the nearest base type's.
  PVSchemaWhiteSpace GetWhiteSpace(const PVSchemaDeclTable* table) const override;
  std::vector<PVSchemaRef> GetDependencies() const override { return {baseType}; }

  // The enumeration facet adds a value; any other replaces the facet's value.
  void SetFacet(PVInt32 facet, std::u16string_view value);
  // Stored and written; the validator is built without them.
  void SetFacetFixed(PVInt32 facet, bool fixed);
  const std::u16string& GetFacet(PVInt32 facet) const { return facets_[std::size_t(facet)]; }
  // Whether the facet was given at all: a pattern may be given as "".
  bool IsFacetGiven(PVInt32 facet) const { return givenFacets_[std::size_t(facet)]; }
  bool IsFacetFixed(PVInt32 facet) const { return fixedFacets_[std::size_t(facet)]; }

  PVInt32 builtInIndex = kDefinedBySchema;
  PVSchemaRef baseType;  // none for built-in types

protected:
  PVSchemaRef GetValidatorSource() const override { return baseType; }
  std::unique_ptr<PVDatatype> CreateValidator(PVDatatype* base, std::optional<std::u16string>* refusal) const override;

private:
  static bool IsFacetNumber(PVInt32 facet) { return facet >= 0 && facet < kPVSchemaFacetCount; }

  std::array<std::u16string, kPVSchemaFacetCount> facets_;
  std::array<bool, kPVSchemaFacetCount> givenFacets_{};
  std::array<bool, kPVSchemaFacetCount> fixedFacets_{};
  std::unique_ptr<PVSchemaEnumeration> enumeration_;
};
