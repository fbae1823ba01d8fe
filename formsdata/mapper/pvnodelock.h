#pragma once

#include <chrono>
#include <string>

// The lock that serialises transfers between every mapper in every process
// of the user: an advisory lock on the file MutexToProtectNode.lock in the
// user's private runtime folder. The kernel releases it when its holder
// ends, so a crashed process never blocks the others.
class PVNodeLock {
public:
  static constexpr std::chrono::milliseconds kWaitBound{10000};

  // Opens the lock file (made when missing); unusable when the folder or
  // the file cannot be had.
  PVNodeLock();
  explicit PVNodeLock(const std::string& path);
  PVNodeLock(const PVNodeLock&) = delete;
  PVNodeLock& operator=(const PVNodeLock&) = delete;
  ~PVNodeLock();

  // Waits for the lock within the bound; false when it was not had.
  bool Acquire(std::chrono::milliseconds bound = kWaitBound);
  void Release();

  // The lock file of this user.
  static std::string DefaultPath();

private:
  int fd_ = -1;
  bool held_ = false;
};
