#pragma once

#include "javabridge/jni/pvjnitexts.h"
#include "platform/com/pvcomtypes.h"

#include <jni.h>

#include <new>
#include <string>
#include <utility>

// A failure on its way to Java: a natives' body throws it, and the guard
// around the body turns it into a PVException thrown in the virtual machine.
class PVJniFailure {
public:
  // PVException(String)
  static PVJniFailure Message(const char* text) { return PVJniFailure(text, 0, {}, Kind::kMessage); }
  // PVException(int)
  static PVJniFailure Code(HRESULT code) { return PVJniFailure(nullptr, code, {}, Kind::kCode); }
  // PVException(int, String)
  static PVJniFailure CodeAndText(HRESULT code, std::u16string description) {
    return PVJniFailure(nullptr, code, std::move(description), Kind::kCodeAndText);
  }

  // Throws the PVException; when that can't be made, the virtual machine's
  // own failure stays pending.
  void ThrowTo(JNIEnv* env) const;
  const char* Text() const { return text_; }
  HRESULT HResult() const { return code_; }

private:
  enum class Kind { kMessage, kCode, kCodeAndText };
  PVJniFailure(const char* text, HRESULT code, std::u16string description, Kind kind)
      : text_(text), code_(code), description_(std::move(description)), kind_(kind) {}

  const char* text_;
  HRESULT code_;
  std::u16string description_;
  Kind kind_;
};

// Throws the failure of the message when the condition fails.
inline void pvJniRequire(bool condition, const char* text) {
  if (!condition) throw PVJniFailure::Message(text);
}
// A call into the virtual machine failed: what it left pending gives way to
// the bridge's own "JNI system call exception".
[[noreturn]] void pvJniCallFailed(JNIEnv* env);

// Runs a native's body; a failure it throws (or running out of memory)
// becomes a Java exception and the native answers 0, false or null.
template <class Result, class Body>
Result pvJniGuard(JNIEnv* env, Body&& body) {
  try {
    return body();
  } catch (const PVJniFailure& failure) {
    failure.ThrowTo(env);
  } catch (const std::bad_alloc&) {
    PVJniFailure::Message(pvjnitext::kMemory).ThrowTo(env);
  }
  return Result{};
}

template <class Body>
void pvJniGuardVoid(JNIEnv* env, Body&& body) {
  pvJniGuard<int>(env, [&] {
    body();
    return 0;
  });
}
