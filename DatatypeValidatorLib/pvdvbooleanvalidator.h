#pragma once

#include "DatatypeValidatorLib/pvdvatomicvalidator.h"

// The boolean type: exactly "true", "1", "false" and "0". A type derived
// from it may add a pattern only.
class PVDvBooleanValidator final : public PVDvAtomicValidator<PVDvBooleanType> {
public:
  PVDvBooleanValidator();
  PVDvBooleanValidator(const PVDvBooleanValidator& other) = default;

  PVDatatypeValidator* Clone() const override { return new PVDvBooleanValidator(*this); }
};
