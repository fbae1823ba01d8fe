#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string>

// A host-name lookup on a thread of its own, so that the session can give up
// on it: the thread keeps the shared state alive and ends by itself.
struct PVFtpLookup {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  bool cancelled = false;
  std::optional<in_addr> address;
};

// Starts resolving the host (a dotted IPv4 address or a name, IPv4 only).
std::shared_ptr<PVFtpLookup> pvFtpStartLookup(std::string host);
// Wakes the waiter; the lookup thread runs on. Null does nothing.
void pvFtpCancelLookup(PVFtpLookup* lookup);
// Waits until the lookup ends or is cancelled; the address when it found one.
std::optional<in_addr> pvFtpAwaitLookup(PVFtpLookup& lookup);
