/*
 * Compile-time descriptions that let one template serve six Java primitive types. A template such
 * as createAs or readRef takes one of these structs as Kind, picks the VARTYPE from kType, reaches
 * the union member through Slot and crosses between the two worlds with ToCom and ToJava. The
 * structs hold no state and share no base class, so they must keep the same member names for the
 * templates to compile.
 */
#pragma once

#include "platform/com/pvvariant.h"

#include <jni.h>

// The Java value types that map to a plain VARIANT value: the type, the
// VARIANT's member and the conversions both ways, and the Java array calls.
namespace pvjnikind {

// The one kind whose true value differs on the two sides: JNI_TRUE is 1 while VARIANT_TRUE is -1,
// all 16 bits set.
struct Boolean {
  using Java = jboolean;
  using Com = VARIANT_BOOL;
  using JavaArray = jbooleanArray;
  static constexpr VARTYPE kType = VT_BOOL;
  // Slot gives a reference, so the same call serves for writing a new VARIANT and for reading one.
  // It does not look at vt: the caller must have set or checked the type first, or it reads
  // another member's bytes.
  static Com& Slot(VARIANT& v) { return v.boolVal; }
  static Com ToCom(Java value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
  // Compares with VARIANT_TRUE itself, so -1 reads as true, and 0 or a value such as 1 as false.
  static Java ToJava(Com value) { return value == VARIANT_TRUE; }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewBooleanArray(n); }
  // Copies elements 0 to n - 1 into the caller's buffer, which must have room for n. An n beyond
  // the array's length leaves a Java exception pending.
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetBooleanArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetBooleanArrayRegion(a, 0, n, in); }
};

// Java's byte is signed and VT_UI1 is not, so the casts keep the eight bits and not the number: -1
// goes out as 255, and 255 comes back as -1.
struct Byte {
  using Java = jbyte;
  using Com = BYTE;
  using JavaArray = jbyteArray;
  static constexpr VARTYPE kType = VT_UI1;
  static Com& Slot(VARIANT& v) { return v.bVal; }
  static Com ToCom(Java value) { return static_cast<Com>(value); }
  static Java ToJava(Com value) { return static_cast<Java>(value); }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewByteArray(n); }
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetByteArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetByteArrayRegion(a, 0, n, in); }
};

// Both sides are signed 16-bit integers, so the conversions are plain copies.
struct Short {
  using Java = jshort;
  using Com = SHORT;
  using JavaArray = jshortArray;
  static constexpr VARTYPE kType = VT_I2;
  static Com& Slot(VARIANT& v) { return v.iVal; }
  static Com ToCom(Java value) { return value; }
  static Java ToJava(Com value) { return value; }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewShortArray(n); }
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetShortArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetShortArrayRegion(a, 0, n, in); }
};

// LONG is 32 bits wide in COM, as jint is, so no value is cut in either direction.
struct Int {
  using Java = jint;
  using Com = LONG;
  using JavaArray = jintArray;
  static constexpr VARTYPE kType = VT_I4;
  static Com& Slot(VARIANT& v) { return v.lVal; }
  static Com ToCom(Java value) { return value; }
  static Java ToJava(Com value) { return value; }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewIntArray(n); }
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetIntArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetIntArrayRegion(a, 0, n, in); }
};

// VT_R4 is single precision like jfloat; the value passes without rounding.
struct Float {
  using Java = jfloat;
  using Com = float;
  using JavaArray = jfloatArray;
  static constexpr VARTYPE kType = VT_R4;
  static Com& Slot(VARIANT& v) { return v.fltVal; }
  static Com ToCom(Java value) { return value; }
  static Java ToJava(Com value) { return value; }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewFloatArray(n); }
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetFloatArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetFloatArrayRegion(a, 0, n, in); }
};

// VT_R8 matches jdouble, so this kind too converts without loss.
struct Double {
  using Java = jdouble;
  using Com = double;
  using JavaArray = jdoubleArray;
  static constexpr VARTYPE kType = VT_R8;
  static Com& Slot(VARIANT& v) { return v.dblVal; }
  static Com ToCom(Java value) { return value; }
  static Java ToJava(Com value) { return value; }
  static JavaArray NewArray(JNIEnv* env, jsize n) { return env->NewDoubleArray(n); }
  static void Get(JNIEnv* env, JavaArray a, jsize n, Java* out) { env->GetDoubleArrayRegion(a, 0, n, out); }
  static void Set(JNIEnv* env, JavaArray a, jsize n, const Java* in) { env->SetDoubleArrayRegion(a, 0, n, in); }
};

}  // namespace pvjnikind
