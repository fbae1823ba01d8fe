#pragma once

#include "automation/pvautomationobject.h"

#include <span>

class PVSelectionObj;

// The Selection's member tables beyond its movement and position ones:
// its editing members (pvselectioneditmembers.cpp) and its names,
// attributes, states and permission questions (pvselectionquerymembers.cpp).
std::span<const PVMember<PVSelectionObj>> pvSelectionEditMembers();
std::span<const PVMember<PVSelectionObj>> pvSelectionQueryMembers();
