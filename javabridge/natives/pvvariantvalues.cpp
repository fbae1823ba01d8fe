// PVVariant: VARIANTs of plain values, and reading a value as a type.
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjnistrings.h"
#include "javabridge/natives/pvnativetable.h"
#include "javabridge/natives/pvvariantkinds.h"
#include "javabridge/natives/pvvariantsupport.h"

namespace {
// The type and the union member both come from Kind, so they cannot disagree: for Int, vt is VT_I4
// and lVal is written.
template <class Kind>
void createAs(JNIEnv* env, jobject self, typename Kind::Java value) {
  pvJniGuardVoid(env, [&] {
    VARIANT made;
    VariantInit(&made);
    made.vt = Kind::kType;
    Kind::Slot(made) = Kind::ToCom(value);
    pvSetOwnVariant(env, self, made);
  });
}

// The stored VARIANT keeps the type it is read as.
VARIANT& changedTo(jint handle, VARTYPE type) {
  VARIANT* value = pvVariantOf(handle);
  // Converts in place, with source and destination the same, so a getter can change the object. A
  // VT_R8 of 3.0 read with GetIntVal becomes a VT_I4 of 3 and stays one. A value that cannot be
  // converted throws the call's code.
  pvCheck(VariantChangeType(value, value, 0, type));
  return *value;
}

// Slot may be read without a further check because changedTo has just made vt equal to kType. A
// VARIANT already of that type keeps its value.
template <class Kind>
typename Kind::Java read(JNIEnv* env, jint handle) {
  return pvJniGuard<typename Kind::Java>(env, [&] { return Kind::ToJava(Kind::Slot(changedTo(handle, Kind::kType))); });
}
}  // namespace

// Pairs a create with a read for each kind, as Int gives CreateAsInt and GetIntVal. The read
// converts the stored value, while the matching RefVal native demands the exact type.
#define PV_PLAIN_VALUE_NATIVES(Name, Kind)                                                                \
  extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAs##Name)(JNIEnv * env, jobject self, \
                                                                             Kind::Java value) {         \
    createAs<Kind>(env, self, value);                                                                    \
  }                                                                                                      \
  extern "C" JNIEXPORT Kind::Java JNICALL PV_JNI_NATIVE(PVVariant, Get##Name##Val)(JNIEnv * env, jobject, \
                                                                                  jint handle) {         \
    return read<Kind>(env, handle);                                                                      \
  }
PV_PLAIN_VALUE_NATIVES(Boolean, pvjnikind::Boolean)
PV_PLAIN_VALUE_NATIVES(Byte, pvjnikind::Byte)
PV_PLAIN_VALUE_NATIVES(Short, pvjnikind::Short)
PV_PLAIN_VALUE_NATIVES(Int, pvjnikind::Int)
PV_PLAIN_VALUE_NATIVES(Float, pvjnikind::Float)
PV_PLAIN_VALUE_NATIVES(Double, pvjnikind::Double)
#undef PV_PLAIN_VALUE_NATIVES

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsString)(JNIEnv* env, jobject self, jstring value) {
  pvJniGuardVoid(env, [&] {
    VARIANT made;
    VariantInit(&made);
    made.vt = VT_BSTR;
    // If this throws, the local VARIANT holds no string yet and can simply be dropped. Once it
    // succeeds, the BSTR passes to the Java object's VARIANT with the next call.
    made.bstrVal = pvJavaStringToBstr(env, value);
    pvSetOwnVariant(env, self, made);
  });
}

// Any type that converts to a string can be read, but the VARIANT is a VT_BSTR afterwards: a
// stored number is replaced by its text. The string read here is the one the VARIANT now holds.
extern "C" JNIEXPORT jstring JNICALL PV_JNI_NATIVE(PVVariant, GetStringVal)(JNIEnv* env, jobject, jint handle) {
  return pvJniGuard<jstring>(env, [&] { return pvBstrToJavaString(env, changedTo(handle, VT_BSTR).bstrVal); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsDispatch)(JNIEnv* env, jobject self,
                                                                              jobject value) {
  // Works from the inside out: the object's pointer is looked up, a reference is added for the new
  // VARIANT, then self takes it over. A null value throws at the first step, before any reference
  // is counted.
  pvJniGuardVoid(env, [&] { pvSetOwnVariant(env, self, pvInterfaceVariant(VT_DISPATCH, pvDispatchOfObject(env, value))); });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsUnknown)(JNIEnv* env, jobject self,
                                                                             jobject value) {
  // The same steps as CreateAsDispatch, with the pointer taken from the object's IUnknown handle.
  pvJniGuardVoid(env, [&] { pvSetOwnVariant(env, self, pvInterfaceVariant(VT_UNKNOWN, pvUnknownOfObject(env, value))); });
}
