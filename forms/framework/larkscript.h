#pragma once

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
