/*
 * Reads and writes the int handle fields of the Java wrappers, and builds new wrappers around
 * native objects. For an interface the table comes first: the reference gets a handle, the handle
 * goes to the Java constructor, and a failure there takes both back. A variant wrapper is
 * constructed without arguments and has its field set afterwards. Failures of the virtual machine
 * leave as C++ exceptions, so callers must run inside pvJniGuard or pvJniGuardVoid.
 */
#include "javabridge/jni/pvjniobjects.h"

#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"

namespace {
// A class's local reference, given back when the native's work with it is
// done, so that natives that make many objects in one call hold few.
class LocalClass {
public:
  LocalClass(JNIEnv* env, jclass type) : env_(env), type_(type) {}
  LocalClass(const LocalClass&) = delete;
  LocalClass& operator=(const LocalClass&) = delete;
  ~LocalClass() {
    if (type_) env_->DeleteLocalRef(type_);
  }
  jclass Get() const { return type_; }

private:
  JNIEnv* env_;
  jclass type_;
};

jfieldID handleField(JNIEnv* env, jobject object, const char* field) {
  // GetObjectClass must not be given null, so a null object is refused here with the same failure
  // as a missing field.
  if (!object) pvJniCallFailed(env);
  // The field ID outlives this class reference: it stays valid while the class is loaded, and the
  // object keeps it loaded.
  const LocalClass type(env, env->GetObjectClass(object));
  jfieldID id = type.Get() ? env->GetFieldID(type.Get(), field, "I") : nullptr;
  if (!id) pvJniCallFailed(env);
  return id;
}

// A new object of the class by the constructor of the signature.
template <class... Arguments>
jobject newObject(JNIEnv* env, const char* className, const char* signature, Arguments... arguments) {
  const LocalClass type(env, env->FindClass(className));
  jmethodID make = type.Get() ? env->GetMethodID(type.Get(), "<init>", signature) : nullptr;
  jobject made = make ? env->NewObject(type.Get(), make, arguments...) : nullptr;
  if (!made) pvJniCallFailed(env);
  return made;
}

// A wrapper made by its handle constructor "(I)V".
jobject newHandleWrapper(JNIEnv* env, const char* className, jint handle) {
  return newObject(env, className, "(I)V", handle);
}

template <class Interface>
jobject newInterfaceWrapper(JNIEnv* env, PVHandleTable& table, const char* className, Interface* reference) {
  const jint handle = table.Add(reference);
  if (!handle) {
    pvBridgeRelease(reference);
    throw PVJniFailure::Message(pvjnitext::kMemory);
  }
  try {
    return newHandleWrapper(env, className, handle);
  } catch (const PVJniFailure&) {
    // The handle goes before the reference, so that no handle ever names an object whose reference
    // was given back.
    table.Take(handle);
    pvBridgeRelease(reference);
    throw;
  }
}
}  // namespace

jint pvGetHandleField(JNIEnv* env, jobject object, const char* field) {
  return env->GetIntField(object, handleField(env, object, field));
}

void pvSetHandleField(JNIEnv* env, jobject object, const char* field, jint value) {
  env->SetIntField(object, handleField(env, object, field), value);
}

jobject pvNewPVVariant(JNIEnv* env, const VARIANT& value) {
  // Adopted before the Java object exists: from here on the handle stands for the VARIANT, and
  // freeing it is all the catch has to do.
  const jint handle = pvAdoptVariant(value);
  try {
    jobject made = newObject(env, pvjniclass::kVariant, "()V");
    pvSetHandleField(env, made, pvjniclass::kVariantField, handle);
    return made;
  } catch (const PVJniFailure&) {
    pvFreeVariant(handle);
    throw;
  }
}

jobject pvNewPVDispatch(JNIEnv* env, IDispatch* reference) {
  return newInterfaceWrapper(env, pvDispatchHandles(), pvjniclass::kDispatch, reference);
}

jobject pvNewPVUnknown(JNIEnv* env, IUnknown* reference) {
  return newInterfaceWrapper(env, pvUnknownHandles(), pvjniclass::kUnknown, reference);
}

jobjectArray pvNewObjectArray(JNIEnv* env, const char* className, jsize length) {
  const LocalClass type(env, env->FindClass(className));
  jobjectArray made = type.Get() ? env->NewObjectArray(length, type.Get(), nullptr) : nullptr;
  if (!made) pvJniCallFailed(env);
  return made;
}
