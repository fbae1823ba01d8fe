/*
 * Holds one unowned pointer, null at first; clear it before the panes are destroyed.
 */
#include "automation/resources/pvdockingpanes.h"

namespace {

PVDockingPanes* gPanes = nullptr;

}  // namespace

void pvSetDockingPanes(PVDockingPanes* panes) { gPanes = panes; }
PVDockingPanes* pvDockingPanes() { return gPanes; }
