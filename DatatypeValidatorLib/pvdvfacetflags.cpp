#include "DatatypeValidatorLib/pvdvfacetflags.h"

#include "DatatypeValidatorLib/util/pvdvplatform.h"

namespace {

struct FacetRow {
  const char16_t* name;
  int flag;
};

// In the order the table is filled.
constexpr FacetRow kFacetRows[] = {
    {u"length", kDvLength},           {u"minLength", kDvMinLength},       {u"maxLength", kDvMaxLength},
    {u"pattern", kDvPattern},         {u"enumeration", kDvEnumeration},   {u"minExclusive", kDvMinExclusive},
    {u"maxExclusive", kDvMaxExclusive}, {u"minInclusive", kDvMinInclusive}, {u"maxInclusive", kDvMaxInclusive},
    {u"totalDigits", kDvTotalDigits}, {u"fractionDigits", kDvFractionDigits},
};

}  // namespace

PVDvFacetFlagTable& gDvFacetFlags() {
  static PVDvFacetFlagTable table(1, false, pvDvMemoryManager());
  return table;
}

bool pvDvFillFacetFlags() {
  PVDvFacetFlagTable& table = gDvFacetFlags();
  if (!table.isEmpty()) return false;
  for (const FacetRow& row : kFacetRows) table.put(const_cast<char16_t*>(row.name), &row.flag);
  return true;
}
