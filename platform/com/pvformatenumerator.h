#pragma once

#include "platform/com/pvdataobject.h"

#include <vector>

// A walk over a fixed list of formats, taken when the walk is made.
HRESULT pvCreateFormatEnumerator(std::vector<FORMATETC> formats, IEnumFORMATETC** walk);
