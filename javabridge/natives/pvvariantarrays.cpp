// PVVariant: VARIANTs of one-dimensional arrays made from Java arrays, and
// Java arrays read from them.
#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"
#include "javabridge/jni/pvjniobjects.h"
#include "javabridge/jni/pvjnistrings.h"
#include "javabridge/natives/pvnativetable.h"
#include "javabridge/natives/pvvariantkinds.h"
#include "javabridge/natives/pvvariantsupport.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"

#include <vector>

namespace {
// An array with lower bound 0 that the caller fills; destroyed when the
// filling fails, else owned by this object's new VARIANT.
class NewArray {
public:
  // The filling may stop partway, so it counts on SafeArrayCreateVector zeroing the elements:
  // those not reached are null pointers or VT_EMPTY, which SafeArrayDestroy can pass over.
  NewArray(VARTYPE type, jsize length) : type_(type), array_(SafeArrayCreateVector(type, 0, static_cast<ULONG>(length))) {
    pvJniRequire(array_ != nullptr, pvjnitext::kMemory);
  }
  NewArray(const NewArray&) = delete;
  NewArray& operator=(const NewArray&) = delete;
  ~NewArray() {
    if (array_) SafeArrayDestroy(array_);
  }
  template <class Element>
  Element* Data() const {
    // The elements lie side by side from pvData on, so Element has to be the C++ type of the
    // array's VARTYPE: BSTR for VT_BSTR, VARIANT for VT_VARIANT.
    return static_cast<Element*>(array_->pvData);
  }
  void BecomeVariantOf(JNIEnv* env, jobject self) {
    VARIANT made;
    VariantInit(&made);
    // VT_ARRAY is a flag added to the element type: an array of VT_BSTR, which is 8, gets the type
    // 0x2008.
    made.vt = static_cast<VARTYPE>(VT_ARRAY | type_);
    made.parray = array_;
    // Let go before the call below, so that the array has one owner even if pvSetOwnVariant
    // throws; otherwise the destructor would destroy it as well.
    array_ = nullptr;
    pvSetOwnVariant(env, self, made);
  }

private:
  VARTYPE type_;
  SAFEARRAY* array_;
};

jsize lengthOf(JNIEnv* env, jarray values) {
  pvJniRequire(values != nullptr, pvjnitext::kNullParameter);
  return env->GetArrayLength(values);
}

template <class Kind>
void createArray(JNIEnv* env, jobject self, typename Kind::JavaArray values) {
  pvJniGuardVoid(env, [&] {
    const jsize length = lengthOf(env, values);
    // A buffer in Java's element type stands between the two arrays: Kind::Get fills it in one
    // call, and ToCom then converts each item to the type the SAFEARRAY holds. An empty Java array
    // gives a SAFEARRAY of no elements.
    std::vector<typename Kind::Java> items(static_cast<std::size_t>(length));
    Kind::Get(env, values, length, items.data());
    if (env->ExceptionCheck()) pvJniCallFailed(env);
    NewArray array(Kind::kType, length);
    auto* data = array.template Data<typename Kind::Com>();
    for (jsize i = 0; i < length; ++i) data[i] = Kind::ToCom(items[static_cast<std::size_t>(i)]);
    array.BecomeVariantOf(env, self);
  });
}

// Element i of a Java object array, a local reference the caller drops.
jobject elementOf(JNIEnv* env, jobjectArray values, jsize i) {
  jobject element = env->GetObjectArrayElement(values, i);
  if (env->ExceptionCheck()) pvJniCallFailed(env);
  return element;
}

// The elements of a Java array of wrappers, each present and naming an
// object (looked up by `find`), before anything is made.
template <class Native, class Find>
std::vector<Native*> wrappedObjects(JNIEnv* env, jobjectArray values, Find find) {
  const jsize length = lengthOf(env, values);
  std::vector<Native*> found;
  found.reserve(static_cast<std::size_t>(length));
  for (jsize i = 0; i < length; ++i) {
    jobject element = elementOf(env, values, i);
    pvJniRequire(element != nullptr, pvjnitext::kNullParameter);
    // Borrowed: no reference is added and nothing is copied here, so callers must do so before
    // they store the pointer.
    found.push_back(find(element));
    // Dropped in each round, so the number of local references held doesn't grow with the length
    // of the array.
    env->DeleteLocalRef(element);
  }
  return found;
}

template <class Interface>
void createInterfaceArray(JNIEnv* env, jobject self, VARTYPE type, const std::vector<Interface*>& objects) {
  NewArray array(type, static_cast<jsize>(objects.size()));
  auto* data = array.template Data<Interface*>();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The reference comes before the store, because destroying the array releases each non-null
    // element. Stored first, a pointer whose AddRef failed would be released without a reference
    // of its own.
    pvCheck(pvBridgeAddRef(objects[i]));
    data[i] = objects[i];
  }
  array.BecomeVariantOf(env, self);
}

