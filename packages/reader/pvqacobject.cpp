/*
 * Counts the reader objects alive in one atomic counter.
 */
#include "packages/reader/pvqacobject.h"

namespace {
std::atomic<long> gLive{0};
}

long pvQacLiveObjects() { return gLive; }
void pvQacObjectMade() { ++gLive; }
void pvQacObjectGone() { --gLive; }
