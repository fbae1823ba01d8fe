/*
 * Starts programs with posix_spawn and collects their exit status. Every public way of running one
 * goes through Spawn, and each started child is handed to Reap exactly once, either on the calling
 * thread or on a helper thread. The variants differ in how long the caller waits and in what
 * happens to a child that outlasts the wait. The launcher can be replaced through a global
 * pointer, which the pvRun functions do not consult.
 */
#include "platform/os/pvspawn.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <cerrno>
#include <climits>
#include <future>
#include <thread>

extern char** environ;

namespace {

// posix_spawn with the program found along PATH unless it names a path.
bool Spawn(const std::vector<std::string>& argv, pid_t& child, const posix_spawn_file_actions_t* actions = nullptr) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> items;
  items.reserve(argv.size() + 1);
  // The pointers borrow the strings of argv, which outlive the call; the casts only satisfy the
  // parameter type of posix_spawn. The closing null marks the end of the list.
  for (const std::string& item : argv) items.push_back(const_cast<char*>(item.c_str()));
  items.push_back(nullptr);
  const char* program = items.front();
  const bool isPath = argv.front().find('/') != std::string::npos;
  const int failed = isPath ? posix_spawn(&child, program, actions, nullptr, items.data(), environ)
                            : posix_spawnp(&child, program, actions, nullptr, items.data(), environ);
  return failed == 0;
}

// Waits for the child so that it leaves no zombie behind.
int Reap(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal handled by this thread interrupts the wait without the child having ended, so the
    // wait is repeated.
    if (errno != EINTR) return -1;
  }
  // A child ended by a signal has no exit status and gives -1, the same as a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SpawningLauncher : public PVProgramLauncher {
public:
  bool Launch(const std::vector<std::string>& argv) override {
    pid_t child = 0;
    if (!Spawn(argv, child)) return false;
    // The waiting is left to a detached thread, so Launch returns at once and the child still
    // leaves no zombie.
    std::thread([child] { Reap(child); }).detach();
    return true;
  }
};

SpawningLauncher gSpawning;
PVProgramLauncher* gLauncher = nullptr;

}  // namespace

PVProgramLauncher& pvProgramLauncher() { return gLauncher ? *gLauncher : gSpawning; }

// The caller keeps ownership and must keep the launcher alive while it is installed. Passing the
// returned pointer back restores the earlier state, null included.
PVProgramLauncher* pvSetProgramLauncher(PVProgramLauncher* launcher) {
  PVProgramLauncher* previous = gLauncher;
  gLauncher = launcher;
  return previous;
}

int pvRunProgramAndWait(const std::vector<std::string>& argv) {
  pid_t child = 0;
  if (!Spawn(argv, child)) return -1;
  return Reap(child);
}

int pvRunProgramWithin(const std::vector<std::string>& argv, std::chrono::seconds limit) {
  pid_t child = 0;
  if (!Spawn(argv, child)) return -1;
  // waitpid has no time limit of its own, so a second thread blocks in it while this one waits on
  // the future.
  std::future<int> status = std::async(std::launch::async, [child] { return Reap(child); });
  if (status.wait_for(limit) == std::future_status::ready) return status.get();
  kill(child, SIGKILL);
  // Waits until the other thread has reaped the killed child; its status is dropped, as the result
  // is -1 in any case.
  status.get();
  return -1;
}

// The child's process descriptor becomes readable when it ends; the wait
// on it leaves the child for waitpid to reap.
PVWaitedRun pvRunProgramWaiting(const std::vector<std::string>& argv, std::optional<std::chrono::milliseconds> limit) {
  pid_t child = 0;
  if (!Spawn(argv, child)) return {};
  const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  bool ended = false;
  if (descriptor >= 0) {
    // poll takes an int and reads a negative one as no limit. A limit of -5 ms therefore becomes
    // 0, a look without waiting, and one beyond INT_MAX is cut to it.
    const int timeout = !limit ? -1 : static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit->count(), 0, INT_MAX));
    pollfd watched{descriptor, POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&watched, 1, timeout)) < 0 && errno == EINTR) {
    }
    ended = ready > 0;
    close(descriptor);
  }
  if (ended) {
    Reap(child);
    return {PVWaitedRun::kEnded, child};
  }
  std::thread([child] { Reap(child); }).detach();
  return {PVWaitedRun::kStillRunning, child};
}

int pvRunProgramForOutput(const std::vector<std::string>& argv, std::string& output) {
  output.clear();
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 makes as its
  // standard output does not carry the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started = Spawn(argv, child, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end open, the read below would never see the end of the
  // output.
  close(pipeEnds[1]);
  if (started) {
    char buffer[4096];
    ssize_t got = 0;
    // The output is drained before the child is reaped: a child that fills the pipe blocks until
    // someone reads, so waiting for it first could hang both.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
      if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  return started ? Reap(child) : -1;
}
