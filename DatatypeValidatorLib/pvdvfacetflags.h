#pragma once

#include <xercesc/util/RefHashTableOf.hpp>

// One bit per facet, the same everywhere in the library.
enum PVDvFacetFlag : int {
  kDvLength = 1,
  kDvMinLength = 2,
  kDvMaxLength = 4,
  kDvPattern = 8,
  kDvEnumeration = 16,
  kDvMaxInclusive = 32,
  kDvMaxExclusive = 64,
  kDvMinInclusive = 128,
  kDvMinExclusive = 256,
  kDvTotalDigits = 512,
  kDvFractionDigits = 1024,
};

// The facets a list type takes: its three lengths and enumeration.
constexpr int kDvListFacets = kDvLength | kDvMinLength | kDvMaxLength | kDvEnumeration;

// The flags by facet name. Empty until the first atomic validator fills it.
using PVDvFacetFlagTable = xercesc::RefHashTableOf<const int, xercesc::StringHasher>;
PVDvFacetFlagTable& gDvFacetFlags();
// Fills the table when it is empty; answers whether it did.
bool pvDvFillFacetFlags();
