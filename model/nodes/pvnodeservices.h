#pragma once

#include "base/core/pvtypes.h"

class PVNode;
class PVNodeObserver;

// What the document model asks of the layers above it. The engine installs
// its node observer here (it answers PVEngine::GetNodeObserver); without one,
// nodes with a live wrapper have nobody to tell.
PVNodeObserver* pvGetNodeObserver();
void pvSetNodeObserver(PVNodeObserver* observer);

// The node that a view last found by hit-testing (kept by the views); a node
// being destroyed clears it when it points to that node.
extern PVNode* gLastHitNode;
