/*
 * Gives the library's exceptions an empty utility-layer part, one common type name, and heap
 * allocation that first calls pvDvMemoryManager().
 */
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include "DatatypeValidatorLib/util/pvdvplatform.h"

#include <new>

PVDvExceptionBase::PVDvExceptionBase() : XMLException(nullptr, 0, pvDvMemoryManager()) {}

const XMLCh* PVDvExceptionBase::getType() const { return u"IllegalArgumentException"; }

void* PVDvExceptionBase::operator new(std::size_t size) {
  // Called for its effect alone; the block itself comes from the global heap, so operator delete
  // must return it there.
  pvDvMemoryManager();
  return ::operator new(size);
}

void PVDvExceptionBase::operator delete(void* block) { ::operator delete(block); }
