#pragma once

#include "platform/com/pvtypelibdata.h"

// The editor's type library: the one table of its interfaces, members,
// classes and enumerations (pvtypelibrarydata.cpp).
const PVTlLibrary& pvQuentaTypeLibrary();

// Makes the library loadable where it is registered (LoadRegTypeLib): done
// before any script engine asks for it. Repeating it does no harm.
void pvProvideQuentaTypeLib();
// The library as it is registered, loaded once and kept for the life of the
// process; null when it is not registered. No new reference: do not release.
ITypeLib* pvQuentaTypeLib();
// The type information of one of its interfaces or classes, loaded once; null
// as above. No new reference.
ITypeInfo* pvQuentaTypeInfo(REFGUID guid);
