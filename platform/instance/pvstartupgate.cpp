/*
 * Turns flock on a file into a movable holder: Acquire polls for the lock until a deadline, and
 * fd_ then stands for the held lock until Open or the destructor gives it up.
 */
#include "platform/instance/pvstartupgate.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

std::optional<PVStartupGate> PVStartupGate::Acquire(const std::string& lockPath, std::chrono::milliseconds timeout) {
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return PVStartupGate(fd);
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    // The deadline is checked after a try, so a zero timeout still gets one attempt.
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  close(fd);
  return std::nullopt;
}

// With -1 left behind, the source's destructor does not close the descriptor that moved.
PVStartupGate::PVStartupGate(PVStartupGate&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

PVStartupGate& PVStartupGate::operator=(PVStartupGate&& other) noexcept {
  if (this != &other) {
    // A lock already held here is released first, or its descriptor would leak.
    Open();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

PVStartupGate::~PVStartupGate() { Open(); }

void PVStartupGate::Open() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}
