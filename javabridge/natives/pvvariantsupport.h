#pragma once

#include "platform/com/pvdispatch.h"

#include <jni.h>

// What several natives of PVVariant share.

// Makes the value (owned from now on) this object's VARIANT.
void pvSetOwnVariant(JNIEnv* env, jobject self, const VARIANT& value);
// A VARIANT of the type holding the pointer, with one more reference,
// added on the COM thread.
VARIANT pvInterfaceVariant(VARTYPE type, IUnknown* object);
// The interface held by a PVDispatch or PVUnknown object: "NULL parameter
// exception" for a null object, the kind's null message for no handle.
IDispatch* pvDispatchOfObject(JNIEnv* env, jobject object);
IUnknown* pvUnknownOfObject(JNIEnv* env, jobject object);
// A plain copy of the VARIANT, copied on the COM thread when it holds an
// interface; the copy's failure is thrown.
VARIANT pvCopiedVariant(const VARIANT& source);
// Throws the result code of a failed COM call.
void pvCheck(HRESULT hr);
