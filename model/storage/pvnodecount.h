#pragma once

#include "base/core/pvtypes.h"

// How many document nodes the process has deleted so far (texts and other
// pool blocks are not counted): a node pointer kept while the count stays
// the same still points to a live node.
PVUInt64 pvDeletedNodeCount();
