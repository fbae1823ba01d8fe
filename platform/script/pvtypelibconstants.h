#pragma once

#include "platform/com/pvtypelib.h"

#include <functional>
#include <string_view>

// Calls back with the name and value of every constant of the type
// library's enumerations (what AddTypeLib makes visible to scripts).
void pvForEachTypeLibConstant(ITypeLib& library, const std::function<void(std::u16string_view, const VARIANT&)>& use);
