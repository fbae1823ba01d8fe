/*
 * Holds the bridge's natives as one macro table and expands it into their exported declarations.
 * The sources that define natives include it and name their functions through PV_JNI_NATIVE, so
 * that declaration and definition meet under one spelling. The signature column is plain text to
 * the C++ compiler, which compares only the result and the parameters. A changed native therefore
 * needs its row, its definition and its Java declaration edited together. The jint parameters
 * named handle, variant, dispatch and unknown carry table handles, never addresses.
 */
#pragma once

#include <jni.h>

// Every native of the bridge, one row each: its Java class (package
// com/pv/types), its name without the leading underscore, its Java
// signature, and its C result and parameters. The exported functions are
// declared from these rows under their JNI names (Java_com_pv_types_PVVariant__1Create
// for PVVariant._Create), so that a definition that strays from its row does
// not compile; a test holds the rows against the compiled Java classes.
#define PV_JNI_NATIVES(X) \
  X(PVVariant, Create, "()V", void, (JNIEnv* env, jobject self)) \
  X(PVVariant, CreateCopy, "(I)V", void, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CloneVariant, "(I)Lcom/pv/types/PVVariant;", jobject, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, Assign, "(II)V", void, (JNIEnv* env, jobject self, jint destination, jint source)) \
  X(PVVariant, Release, "(I)V", void, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, IsDispatchOK, "(I)Z", jboolean, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CreateAsBoolean, "(Z)V", void, (JNIEnv* env, jobject self, jboolean value)) \
  X(PVVariant, CreateAsByte, "(B)V", void, (JNIEnv* env, jobject self, jbyte value)) \
  X(PVVariant, CreateAsShort, "(S)V", void, (JNIEnv* env, jobject self, jshort value)) \
  X(PVVariant, CreateAsInt, "(I)V", void, (JNIEnv* env, jobject self, jint value)) \
  X(PVVariant, CreateAsFloat, "(F)V", void, (JNIEnv* env, jobject self, jfloat value)) \
  X(PVVariant, CreateAsDouble, "(D)V", void, (JNIEnv* env, jobject self, jdouble value)) \
  X(PVVariant, CreateAsString, "(Ljava/lang/String;)V", void, (JNIEnv* env, jobject self, jstring value)) \
  X(PVVariant, CreateAsDispatch, "(Lcom/pv/types/PVDispatch;)V", void, (JNIEnv* env, jobject self, jobject value)) \
  X(PVVariant, CreateAsUnknown, "(Lcom/pv/types/PVUnknown;)V", void, (JNIEnv* env, jobject self, jobject value)) \
  X(PVVariant, GetBooleanVal, "(I)Z", jboolean, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetByteVal, "(I)B", jbyte, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetShortVal, "(I)S", jshort, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetIntVal, "(I)I", jint, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetFloatVal, "(I)F", jfloat, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetDoubleVal, "(I)D", jdouble, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetStringVal, "(I)Ljava/lang/String;", jstring, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CreateAsBooleanRef, "(Z)V", void, (JNIEnv* env, jobject self, jboolean value)) \
  X(PVVariant, CreateAsByteRef, "(B)V", void, (JNIEnv* env, jobject self, jbyte value)) \
  X(PVVariant, CreateAsShortRef, "(S)V", void, (JNIEnv* env, jobject self, jshort value)) \
  X(PVVariant, CreateAsIntRef, "(I)V", void, (JNIEnv* env, jobject self, jint value)) \
  X(PVVariant, CreateAsFloatRef, "(F)V", void, (JNIEnv* env, jobject self, jfloat value)) \
  X(PVVariant, CreateAsDoubleRef, "(D)V", void, (JNIEnv* env, jobject self, jdouble value)) \
  X(PVVariant, CreateAsStringRef, "(Ljava/lang/String;)V", void, (JNIEnv* env, jobject self, jstring value)) \
  X(PVVariant, CreateAsVariantRef, "(I)V", void, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CreateAsDispatchRef, "(I)V", void, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CreateAsUnknownRef, "(I)V", void, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetBooleanRefVal, "(I)Z", jboolean, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetByteRefVal, "(I)B", jbyte, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetShortRefVal, "(I)S", jshort, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetIntRefVal, "(I)I", jint, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetFloatRefVal, "(I)F", jfloat, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetDoubleRefVal, "(I)D", jdouble, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetStringRefVal, "(I)Ljava/lang/String;", jstring, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetVariantRefVal, "(I)Lcom/pv/types/PVVariant;", jobject, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetDispatchRefVal, "(I)Lcom/pv/types/PVDispatch;", jobject, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetUnknownRefVal, "(I)Lcom/pv/types/PVUnknown;", jobject, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, CreateAsBooleanArray, "([Z)V", void, (JNIEnv* env, jobject self, jbooleanArray values)) \
  X(PVVariant, CreateAsByteArray, "([B)V", void, (JNIEnv* env, jobject self, jbyteArray values)) \
  X(PVVariant, CreateAsShortArray, "([S)V", void, (JNIEnv* env, jobject self, jshortArray values)) \
  X(PVVariant, CreateAsIntArray, "([I)V", void, (JNIEnv* env, jobject self, jintArray values)) \
  X(PVVariant, CreateAsFloatArray, "([F)V", void, (JNIEnv* env, jobject self, jfloatArray values)) \
  X(PVVariant, CreateAsDoubleArray, "([D)V", void, (JNIEnv* env, jobject self, jdoubleArray values)) \
  X(PVVariant, CreateAsStringArray, "([Ljava/lang/String;)V", void, (JNIEnv* env, jobject self, jobjectArray values)) \
  X(PVVariant, CreateAsVariantArray, "([Lcom/pv/types/PVVariant;)V", void, (JNIEnv* env, jobject self, jobjectArray values)) \
  X(PVVariant, CreateAsDispatchArray, "([Lcom/pv/types/PVDispatch;)V", void, (JNIEnv* env, jobject self, jobjectArray values)) \
  X(PVVariant, CreateAsUnknownArray, "([Lcom/pv/types/PVUnknown;)V", void, (JNIEnv* env, jobject self, jobjectArray values)) \
  X(PVVariant, GetBooleanArray, "(I)[Z", jbooleanArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetByteArray, "(I)[B", jbyteArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetShortArray, "(I)[S", jshortArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetIntArray, "(I)[I", jintArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetFloatArray, "(I)[F", jfloatArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetDoubleArray, "(I)[D", jdoubleArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetStringArray, "(I)[Ljava/lang/String;", jobjectArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetVariantArray, "(I)[Lcom/pv/types/PVVariant;", jobjectArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetDispatchArray, "(I)[Lcom/pv/types/PVDispatch;", jobjectArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVVariant, GetUnknownArray, "(I)[Lcom/pv/types/PVUnknown;", jobjectArray, (JNIEnv* env, jobject self, jint handle)) \
  X(PVDispatch, CreateInstance, "(Ljava/lang/String;)V", void, (JNIEnv* env, jobject self, jstring classId)) \
  X(PVDispatch, CreateFromVariant, "(I)V", void, (JNIEnv* env, jobject self, jint variant)) \
  X(PVDispatch, CreateFromDispatch, "(I)V", void, (JNIEnv* env, jobject self, jint dispatch)) \
  X(PVDispatch, Release, "(I)V", void, (JNIEnv* env, jobject self, jint dispatch)) \
  X(PVDispatch, GetInterfaceName, "(I)Ljava/lang/String;", jstring, (JNIEnv* env, jobject self, jint dispatch)) \
  X(PVDispatch, Invoke, "(III[Lcom/pv/types/PVVariant;)Lcom/pv/types/PVVariant;", jobject, (JNIEnv* env, jobject self, jint dispatch, jint dispid, jint flags, jobjectArray arguments)) \
  X(PVUnknown, CreateFromVariant, "(I)V", void, (JNIEnv* env, jobject self, jint variant)) \
  X(PVUnknown, Release, "(I)V", void, (JNIEnv* env, jobject self, jint unknown))

// The exported name of a native.
#define PV_JNI_NATIVE(cls, name) Java_com_pv_types_##cls##__1##name

// Makes a prototype of a row and leaves its signature out. In JNI names an underscore separates
// the parts and _1 stands for an underscore within a part, so the row of PVDispatch and Invoke
// becomes Java_com_pv_types_PVDispatch__1Invoke, the native _Invoke. C linkage keeps that name
// unmangled for the virtual machine to find. It also rules out overloads, which is why a
// definition with other parameters or another result clashes with this prototype. The parameter
// list has its own parentheses, so its commas don't split the macro's arguments.
#define PV_JNI_DECLARE_NATIVE(cls, name, signature, result, parameters) \
  extern "C" JNIEXPORT result JNICALL PV_JNI_NATIVE(cls, name) parameters;
// Each row has to have a class and name of its own: overloaded natives would need their argument
// types in the exported name, and PV_JNI_NATIVE adds none. A row without a definition still
// compiles, as a prototype nobody uses, and shows up as an UnsatisfiedLinkError when Java calls
// the method. The expansion already ends in a semicolon, so none follows here.
PV_JNI_NATIVES(PV_JNI_DECLARE_NATIVE)
#undef PV_JNI_DECLARE_NATIVE
