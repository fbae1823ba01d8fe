#include "automation/selection/pvselectionmembers.h"

#include "automation/selection/pvselectionobj.h"

std::span<const PVMember<PVSelectionObj>> pvSelectionQueryMembers() { return {}; }
