// PVVariant: VARIANTs by reference, which own the storage they point to,
// and reading the value behind a reference.
#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjniobjects.h"
#include "javabridge/jni/pvjnistrings.h"
#include "javabridge/natives/pvnativetable.h"
#include "javabridge/natives/pvvariantkinds.h"
#include "javabridge/natives/pvvariantsupport.h"

#include <cstdlib>

namespace {
// A VARIANT by reference to new storage holding what make() gives; the
// VARIANT owns both from then on.
template <class Stored, class Make>
void createReference(JNIEnv* env, jobject self, VARTYPE type, Make make) {
  // The storage must come from this allocator, since the catch block below releases it with
  // std::free.
  auto* storage = static_cast<Stored*>(pvAllocReferenceStorage(sizeof(Stored)));
  try {
    *storage = make();
  } catch (...) {
    // No VARIANT owns the storage yet when make() throws, so it is freed here and the failure
    // passes on to the caller's guard.
    std::free(storage);
    throw;
  }
  VARIANT made;
  VariantInit(&made);
  // VT_BYREF is a flag added to the base type: VT_I4 (3) becomes 0x4003, VT_BSTR (8) becomes
  // 0x4008.
  made.vt = static_cast<VARTYPE>(type | VT_BYREF);
  made.byref = storage;
  // Done last, when type and pointer are both valid, because freeing the VARIANT from here on also
  // frees what it points to.
  pvSetOwnVariant(env, self, made);
}

// The storage behind a VARIANT that is a reference of exactly the type.
template <class Stored>
Stored& referenced(jint handle, VARTYPE type) {
  // The result is a reference into storage that the VARIANT still owns, so it may be used only
  // while the handle lives.
  const VARIANT* value = pvVariantOf(handle);
  // No conversion is tried, unlike in the plain getters. For VT_I4 only 0x4003 passes; a plain
  // VT_I4 or a reference to VT_I2 throws a type mismatch, as does a null pointer. The test has to
  // precede the cast below, which trusts the type.
  if (value->vt != (type | VT_BYREF) || !value->byref) throw PVJniFailure::Code(DISP_E_TYPEMISMATCH);
  return *static_cast<Stored*>(value->byref);
}

// The lambda converts the Java value only once the storage exists, and createReference calls it
// before returning, so capturing value by reference holds.
template <class Kind>
void createAsRef(JNIEnv* env, jobject self, typename Kind::Java value) {
  pvJniGuardVoid(env, [&] {
    createReference<typename Kind::Com>(env, self, Kind::kType, [&] { return Kind::ToCom(value); });
  });
}

// Reads through the pointer and converts the result. The VARIANT keeps its type, so reading twice
// gives the same answer.
template <class Kind>
typename Kind::Java readRef(JNIEnv* env, jint handle) {
  return pvJniGuard<typename Kind::Java>(
      env, [&] { return Kind::ToJava(referenced<typename Kind::Com>(handle, Kind::kType)); });
}

// Stores one more reference of the interface behind a new reference VARIANT.
void createInterfaceRef(JNIEnv* env, jobject self, VARTYPE type, IUnknown* object) {
  // The slot is stored as IUnknown* even for VT_DISPATCH. IDispatch derives singly from IUnknown,
  // so the same address can be read back as IDispatch*.
  createReference<IUnknown*>(env, self, type, [&] {
    // Taking the reference inside make() means that a failed AddRef frees the storage and leaves
    // no VARIANT holding an uncounted pointer.
    pvCheck(pvBridgeAddRef(object));
    return object;
  });
}

// Reads the interface pointer behind a reference and adds a reference for the Java object about to
// wrap it, so that object and the VARIANT can be released in either order.
template <class Interface>
Interface* sharedReferenced(jint handle, VARTYPE type, const char* nullText) {
  Interface* object = referenced<Interface*>(handle, type);
  // The storage may exist and still hold a null interface. That case gets the kind's own message,
  // and must be caught before AddRef is called on it.
  pvJniRequire(object != nullptr, nullText);
  pvCheck(pvBridgeAddRef(object));
  return object;
}
}  // namespace

