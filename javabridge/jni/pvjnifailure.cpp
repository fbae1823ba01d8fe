/*
 * Turns a native's failure into a pending Java exception: the kind recorded when the failure was
 * made picks the PVException constructor, and the guard calls ThrowTo after the body has unwound.
 */
#include "javabridge/jni/pvjnifailure.h"

#include "javabridge/jni/pvjniclasses.h"
#include "javabridge/jni/pvjnistrings.h"
#include "javabridge/jni/pvjnitexts.h"

void PVJniFailure::ThrowTo(JNIEnv* env) const {
  // Most JNI functions must not be called while an exception is pending, so an earlier one is
  // dropped before the class is looked up.
  if (env->ExceptionCheck()) env->ExceptionClear();
  jclass type = env->FindClass(pvjniclass::kException);
  if (!type) return;
  jthrowable thrown = nullptr;
  switch (kind_) {
    case Kind::kMessage:
      if (jmethodID make = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V")) {
        if (jstring text = env->NewStringUTF(text_)) thrown = static_cast<jthrowable>(env->NewObject(type, make, text));
      }
      break;
    case Kind::kCode:
      if (jmethodID make = env->GetMethodID(type, "<init>", "(I)V"))
        thrown = static_cast<jthrowable>(env->NewObject(type, make, static_cast<jint>(code_)));
      break;
    case Kind::kCodeAndText:
      if (jmethodID make = env->GetMethodID(type, "<init>", "(ILjava/lang/String;)V")) {
        if (jstring text = pvNewJavaString(env, description_))
          thrown = static_cast<jthrowable>(env->NewObject(type, make, static_cast<jint>(code_), text));
      }
      break;
  }
  if (thrown) env->Throw(thrown);
}

void pvJniCallFailed(JNIEnv* env) {
  // Cleared here as well as in ThrowTo, so that handlers run by the unwinding can still call the
  // virtual machine.
  if (env->ExceptionCheck()) env->ExceptionClear();
  throw PVJniFailure::Message(pvjnitext::kJniCall);
}
