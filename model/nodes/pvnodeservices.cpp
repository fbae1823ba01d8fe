/*
 * Defines two process-wide pointers, both null at start; nothing here deletes their targets.
 */
#include "model/nodes/pvnodeservices.h"


PVNode* gLastHitNode = nullptr;

namespace {
PVNodeObserver* gNodeObserver = nullptr;
}

PVNodeObserver* pvGetNodeObserver() { return gNodeObserver; }
void pvSetNodeObserver(PVNodeObserver* observer) { gNodeObserver = observer; }
