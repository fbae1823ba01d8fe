#include "platform/os/pvspawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cerrno>
#include <future>
#include <thread>

extern char** environ;

namespace {

// posix_spawn with the program found along PATH unless it names a path.
bool Spawn(const std::vector<std::string>& argv, pid_t& child) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> items;
  items.reserve(argv.size() + 1);
  for (const std::string& item : argv) items.push_back(const_cast<char*>(item.c_str()));
  items.push_back(nullptr);
  const char* program = items.front();
  const bool isPath = argv.front().find('/') != std::string::npos;
  const int failed = isPath ? posix_spawn(&child, program, nullptr, nullptr, items.data(), environ)
                            : posix_spawnp(&child, program, nullptr, nullptr, items.data(), environ);
  return failed == 0;
}

// Waits for the child so that it leaves no zombie behind.
int Reap(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SpawningLauncher : public PVProgramLauncher {
public:
  bool Launch(const std::vector<std::string>& argv) override {
    pid_t child = 0;
    if (!Spawn(argv, child)) return false;
    std::thread([child] { Reap(child); }).detach();
    return true;
  }
};

SpawningLauncher gSpawning;
PVProgramLauncher* gLauncher = nullptr;

}  // namespace

PVProgramLauncher& pvProgramLauncher() { return gLauncher ? *gLauncher : gSpawning; }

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
  std::future<int> status = std::async(std::launch::async, [child] { return Reap(child); });
  if (status.wait_for(limit) == std::future_status::ready) return status.get();
  kill(child, SIGKILL);
  status.get();
  return -1;
}
