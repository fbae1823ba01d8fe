#include "DatatypeValidatorLib/pvdvcommonvalidator.h"

#include "DatatypeValidatorLib/regex/pvdvregex.h"

PVDvCommonValidator::PVDvCommonValidator() = default;
PVDvCommonValidator::~PVDvCommonValidator() = default;

int PVDvCommonValidator::ValidateString(const PVDvString&, void*) { return 0; }