// Makes a create and read pair for one kind. Name is pasted into both function names: Int gives
// CreateAsIntRef and GetIntRefVal.
#define PV_REFERENCE_NATIVES(Name, Kind)                                                                      \
  extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAs##Name##Ref)(JNIEnv * env, jobject self, \
                                                                                  Kind::Java value) {         \
    createAsRef<Kind>(env, self, value);                                                                      \
  }                                                                                                           \
  extern "C" JNIEXPORT Kind::Java JNICALL PV_JNI_NATIVE(PVVariant, Get##Name##RefVal)(JNIEnv * env, jobject,  \
                                                                                      jint handle) {          \
    return readRef<Kind>(env, handle);                                                                        \
  }
PV_REFERENCE_NATIVES(Boolean, pvjnikind::Boolean)
PV_REFERENCE_NATIVES(Byte, pvjnikind::Byte)
PV_REFERENCE_NATIVES(Short, pvjnikind::Short)
PV_REFERENCE_NATIVES(Int, pvjnikind::Int)
PV_REFERENCE_NATIVES(Float, pvjnikind::Float)
PV_REFERENCE_NATIVES(Double, pvjnikind::Double)
#undef PV_REFERENCE_NATIVES

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsStringRef)(JNIEnv* env, jobject self,
                                                                               jstring value) {
  // The new BSTR belongs to the storage, and so to the VARIANT. If making the string throws,
  // createReference frees the storage.
  pvJniGuardVoid(env, [&] { createReference<BSTR>(env, self, VT_BSTR, [&] { return pvJavaStringToBstr(env, value); }); });
}

// Accepts only a reference to a BSTR; a VARIANT that holds its string directly is read with
// GetStringVal.
extern "C" JNIEXPORT jstring JNICALL PV_JNI_NATIVE(PVVariant, GetStringRefVal)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jstring>(env, [&] { return pvBstrToJavaString(env, referenced<BSTR>(handle, VT_BSTR)); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsVariantRef)(JNIEnv* env, jobject self,
                                                                                jint handle) {
  pvJniGuardVoid(env, [&] {
    // Looked up before createReference allocates, so an unknown handle throws with nothing to
    // undo.
    const VARIANT* source = pvVariantOf(handle);
    // The storage gets a copy of the source, not its address, so the source may be changed or
    // released afterwards.
    createReference<VARIANT>(env, self, VT_VARIANT, [&] { return pvCopiedVariant(*source); });
  });
}

// Hands out a copy, so changes made to the returned object do not reach the VARIANT behind the
// reference.
extern "C" JNIEXPORT jobject JNICALL PV_JNI_NATIVE(PVVariant, GetVariantRefVal)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jobject>(
      env, [&] { return pvNewPVVariant(env, pvCopiedVariant(referenced<VARIANT>(handle, VT_VARIANT))); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsDispatchRef)(JNIEnv* env, jobject self,
                                                                                 jint handle) {
  // Takes a dispatch handle, where CreateAsDispatch takes a Java object. The lookup runs before
  // createInterfaceRef, so handle 0 throws the null message before any allocation.
  pvJniGuardVoid(env, [&] { createInterfaceRef(env, self, VT_DISPATCH, pvDispatchOf(handle)); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsUnknownRef)(JNIEnv* env, jobject self,
                                                                                jint handle) {
  pvJniGuardVoid(env, [&] { createInterfaceRef(env, self, VT_UNKNOWN, pvUnknownOf(handle)); });
}

extern "C" JNIEXPORT jobject JNICALL PV_JNI_NATIVE(PVVariant, GetDispatchRefVal)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jobject>(env, [&] {
    // The reference added by sharedReferenced is the one the new Java object holds.
    return pvNewPVDispatch(env, sharedReferenced<IDispatch>(handle, VT_DISPATCH, pvjnitext::kNullDispatch));
  });
}

extern "C" JNIEXPORT jobject JNICALL PV_JNI_NATIVE(PVVariant, GetUnknownRefVal)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jobject>(env, [&] {
    return pvNewPVUnknown(env, sharedReferenced<IUnknown>(handle, VT_UNKNOWN, pvjnitext::kNullUnknown));
  });
}
