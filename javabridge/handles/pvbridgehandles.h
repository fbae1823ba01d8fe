#pragma once

#include "javabridge/handles/pvhandletable.h"
#include "platform/com/pvdispatch.h"

#include <jni.h>

// What the handles Java passes name. A handle that names nothing (0,
// released, or never made) throws the kind's null message.
VARIANT* pvVariantOf(jint handle);
IDispatch* pvDispatchOf(jint handle);
IUnknown* pvUnknownOf(jint handle);

// A new heap VARIANT that owns what the value holds, and its handle.
jint pvAdoptVariant(const VARIANT& value);
// Removes the handle, frees what its VARIANT holds (the storage of a
// reference too) and the VARIANT.
void pvFreeVariant(jint handle);
// Frees what a VARIANT holds: a reference's storage and what is stored
// there, or the value itself; the VARIANT is empty after.
void pvFreeVariantContents(VARIANT* value);

// The storage a reference VARIANT points to, zeroed; owned by that VARIANT.
void* pvAllocReferenceStorage(std::size_t size);
