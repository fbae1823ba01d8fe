#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string_view>

// The server's type library, PVOutputEnablerLib 1.0.
HRESULT pvRegisterOutputTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterOutputTypeLib();
// The type information of an interface of the library; null when it has none.
ITypeInfo* pvOutputTypeInfo(REFGUID guid);
