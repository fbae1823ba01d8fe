#pragma once

#include "base/core/pvtypes.h"

#include <span>

// The designer's object palette: its toolbar bitmap and its tools in button
// order, as one table: the count (27), then the tool string ids, the Select
// tool (60447) first. The OLE object's tool (60463) is listed for every
// view; whether it creates an object is the view's tool table's answer.
inline constexpr PVUInt32 kLarkPaletteBitmap = 27909;
std::span<const PVUInt32> LarkGetPaletteTools();
