/*
 * Copies text between Java strings and BSTRs as counted UTF-16 units, so that neither direction
 * depends on a terminating NUL.
 */
#include "javabridge/jni/pvjnistrings.h"

#include "javabridge/jni/pvjnifailure.h"
#include "platform/com/pvbstr.h"

// The pointer casts below need units of the same size on both sides.
static_assert(sizeof(jchar) == sizeof(char16_t));

BSTR pvJavaStringToBstr(JNIEnv* env, jstring text) {
  pvJniRequire(text != nullptr, pvjnitext::kNullParameter);
  const jsize length = env->GetStringLength(text);
  const jchar* characters = env->GetStringChars(text, nullptr);
  if (!characters) pvJniCallFailed(env);
  BSTR copy = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(characters), static_cast<UINT>(length));
  // Given back before the copy is checked, because that check may throw and would leave the
  // characters held.
  env->ReleaseStringChars(text, characters);
  pvJniRequire(copy != nullptr, pvjnitext::kMemory);
  return copy;
}

jstring pvNewJavaString(JNIEnv* env, std::u16string_view text) {
  return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

jstring pvBstrToJavaString(JNIEnv* env, BSTR text) {
  jstring made = pvNewJavaString(env, pvBstrView(text));
  if (!made) pvJniCallFailed(env);
  return made;
}
