#include "DatatypeValidatorLib/pvdvbooleanvalidator.h"

#include "DatatypeValidatorLib/util/pvdvfacettable.h"

PVDvBooleanValidator::PVDvBooleanValidator() {
  PVDvFacetTable values;
  values.SetFacetValues(u"enumeration", {u"true", u"1", u"false", u"0"});
  SetFacetChecking(false);
  SetFacets(values);
  SetFacetChecking(true);
}
