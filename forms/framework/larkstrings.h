#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The forms toolkit's string table: event and property names, parameter
// lists, type names and the texts of the designer's choices, 8-bit.
bool LarkLoadString(PVUInt32 id, std::string& out);
// The text of the id; empty when the table has none.
std::string LarkString(PVUInt32 id);
// The text of the id with its %1 replaced by the argument.
std::string LarkStringWith(PVUInt32 id, std::string_view argument);

inline constexpr PVUInt32 kLarkStrNone = 26625;       // "(None)"
inline constexpr PVUInt32 kLarkStrOn = 27391;         // "On", before a user event's suffix
inline constexpr PVUInt32 kLarkStrFirstUserEvent = 27392;
inline constexpr PVUInt32 kLarkStrLastUserEvent = 27423;
inline constexpr PVUInt32 kLarkStrObjectType = 60446;  // "Object\nObject"
// A script called a form object that its form no longer holds.
inline constexpr PVUInt32 kLarkStrObjectGone = 64200;
