#pragma once

#include "platform/com/pvtypelibdata.h"

#include <string>
#include <vector>

// Type libraries over their data tables (pvtypelibdata.h). A library is
// built once per table and kept for the life of the process; its type
// informations come in the order interfaces, coclasses, enumerations.

// The library of a table; a new reference for the caller.
HRESULT pvLoadTypeLibData(const PVTlLibrary& data, ITypeLib** library);
// What could not be read in the table (types that name nothing, malformed
// parameter lists), one line each; empty for a sound table.
std::vector<std::u16string> pvTypeLibDataProblems(const PVTlLibrary& data);

// The libraries compiled into this program, by their LIBID: what
// LoadRegTypeLib loads once the registry names a file for them.
void pvAddTypeLibResource(const PVTlLibrary& data);

// The registry's record of libraries ("Classes\TypeLib\{LIBID}\major.minor",
// with the file under "0\linux64") and of their interfaces
// ("Classes\Interface\{IID}"), in the class registry (pvclassobjects.h).
HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir);
// As RegisterTypeLib, in the class registry's memory only: the caller saves it.
HRESULT pvRecordTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir);
HRESULT UnRegisterTypeLib(REFGUID libid, WORD majorVersion, WORD minorVersion, LCID lcid, SYSKIND kind);
// The standard OLE library (version 1.0, always there) describes IDispatch.
inline constexpr GUID LIBID_StdOle = pvGuid("00020430-0000-0000-C000-000000000046");
// TYPE_E_LIBNOTREGISTERED when the registry names no file for the library,
// TYPE_E_CANTLOADLIBRARY when the file holds no such library.
HRESULT LoadRegTypeLib(REFGUID libid, WORD majorVersion, WORD minorVersion, LCID lcid, ITypeLib** library);
