#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string_view>

// The mapper server's type library, QFMapperLib 1.0.
HRESULT pvRegisterMapperTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterMapperTypeLib();
// The type information of an interface of the library; null when it has none.
ITypeInfo* pvMapperTypeInfo(REFGUID guid);
