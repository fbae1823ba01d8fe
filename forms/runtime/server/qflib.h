#pragma once

#include "platform/com/pvtypeinfo.h"
#include "platform/com/pvtypelibdata.h"

#include <string_view>

// QFLib, the type library of the forms runtime's classes and interfaces,
// compiled into the server as one data table.
inline constexpr GUID LIBID_QFLib = pvGuid("1F073773-56A9-4E56-BEC0-B2E164068373");

const PVTlLibrary& qfLibraryData();
// The type information of an interface or class of the library, owned by
// the library (which lives as long as the process); null when it has none.
ITypeInfo* qfTypeInfo(REFGUID guid);
HRESULT qfRegisterTypeLib(std::u16string_view modulePath);
HRESULT qfUnregisterTypeLib();