// The one-dimensional array of the VARIANT, whose elements are of the type
// (or, for strings, variants and interfaces, marked so by the feature).
struct ArrayView {
  // Borrowed from the VARIANT behind the handle; the view must not outlive it.
  const SAFEARRAY* array;
  LONG lower;
  jsize length;
  template <class Element>
  const Element& At(jsize i) const {
    // i counts from 0 whatever the lower bound is: in an array with bounds 1 to 3, At(0) is the
    // element COM calls 1. The index isn't checked, so callers stay below length.
    return static_cast<const Element*>(array->pvData)[i];
  }
};

ArrayView arrayOf(jint handle, VARTYPE type, USHORT feature) {
  const VARIANT* value = pvVariantOf(handle);
  // A by-reference array keeps a pointer to the SAFEARRAY pointer, in another member of the union,
  // so parray can't be read for it; it counts as a type mismatch, as a null array does.
  pvJniRequire((value->vt & VT_ARRAY) && !(value->vt & VT_BYREF) && value->parray, pvjnitext::kArrayType);
  const SAFEARRAY* array = value->parray;
  pvJniRequire(SafeArrayGetDim(array) == 1, pvjnitext::kArrayDimension);
  VARTYPE elements = VT_EMPTY;
  // A non-zero feature decides by the array's flag alone, and type isn't looked at. With feature 0
  // the element types must be equal: an array of VT_I4 asked for as VT_I2 is refused, not
  // converted.
  const bool matches = feature ? (array->fFeatures & feature) != 0
                               : SUCCEEDED(SafeArrayGetVartype(array, &elements)) && elements == type;
  pvJniRequire(matches, pvjnitext::kArrayType);
  LONG lower = 0, upper = -1;
  pvCheck(SafeArrayGetLBound(array, 1, &lower));
  pvCheck(SafeArrayGetUBound(array, 1, &upper));
  // Both bounds are inclusive: 0 and 4 give 5 elements, and an empty array, whose upper bound is
  // one below its lower, gives 0.
  return {array, lower, static_cast<jsize>(upper - lower + 1)};
}

template <class Kind>
typename Kind::JavaArray readArray(JNIEnv* env, jint handle) {
  return pvJniGuard<typename Kind::JavaArray>(env, [&] {
    const ArrayView view = arrayOf(handle, Kind::kType, 0);
    // Converted on the native side first, so the Java array is made only once all its values are
    // ready, and is filled by one call.
    std::vector<typename Kind::Java> items(static_cast<std::size_t>(view.length));
    for (jsize i = 0; i < view.length; ++i)
      items[static_cast<std::size_t>(i)] = Kind::ToJava(view.At<typename Kind::Com>(i));
    typename Kind::JavaArray made = Kind::NewArray(env, view.length);
    if (!made) pvJniCallFailed(env);
    Kind::Set(env, made, view.length, items.data());
    if (env->ExceptionCheck()) pvJniCallFailed(env);
    return made;
  });
}

// A Java array of the class whose element i is made by make(i).
template <class Make>
jobjectArray readObjectArray(JNIEnv* env, const char* className, jsize length, Make make) {
  jobjectArray made = pvNewObjectArray(env, className, length);
  for (jsize i = 0; i < length; ++i) {
    // make may answer null, as it does for a null interface pointer; the Java element is then
    // null.
    jobject element = make(i);
    env->SetObjectArrayElement(made, i, element);
    if (env->ExceptionCheck()) pvJniCallFailed(env);
    // The Java array now keeps the element alive, so its local reference can go before the next
    // one is made.
    env->DeleteLocalRef(element);
  }
  return made;
}
}  // namespace

// One use defines both directions for a primitive type: Boolean gives CreateAsBooleanArray and
// GetBooleanArray. Name must be spelled as in the table of natives, since it is pasted into the
// exported names, while Kind supplies the array types and the conversions.
#define PV_ARRAY_NATIVES(Name, Kind)                                                                       \
  extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAs##Name##Array)(                        \
      JNIEnv * env, jobject self, Kind::JavaArray values) {                                                \
    createArray<Kind>(env, self, values);                                                                  \
  }                                                                                                        \
  extern "C" JNIEXPORT Kind::JavaArray JNICALL PV_JNI_NATIVE(PVVariant, Get##Name##Array)(JNIEnv * env,     \
                                                                                         jobject, jint handle) { \
    return readArray<Kind>(env, handle);                                                                   \
  }
