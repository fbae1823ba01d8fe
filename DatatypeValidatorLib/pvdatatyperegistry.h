#pragma once

#include "base/core/pvtypes.h"

class PVDatatypeValidator;
class PVDvFacetTable;

// The registry of the built-in validators, shared by every schema simple
// type: made on first demand and deleted when the last simple type goes.
//
// No built-in validator is registered here yet, so the registry cannot be
// made and Get answers null: the schema types then behave as they do
// whenever the registry cannot be made, and check enumerations only.
class PVDatatypeRegistry {
public:
  // The shared registry; null when it cannot be made (a later call tries again).
  static PVDatatypeRegistry* Get();
  // Deletes the shared registry, when there is one.
  static void Delete();

  // The registered validator of a built-in type name (not the caller's), or null.
  PVDatatypeValidator* GetValidator(const PVWChar* typeName);
  // A new validator of the name, restricting the base by the facets (or
  // making a list of it); the caller owns it. Null when it cannot be made.
  PVDatatypeValidator* DeriveValidator(const PVWChar* typeName, PVDatatypeValidator* base,
                                       PVDvFacetTable* facets, bool byList);

private:
  PVDatatypeRegistry() = default;
};
