#pragma once

#include "automation/pvautomationobject.h"
#include "automation/selection/pvselectionobj.h"

#include <span>

// A member that is the command alone.
template <int Id>
HRESULT pvSelectionCommand(PVSelectionObj& self, PVInvokeArgs&) {
  return self.RunCommand(Id);
}

// The Selection's member tables beyond its movement and position ones:
// its editing members (pvselectioneditmembers.cpp) and its names,
// attributes, states and permission questions (pvselectionquerymembers.cpp).
std::span<const PVMember<PVSelectionObj>> pvSelectionEditMembers();
std::span<const PVMember<PVSelectionObj>> pvSelectionQueryMembers();
