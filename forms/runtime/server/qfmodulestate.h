#pragma once

#include "platform/com/pvunknown.h"

#include <atomic>

// The forms server's lock count: one lock taken when the module starts,
// which nothing releases, one per live control and one per LockServer.
std::atomic<long>& qfModuleLocks();
// The module attaches to the program's shared state (its class registry)
// at the first class request; when it cannot, it says so in a message box
// and the request fails.
HRESULT qfAttachModule();
