#pragma once

#include "automation/pvautomationobject.h"

class PVCaretPos;
class PVInvokeArgs;

// The members that compare an extent (the user's selection or a Range)
// with a Range argument, by their member ids: ExtendTo (0x56), Contains
// (0x57), IsEqual (0x58), Overlaps (0x59), IsAdjacent (0x5e), IsLessThan
// (0x5f) and IsGreaterThan (0x60). A Range of another editor compares
// false; an argument that is no Range with a position fails with "Error:
// invalid Range object.". ExtendTo changes `mine` only when it answers true.
HRESULT pvCompareWithRange(DISPID member, PVCaretPos& mine, PVInvokeArgs& args);
