#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Starts outside programs from an argument vector, never through a shell, so
// that no word of a file name is read as a command. The first item names the
// program: a path when it holds "/", else a name looked up along PATH.
class PVProgramLauncher {
public:
  virtual ~PVProgramLauncher() = default;
  // True when the program was started; the caller does not wait for it.
  virtual bool Launch(const std::vector<std::string>& argv) = 0;
};

// The launcher in force: the spawning one unless a test installed another.
PVProgramLauncher& pvProgramLauncher();
// Installs a launcher (not owned; null restores the spawning one); the previous one.
PVProgramLauncher* pvSetProgramLauncher(PVProgramLauncher* launcher);

// Spawns the program and waits for it: its exit status, or -1 when it could
// not be started or did not exit normally.
int pvRunProgramAndWait(const std::vector<std::string>& argv);

// As pvRunProgramAndWait, killing the program when it runs longer than the
// limit (the status is then -1).
int pvRunProgramWithin(const std::vector<std::string>& argv, std::chrono::seconds limit);

// How a program started by pvRunProgramWaiting stands when the wait ends.
struct PVWaitedRun {
  enum Outcome {
    kNotStarted,   // no such program, or it could not be started
    kEnded,        // it ended within the limit (whatever its exit status)
    kStillRunning  // it is left running; a waiter reaps it when it ends
  };
  Outcome outcome = kNotStarted;
  int pid = 0;  // the program's process, once started
};

// Spawns the program and waits at most `limit` for it to end (without a
// limit, until it ends). A program still running at the limit is not
// stopped.
PVWaitedRun pvRunProgramWaiting(const std::vector<std::string>& argv, std::optional<std::chrono::milliseconds> limit);

// Spawns the program with its standard output read into `output`, and
// waits for it: its exit status, or -1 as pvRunProgramAndWait.
int pvRunProgramForOutput(const std::vector<std::string>& argv, std::string& output);
