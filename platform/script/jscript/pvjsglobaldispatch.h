#pragma once

#include "platform/com/pvdispatch.h"

#include <string>
#include <vector>

class PVJScriptEngine;

// The script's globals as an object: a member is a global function (called
// as a method) or variable, its id the name's place in `names` plus one
// (names are added as they are asked for and keep their ids). The object
// holds a reference to the engine. Null when memory runs out.
IDispatch* pvCreateJsGlobalDispatch(PVJScriptEngine& engine, std::vector<std::u16string>& names);
