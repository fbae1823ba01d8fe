/*
 * Serialises its holders through flock on one file, opened once and kept open for the object's
 * life. Without a descriptor, Acquire answers false and Release does nothing.
 */
#include "formsdata/mapper/pvnodelock.h"

#include "platform/instance/pvruntimedir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

}  // namespace

std::string PVNodeLock::DefaultPath() {
  const std::string folder = pvInstanceRuntimeDir();
  return folder.empty() ? std::string() : folder + "/MutexToProtectNode.lock";
}

PVNodeLock::PVNodeLock() : PVNodeLock(DefaultPath()) {}

PVNodeLock::PVNodeLock(const std::string& path) {
  if (!path.empty()) fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

PVNodeLock::~PVNodeLock() {
  Release();
  if (fd_ >= 0) close(fd_);
}

bool PVNodeLock::Acquire(std::chrono::milliseconds bound) {
  if (fd_ < 0) return false;
  if (held_) return true;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    // flock has no timed wait, so it is polled. The try comes before the deadline test, so even a
    // bound of zero makes one attempt.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return held_ = true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

void PVNodeLock::Release() {
  if (!held_) return;
  flock(fd_, LOCK_UN);
  held_ = false;
}
