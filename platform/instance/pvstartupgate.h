#pragma once

#include <chrono>
#include <optional>
#include <string>

// Serialises start-ups of the program: one start-up at a time holds the gate,
// an exclusive lock on a file of the runtime folder. A later start waits (up
// to a bound) until the first instance has come far enough to answer
// hand-overs, or until the previous later start has handed over. The lock
// goes with the process, so a crashed start-up never blocks the next one.
class PVStartupGate {
public:
  // Waits up to `timeout` for the gate; nothing when the wait ends first or
  // the lock file cannot be opened.
  static std::optional<PVStartupGate> Acquire(const std::string& lockPath, std::chrono::milliseconds timeout);

  PVStartupGate(PVStartupGate&& other) noexcept;
  PVStartupGate& operator=(PVStartupGate&& other) noexcept;
  PVStartupGate(const PVStartupGate&) = delete;
  PVStartupGate& operator=(const PVStartupGate&) = delete;
  ~PVStartupGate();

  // Lets the next waiting start-up through (also done by the destructor).
  void Open();
  bool IsHeld() const { return fd_ >= 0; }

private:
  explicit PVStartupGate(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The name of the lock file in the runtime folder.
inline constexpr const char* kStartupGateFile = "startup.lock";
// How long a start waits for the gate.
inline constexpr std::chrono::milliseconds kStartupGateWait{200000};
