#pragma once

#include "base/core/pvfailure.h"
#include "platform/com/pvdispatch.h"

#include <string>
#include <string_view>

class CSLEngine;
class SLEventArgs;

// Language pieces of the view's script engine by code.
inline constexpr int kLarkKeywordEventSeparator = 19;  // between object and event name
std::string LarkScriptKeyword(const CSLEngine* engine, int code);

// Runs the procedure of the name in the engine with the arguments (null for
// none), its result into result when given; the engine's answer.
HRESULT LarkRunProcedure(CSLEngine& engine, std::string_view name, SLEventArgs* args, VARIANT* result);

// A handler of a form that failed: the run-time's script error.
class LarkScriptFailure : public Failure {
public:
  LarkScriptFailure(std::string_view handler, HRESULT result);
  const PVWChar* GetDescription() override { return m_description.c_str(); }
  HRESULT GetResult() const { return m_result; }

private:
  std::u16string m_description;
  HRESULT m_result;
};

// Raises the script failure of the handler.
[[noreturn]] void LarkThrowScriptFailure(std::string_view handler, HRESULT result);
