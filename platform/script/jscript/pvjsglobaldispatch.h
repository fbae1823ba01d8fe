#pragma once

#include "platform/com/pvdispatch.h"

#include <string>
#include <vector>

class IActiveScript;

// What an engine's globals object calls: a global function or procedure
// (a method) or variable (get and put) of the script by name.
class PVJsGlobalTarget {
public:
  virtual ~PVJsGlobalTarget() = default;
  virtual HRESULT CallGlobal(const std::u16string& name, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;
};

// The script's globals as an object: a member is a global of the target,
// its id the name's place in `names` plus one (names are added as they are
// asked for and keep their ids). The object holds a reference to the
// engine, which owns the target and the names. Null when memory runs out.
IDispatch* pvCreateJsGlobalDispatch(IActiveScript& engine, PVJsGlobalTarget& target, std::vector<std::u16string>& names);
