/*
 * Building blocks that the PVVariant natives combine: get an interface or a source value, build a
 * VARIANT, then hand it over to the Java object. Failures travel as PVJniFailure exceptions, so
 * these functions must be called inside a pvJniGuard. A VARIANT that is returned belongs to the
 * caller until pvSetOwnVariant turns it into a handle.
 */
#include "javabridge/natives/pvvariantsupport.h"

#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjniobjects.h"

void pvCheck(HRESULT hr) {
  // FAILED is true only for negative codes, so S_FALSE (1) passes as success.
  if (FAILED(hr)) throw PVJniFailure::Code(hr);
}

void pvSetOwnVariant(JNIEnv* env, jobject self, const VARIANT& value) {
  const jint handle = pvAdoptVariant(value);
  try {
    pvSetHandleField(env, self, pvjniclass::kVariantField, handle);
  } catch (const PVJniFailure&) {
    // The Java object did not get the handle, so nothing could free it later; it is freed here
    // along with the value.
    pvFreeVariant(handle);
    throw;
  }
}

VARIANT pvInterfaceVariant(VARTYPE type, IUnknown* object) {
  // The reference is taken before the VARIANT is built, so a failure leaves nothing to release.
  pvCheck(pvBridgeAddRef(object));
  VARIANT value;
  VariantInit(&value);
  value.vt = type;
  // Also used for VT_DISPATCH: punkVal and pdispVal share the same place in the union.
  value.punkVal = object;
  return value;
}

// The pointer is borrowed from the Java object's handle. Whoever keeps it must add a reference, as
// pvInterfaceVariant does.
IDispatch* pvDispatchOfObject(JNIEnv* env, jobject object) {
  pvJniRequire(object != nullptr, pvjnitext::kNullParameter);
  return pvDispatchOf(pvGetHandleField(env, object, pvjniclass::kDispatchField));
}

IUnknown* pvUnknownOfObject(JNIEnv* env, jobject object) {
  pvJniRequire(object != nullptr, pvjnitext::kNullParameter);
  return pvUnknownOf(pvGetHandleField(env, object, pvjniclass::kUnknownField));
}

VARIANT pvCopiedVariant(const VARIANT& source) {
  VARIANT copy;
  // The destination must be a valid empty VARIANT, or leftover stack bytes could be taken for an
  // old value to release.
  VariantInit(&copy);
  pvCheck(pvCopyVariantRouted(&copy, &source));
  return copy;
}
