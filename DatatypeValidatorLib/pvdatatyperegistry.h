#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>
#include <unordered_map>

class PVDatatypeValidator;
class PVDvFacetTable;

// The validators of the built-in simple types, shared by every schema simple
// type: made on first demand, each once, and deleted with the registry when
// the last simple type goes. The types built from other built-in types are
// made by restricting their base with fixed facets, as a schema would.
class PVDatatypeRegistry {
public:
  // The shared registry; null when it cannot be made (a later call tries again).
  static PVDatatypeRegistry* Get();
  // Deletes the shared registry, when there is one.
  static void Delete();

  ~PVDatatypeRegistry();
  PVDatatypeRegistry(const PVDatatypeRegistry&) = delete;
  PVDatatypeRegistry& operator=(const PVDatatypeRegistry&) = delete;

  // The registered validator of a built-in type name (not the caller's),
  // made now when it is not yet there; null for any other name.
  PVDatatypeValidator* GetValidator(const PVWChar* typeName);
  // A new validator of a built-in name, registered; null for any other name.
  // Errors of making it pass out, and nothing is registered then.
  PVDatatypeValidator* CreateValidator(const PVWChar* typeName);
  // Takes the validator under its name, replacing one held before.
  void RegisterValidator(PVDatatypeValidator* validator);
  // A new validator of the name, restricting the base by the facets (or
  // making a list of it); the caller owns it. Null when it cannot be made.
  // Facet errors pass out as the library's exceptions.
  PVDatatypeValidator* DeriveValidator(const PVWChar* typeName, PVDatatypeValidator* base,
                                       PVDvFacetTable* facets, bool byList);

private:
  PVDatatypeRegistry();

  PVDatatypeValidator* MakeBuiltIn(std::u16string_view name);
  PVDatatypeValidator* DeriveFromBuiltIn(std::u16string_view name, const PVWChar* baseName,
                                         PVDvFacetTable& facets, bool byList = false);
  PVDatatypeValidator* DeriveBounded(std::u16string_view name, const PVWChar* baseName,
                                     const PVWChar* maxInclusive, const PVWChar* minInclusive = nullptr);

  std::unique_ptr<PVDvFacetTable> plain_;
  std::unique_ptr<PVDvFacetTable> language_;
  std::unique_ptr<PVDvFacetTable> nmtoken_;
  std::unordered_map<std::u16string, std::unique_ptr<PVDatatypeValidator>> validators_;
};
