#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string_view>

// The server's type library, PAGESMITHLib 1.0.
HRESULT pvRegisterPagesmithTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterPagesmithTypeLib();
// The type information of an interface of the library; null when it has none.
ITypeInfo* pvPagesmithTypeInfo(REFGUID guid);
