#pragma once

#include "platform/com/pvdispatch.h"

#include <string>
#include <vector>

// Calls an automation object's member by its name: a property put of the
// arguments (last first, as DISPPARAMS holds them), or a method or property
// get. The failure, or the member's answer in result.
HRESULT qnInvokeMember(IDispatch& object, const std::string& member, std::vector<VARIANT>& args, bool put,
                       VARIANT* result, EXCEPINFO* exception);
