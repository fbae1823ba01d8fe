/*
 * Forks and runs a program with its settings, runtime and trace under one folder, then watches it
 * from outside through /proc and the growing trace. Lines pass from the file through partial_ into
 * lines_, and next_ marks the first one not yet offered to a waiting caller. Trace stamps,
 * startNs_ and deadlines share the monotonic clock, so they can be compared.
 */
#include "bench/editor/editorprocess.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A registry of the program's own format that turns the start-up tips off.
constexpr const char* kSettings =
    "QuentaRegistry 1\n"
    "K Software/Parvello/Quenta 4.0/Tip\n"
    "N StartUp\t1\n"
    "END\n";

long clockTicksPerSecond() { return sysconf(_SC_CLK_TCK); }

}  // namespace

std::int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

EditorProcess::EditorProcess(const std::string& program, const std::string& file, const std::string& folder,
                             const std::vector<std::string>& runner)
    : tracePath_(folder + "/trace") {
  const std::string config = folder + "/config", runtime = folder + "/runtime";
  mkdir(config.c_str(), 0700);
  mkdir((config + "/quenta").c_str(), 0700);
  mkdir(runtime.c_str(), 0700);
  std::ofstream(config + "/quenta/registry.dat") << kSettings;
  // Emptied before the fork, so that lines of an earlier run in the same folder are not read and
  // offset 0 is right.
  std::ofstream(tracePath_, std::ios::trunc).flush();
  startNs_ = monotonicNs();
  pid_ = fork();
  // The parent returns here, as it does after a failed fork, whose pid_ of -1 makes IsRunning
  // false and the destructor do nothing.
  if (pid_ != 0) return;
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("QN_BENCH_TRACE", tracePath_.c_str(), 1);
  // The program's warnings about the window system are not the measure.
  if (std::FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDERR_FILENO);
  std::vector<std::string> command = runner;
  command.push_back(program);
  command.push_back(file);
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when execvp fails; _exit skips the exit handlers and stream buffers copied from
  // the parent.
  _exit(127);
}

EditorProcess::~EditorProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool EditorProcess::IsRunning() const {
  // 0 means still running; the call that finds the child ended also reaps it, and later ones get
  // -1.
  return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

bool EditorProcess::ReadMore() {
  std::ifstream in(tracePath_, std::ios::binary);
  in.seekg(traceOffset_);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) return false;
  traceOffset_ += long(text.size());
  partial_ += text;
  std::size_t start = 0;
  for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::istringstream fields(partial_.substr(start, end - start));
    TraceLine line;
    if (fields >> line.what >> line.ns >> line.source) lines_.push_back(line);
  }
  // An unfinished last line stays for the next read: after "open 5 1\nkey 9" one line is stored
  // and "key 9" waits.
  partial_.erase(0, start);
  return true;
}

void EditorProcess::Pause() {
  const timespec wait{0, 200000};
  nanosleep(&wait, nullptr);
}

void EditorProcess::SkipPending() {
  ReadMore();
  next_ = lines_.size();
}

double EditorProcess::CpuSeconds() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command name, which may hold spaces, start past its closing bracket.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skipped;
  // The text after the bracket begins at field 3, so eleven fields are skipped to reach 14 and 15,
  // the user and system ticks; 250 and 50 at 100 ticks a second give 3.0.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long user = 0, system = 0;
  fields >> user >> system;
  return double(user + system) / double(clockTicksPerSecond());
}

std::int64_t EditorProcess::PeakResidentBytes() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  return 0;
}

double EditorProcess::WaitUntilQuiet(double quietSeconds, double timeoutSeconds) const {
  double used = CpuSeconds();
  std::int64_t lastBusy = monotonicNs();
  // Counted from the process's start, not from this call.
  const std::int64_t until = startNs_ + std::int64_t(timeoutSeconds * 1e9);
  while (monotonicNs() < until && IsRunning()) {
    const timespec wait{0, 50000000};
    nanosleep(&wait, nullptr);
    const double now = CpuSeconds();
    if (now != used) {
      used = now;
      lastBusy = monotonicNs();
    } else if (monotonicNs() - lastBusy >= std::int64_t(quietSeconds * 1e9)) {
      // The quiet itself is left out: last busy 12.4 s after the start, with 3 s asked, returns
      // 12.4 at about 15.4.
      return double(lastBusy - startNs_) / 1e9;
    }
  }
  return -1;
}
