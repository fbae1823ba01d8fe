#pragma once

#include "platform/com/pvtypeinfo.h"

// The kinds of the rows of the member tables, by short names.
inline constexpr INVOKEKIND kGet = INVOKE_PROPERTYGET;
inline constexpr INVOKEKIND kPut = INVOKE_PROPERTYPUT;
inline constexpr INVOKEKIND kMethod = INVOKE_FUNC;
