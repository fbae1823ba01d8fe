#include "javabridge/jni/pvjniobjects.h"

#include "javabridge/comthread/pvcomrequests.h"
#include "javabridge/handles/pvbridgehandles.h"
#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnifailure.h"

namespace {
jfieldID handleField(JNIEnv* env, jobject object, const char* field) {
  if (!object) pvJniCallFailed(env);
  jclass type = env->GetObjectClass(object);
  jfieldID id = type ? env->GetFieldID(type, field, "I") : nullptr;
  if (!id) pvJniCallFailed(env);
  return id;
}

// A wrapper made by its handle constructor "(I)V".
jobject newHandleWrapper(JNIEnv* env, const char* className, jint handle) {
  jclass type = env->FindClass(className);
  jmethodID make = type ? env->GetMethodID(type, "<init>", "(I)V") : nullptr;
  jobject made = make ? env->NewObject(type, make, handle) : nullptr;
  if (!made) pvJniCallFailed(env);
  return made;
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
  const jint handle = pvAdoptVariant(value);
  try {
    jclass type = env->FindClass(pvjniclass::kVariant);
    jmethodID make = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    jobject made = make ? env->NewObject(type, make) : nullptr;
    if (!made) pvJniCallFailed(env);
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
  jclass type = env->FindClass(className);
  jobjectArray made = type ? env->NewObjectArray(length, type, nullptr) : nullptr;
  if (!made) pvJniCallFailed(env);
  return made;
}
