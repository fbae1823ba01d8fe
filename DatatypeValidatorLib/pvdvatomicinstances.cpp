// The atomic validators, compiled once here.
#include "DatatypeValidatorLib/pvdvatomicfacetsimpl.h"
#include "DatatypeValidatorLib/pvdvatomicvalidatorimpl.h"

template class PVDvAtomicValidator<PVDvStringType>;
template class PVDvAtomicValidator<PVDvHexBinaryType>;
template class PVDvAtomicValidator<PVDvBase64BinaryType>;
template class PVDvAtomicValidator<PVDvBooleanType>;
template class PVDvAtomicValidator<PVDvDecimalType>;
template class PVDvAtomicValidator<PVDvIntegerType>;
template class PVDvAtomicValidator<PVDvIdType>;
template class PVDvAtomicValidator<PVDvIdrefType>;
template class PVDvAtomicValidator<PVDvNotationType>;
template class PVDvAtomicValidator<PVDvEntityType>;
template class PVDvAtomicValidator<PVDvQNameType>;
template class PVDvAtomicValidator<PVDvAnyUriType>;
template class PVDvAtomicValidator<PVDvFloatType>;
template class PVDvAtomicValidator<PVDvDoubleType>;
