#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string_view>

// The type library of PVExtras, compiled into the server.
ITypeInfo* pvExtrasTypeInfo(REFGUID guid);
HRESULT pvRegisterExtrasTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterExtrasTypeLib();
