/*
 * Keeps one atomic count, so concurrent locks and unlocks lose no step.
 */
#include "platform/com/pvmodulelock.h"

#include <atomic>

namespace {

std::atomic<long> gLocks{0};

}  // namespace

void pvLockModule() { ++gLocks; }
void pvUnlockModule() { --gLocks; }
long pvModuleLockCount() { return gLocks.load(); }
