/*
 * Holds the process-wide switch that pvCreateSetUpAutomationObject reads before it allocates.
 */
#include "automation/pvautomationobject.h"

namespace {

bool gFailAllocations = false;

}  // namespace

void pvSetAutomationAllocationFailure(bool fail) { gFailAllocations = fail; }
bool pvAutomationAllocationFails() { return gFailAllocations; }