PV_ARRAY_NATIVES(Boolean, pvjnikind::Boolean)
PV_ARRAY_NATIVES(Byte, pvjnikind::Byte)
PV_ARRAY_NATIVES(Short, pvjnikind::Short)
PV_ARRAY_NATIVES(Int, pvjnikind::Int)
PV_ARRAY_NATIVES(Float, pvjnikind::Float)
PV_ARRAY_NATIVES(Double, pvjnikind::Double)
#undef PV_ARRAY_NATIVES

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsStringArray)(JNIEnv* env, jobject self,
                                                                                 jobjectArray values) {
  pvJniGuardVoid(env, [&] {
    const jsize length = lengthOf(env, values);
    NewArray array(VT_BSTR, length);
    BSTR* data = array.Data<BSTR>();
    for (jsize i = 0; i < length; ++i) {
      auto element = static_cast<jstring>(elementOf(env, values, i));
      // The BSTR belongs to the array as soon as it is stored. If a later element is null,
      // pvJavaStringToBstr throws and the array's destructor frees the strings made so far.
      data[i] = pvJavaStringToBstr(env, element);
      env->DeleteLocalRef(element);
    }
    array.BecomeVariantOf(env, self);
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsVariantArray)(JNIEnv* env, jobject self,
                                                                                  jobjectArray values) {
  pvJniGuardVoid(env, [&] {
    const std::vector<VARIANT*> sources = wrappedObjects<VARIANT>(
        env, values, [&](jobject element) { return pvVariantOf(pvGetHandleField(env, element, pvjniclass::kVariantField)); });
    NewArray array(VT_VARIANT, static_cast<jsize>(sources.size()));
    VARIANT* data = array.Data<VARIANT>();
    // The Java wrappers keep their own VARIANTs and the array gets copies. When a copy fails, the
    // array is destroyed together with those before it.
    for (std::size_t i = 0; i < sources.size(); ++i) pvCheck(pvCopyVariantRouted(&data[i], sources[i]));
    array.BecomeVariantOf(env, self);
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsDispatchArray)(JNIEnv* env, jobject self,
                                                                                   jobjectArray values) {
  pvJniGuardVoid(env, [&] {
    // The lookup is an argument of the call, so it runs to its end before the SAFEARRAY is
    // created; a null element or a dead handle costs no clean-up.
    createInterfaceArray(env, self, VT_DISPATCH, wrappedObjects<IDispatch>(env, values, [&](jobject element) {
                           return pvDispatchOfObject(env, element);
                         }));
  });
}

extern "C" JNIEXPORT void JNICALL PV_JNI_NATIVE(PVVariant, CreateAsUnknownArray)(JNIEnv* env, jobject self,
                                                                                  jobjectArray values) {
  pvJniGuardVoid(env, [&] {
    createInterfaceArray(env, self, VT_UNKNOWN, wrappedObjects<IUnknown>(env, values, [&](jobject element) {
                           return pvUnknownOfObject(env, element);
                         }));
  });
}

extern "C" JNIEXPORT jobjectArray JNICALL PV_JNI_NATIVE(PVVariant, GetStringArray)(JNIEnv* env, jobject,
                                                                                   jint handle) {
  return pvJniGuard<jobjectArray>(env, [&] {
    const ArrayView view = arrayOf(handle, VT_BSTR, FADF_BSTR);
    // A null BSTR in the array reads as an empty Java string, so the elements of the result are
    // never null.
    return readObjectArray(env, pvjniclass::kString, view.length,
                           [&](jsize i) { return pvBstrToJavaString(env, view.At<BSTR>(i)); });
  });
}

extern "C" JNIEXPORT jobjectArray JNICALL PV_JNI_NATIVE(PVVariant, GetVariantArray)(JNIEnv* env, jobject,
                                                                                    jint handle) {
  return pvJniGuard<jobjectArray>(env, [&] {
    const ArrayView view = arrayOf(handle, VT_VARIANT, FADF_VARIANT);
    // The wrapper takes the copy over, so each Java element can be released without touching the
    // array or the other elements.
    return readObjectArray(env, pvjniclass::kVariant, view.length,
                           [&](jsize i) { return pvNewPVVariant(env, pvCopiedVariant(view.At<VARIANT>(i))); });
  });
}

namespace {
template <class Interface, class Wrap>
jobjectArray readInterfaceArray(JNIEnv* env, jint handle, VARTYPE type, USHORT feature, const char* className,
                                Wrap wrap) {
  const ArrayView view = arrayOf(handle, type, feature);
  return readObjectArray(env, className, view.length, [&](jsize i) -> jobject {
    Interface* object = view.At<Interface*>(i);
    if (!object) return nullptr;
    // The array keeps its own reference. The one added here is for the wrapper, which takes it
    // over or gives it back when it can't be made.
    pvCheck(pvBridgeAddRef(object));
    return wrap(object);
  });
}
}  // namespace

extern "C" JNIEXPORT jobjectArray JNICALL PV_JNI_NATIVE(PVVariant, GetDispatchArray)(JNIEnv* env, jobject,
                                                                                     jint handle) {
  return pvJniGuard<jobjectArray>(env, [&] {
    return readInterfaceArray<IDispatch>(env, handle, VT_DISPATCH, FADF_DISPATCH, pvjniclass::kDispatch,
                                         [&](IDispatch* object) { return pvNewPVDispatch(env, object); });
  });
}

extern "C" JNIEXPORT jobjectArray JNICALL PV_JNI_NATIVE(PVVariant, GetUnknownArray)(JNIEnv* env, jobject,
                                                                                    jint handle) {
  return pvJniGuard<jobjectArray>(env, [&] {
    return readInterfaceArray<IUnknown>(env, handle, VT_UNKNOWN, FADF_UNKNOWN, pvjniclass::kUnknown,
                                        [&](IUnknown* object) { return pvNewPVUnknown(env, object); });
  });
}
