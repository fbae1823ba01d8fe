#pragma once

#include "platform/com/pvtypeinfo.h"

#include <string_view>

// The data source server's type library, QFDataSourceLib 1.0.
HRESULT pvRegisterDataSourceTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterDataSourceTypeLib();
// The type information of an interface of the library; null when it has none.
ITypeInfo* pvDataSourceTypeInfo(REFGUID guid);
