#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string_view>

struct LarkFormClass;

// The designer's tools: a tool's string id and the class it creates.
struct LarkToolEntry {
  PVUInt16 toolId;
  std::string_view className;
};
// The tools in the order the table is filled (the OLE object's tool only for views that hold OLE objects).
std::span<const LarkToolEntry> LarkToolTable();
inline constexpr PVUInt16 kLarkOleTool = 60463;
// The class a tool creates: its entry's class when that class is
// registered; null for the ids that create nothing.
const LarkFormClass* LarkToolClass(PVUInt16 toolId);

// Registers the kinds' classes for form archives and tells the run views
// to fill their kind maps with the tools whose classes exist.
void LarkRegisterKindClasses();
