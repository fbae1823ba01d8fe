#pragma once

#include "platform/com/pvdispatch.h"

#include <jni.h>

// The handle fields of the Java wrappers, and new wrappers around native
// objects. Every failure of the virtual machine throws "JNI system call
// exception".
jint pvGetHandleField(JNIEnv* env, jobject object, const char* field);
void pvSetHandleField(JNIEnv* env, jobject object, const char* field, jint value);

// A new PVVariant that owns the VARIANT (moved in; cleared when no wrapper
// can be made).
jobject pvNewPVVariant(JNIEnv* env, const VARIANT& value);
// New wrappers that take over one reference of the caller's (given back on
// the COM thread when no wrapper can be made).
jobject pvNewPVDispatch(JNIEnv* env, IDispatch* reference);
jobject pvNewPVUnknown(JNIEnv* env, IUnknown* reference);
// A new Java array of the class's objects, all null.
jobjectArray pvNewObjectArray(JNIEnv* env, const char* className, jsize length);
