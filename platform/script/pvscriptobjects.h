#pragma once

#include "platform/com/pvdispatch.h"

#include <string_view>

// The objects scripts create by name (ActiveXObject, CreateObject) and find
// running (GetObject): those of the program's class registry and running
// object table, nothing else. The class is a program id or a {CLSID}.
// CO_E_CLASSSTRING for a name the registry does not know.
HRESULT pvScriptCreateObject(std::u16string_view className, IDispatch** object);
HRESULT pvScriptGetActiveObject(std::u16string_view className, IDispatch** object);
