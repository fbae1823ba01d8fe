/*
 * Resolves host names on detached threads that share a PVFtpLookup with the waiting session. The
 * waiter sleeps until the thread sets done or another thread sets cancelled, both under the
 * lookup's mutex.
 */
#include "remote/ftp/session/pvftplookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace {

std::optional<in_addr> resolve(const std::string& host) {
  in_addr dotted{};
  // A dotted address needs no resolver and is answered at once.
  if (::inet_pton(AF_INET, host.c_str(), &dotted) == 1) return dotted;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  // Copied out before the list that holds it is freed; the first address found is the one used.
  const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  ::freeaddrinfo(found);
  return address;
}

}  // namespace

std::shared_ptr<PVFtpLookup> pvFtpStartLookup(std::string host) {
  auto lookup = std::make_shared<PVFtpLookup>();
  std::thread([lookup, host = std::move(host)] {
    // Resolved without the mutex, so a cancel never has to wait for a slow resolver.
    const std::optional<in_addr> address = resolve(host);
    const std::lock_guard lock(lookup->mutex);
    lookup->address = address;
    lookup->done = true;
    lookup->changed.notify_all();
  }).detach();
  return lookup;
}

void pvFtpCancelLookup(PVFtpLookup* lookup) {
  if (!lookup) return;
  const std::lock_guard lock(lookup->mutex);
  lookup->cancelled = true;
  lookup->changed.notify_all();
}

std::optional<in_addr> pvFtpAwaitLookup(PVFtpLookup& lookup) {
  std::unique_lock lock(lookup.mutex);
  lookup.changed.wait(lock, [&] { return lookup.done || lookup.cancelled; });
  // A cancel wins even when the address arrived as well.
  return lookup.cancelled ? std::nullopt : lookup.address;
}
