#pragma once

#include "platform/com/pvcomtypes.h"

#include <jni.h>

#include <string_view>

// A new BSTR of the Java string's UTF-16 characters, embedded NULs and all;
// throws "NULL parameter exception" for a null string, "Memory allocation
// exception" when the BSTR can't be had, "JNI system call exception" when
// the characters can't be read.
BSTR pvJavaStringToBstr(JNIEnv* env, jstring text);
// A new Java string of the characters; null, with the virtual machine's
// failure pending, when it can't be made.
jstring pvNewJavaString(JNIEnv* env, std::u16string_view text);
// As pvNewJavaString, throwing "JNI system call exception" on failure; a
// null BSTR is the empty string.
jstring pvBstrToJavaString(JNIEnv* env, BSTR text);
