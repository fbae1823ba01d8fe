// PVVariant: making, copying, assigning, releasing and testing VARIANTs.
#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjniobjects.h"
#include "javabridge/natives/pvnativetable.h"
#include "javabridge/natives/pvvariantsupport.h"

// Gives the new Java object an empty VARIANT (VT_EMPTY), so that it has a handle which Assign can
// later fill.
extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, Create)(JNIEnv* env, jobject self) {
  pvJniGuardVoid(env, [&] {
    VARIANT empty;
    VariantInit(&empty);
    pvSetOwnVariant(env, self, empty);
  });
}

// The copy is complete before self is touched: an unknown handle or a failed copy throws first,
// and the object's field stays as it was.
extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateCopy)(JNIEnv* env, jobject self, jint handle) {
  pvJniGuardVoid(env, [&] { pvSetOwnVariant(env, self, pvCopiedVariant(*pvVariantOf(handle))); });
}

// Like CreateCopy, but the copy goes into a new Java object instead of the calling one.
extern "C" JNIEXPORT jobject JNICALL PV_JNI_NATIVE(PVVariant, CloneVariant)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jobject>(env, [&] { return pvNewPVVariant(env, pvCopiedVariant(*pvVariantOf(handle))); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, Assign)(JNIEnv* env, jobject, jint destination,
                                                                    jint source) {
  pvJniGuardVoid(env, [&] {
    // Both handles are looked up before anything is cleared, so an unknown source handle throws
    // with the destination still intact.
    VARIANT* to = pvVariantOf(destination);
    const VARIANT* from = pvVariantOf(source);
    // Needed for self-assignment: clearing the destination would empty the source before it was
    // copied.
    if (to == from) return;
    // The old value is released first. If the copy then fails, its code is thrown and the former
    // value is already gone.
    pvCheck(pvClearVariantRouted(to));
    pvCheck(pvCopyVariantRouted(to, from));
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, Release)(JNIEnv* env, jobject self, jint handle) {
  pvJniGuardVoid(env, [&] {
    // Frees before the field is zeroed. A handle that names nothing throws here, so the next line
    // runs only after a successful free.
    pvFreeVariant(handle);
    pvSetHandleField(env, self, pvjniclass::kVariantField, 0);
  });
}

// The type must be exactly VT_DISPATCH: a reference to a dispatch pointer (VT_DISPATCH with
// VT_BYREF) gives false. The type test comes first because pdispVal has meaning only for that
// type.
extern "C" JNIEXPORT jboolean JNICALL PV_JNI_NATIVE(PVVariant, IsDispatchOK)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jboolean>(env, [&] {
    const VARIANT* value = pvVariantOf(handle);
    return value->vt == VT_DISPATCH && value->pdispVal != nullptr;
  });
}
