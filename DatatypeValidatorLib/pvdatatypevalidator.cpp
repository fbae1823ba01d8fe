/*
 * Counts the live validators and ties the shared message catalogue to that count: GetErrorMessage
 * has it built when first needed, and the destructor that brings the count to zero deletes it.
 */
#include "DatatypeValidatorLib/pvdatatypevalidator.h"

#include "DatatypeValidatorLib/pvdatatypemessages.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvstringlist.h"

int gDvValidatorCount = 0;
PVDatatypeMessages* gDvMessages = nullptr;

PVDatatypeValidator::PVDatatypeValidator() { ++gDvValidatorCount; }

PVDatatypeValidator::PVDatatypeValidator(const PVDatatypeValidator& other)
    : isStringKind_(other.isStringKind_), typeCode_(other.typeCode_) {
  // Without this the copy's destructor would lower a count that its constructor had not raised,
  // and the catalogue would go while validators still live.
  ++gDvValidatorCount;
}

PVDatatypeValidator::~PVDatatypeValidator() {
  if (--gDvValidatorCount == 0) {
    delete gDvMessages;
    // Null makes the next Get build a new catalogue.
    gDvMessages = nullptr;
  }
}

PVDvStringList PVDatatypeValidator::GetEnumeration() const { return PVDvStringList(); }

PVDatatypeValidator* PVDatatypeValidator::NewInstance(PVDatatypeValidator*, PVDvFacetTable*, bool) {
  return nullptr;
}

void PVDatatypeValidator::ThrowInvalidValue(const PVWChar* text) const {
  // Thrown as a pointer, so whoever catches it must delete it.
  throw new InvalidDatatypeValueException(PVDvString(text));
}

const PVWChar* PVDatatypeValidator::GetErrorMessage(int code, const PVWChar* subst1, const PVWChar* subst2,
                                                     const PVWChar* subst3, const PVWChar* subst4) {
  try {
    return PVDatatypeMessages::Get()->FormatMessage(code, subst1, subst2, subst3, subst4);
  } catch (xercesc::XMLException* failure) {
    delete failure;
    return nullptr;
  }
}
