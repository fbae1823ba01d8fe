#pragma once

#include "platform/com/pvdataobject.h"

class wxDataObject;

// Our IDataObject over what a drop brought, for the drop macros: a copy of
// the toolkit's data object taken when it is made, so that a script that
// keeps it reads what was dropped, never the drop target's later data.
// Text answers "Text" (UTF-8 ending in a zero) and "Unicode Text" (UTF-16
// with its terminating zero); a format registered by name answers its
// bytes. The data object cannot be written.
HRESULT pvCreateWxDropDataObject(const wxDataObject& dropped, IDataObject** data);
