#pragma once

#include "base/core/pvfailure.h"

#include <string>

// The forms toolkit's "not supported" failure: one object for the whole
// process, never deleted when caught, whose text is message 27370. Script
// code raises it to stop a running form, and the framework's script
// bindings raise it for what they cannot do (a handler whose call fails);
// every caller of script code tells it from other failures.
class LarkNotSupportedFailure : public Failure {
public:
  static constexpr PVUInt32 kText = 27370;  // "An unsupported scripting operation was attempted."

  LarkNotSupportedFailure();
  ~LarkNotSupportedFailure() override;
  LarkNotSupportedFailure(const LarkNotSupportedFailure&) = delete;
  LarkNotSupportedFailure& operator=(const LarkNotSupportedFailure&) = delete;

  const PVWChar* GetDescription() override;

private:
  std::u16string m_description;
};

extern LarkNotSupportedFailure gLarkNotSupported;

// Raises the process-wide not-supported failure.
[[noreturn]] void LarkThrowNotSupported();
bool LarkIsNotSupported(const Failure* failure);
