// Start-up speed: the time from starting the program to the first idle time
// of its main frame, beside a bare toolkit frame started the same way (target:
// under 1 s), and the time a second start with a file takes to hand it to the
// running program and end (target: under 2 s). It needs a display: run it
// under scripts/with-xvfb.sh.
// Each start gets a settings folder and a runtime folder of the run's own
// (the first start is a first run, later ones are repeat starts), so that no
// running editor of the user takes the start over.
//
//   bench_startup [--runs N]
#include "bench/common/benchbook.h"

#include "shell/app/pvapp.h"
#include "shell/wx/frame/pvwxapp.h"

#include <algorithm>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <wx/frame.h>
#include <wx/init.h>

namespace {

// Set in a started copy of this program: what it starts ("program", which
// ends at its first idle time, "resident", which goes on running, or "toolkit").
constexpr const char* kRoleVariable = "QN_BENCH_STARTUP_ROLE";
constexpr double kTargetSeconds = 1.0;
constexpr double kHandOverTargetSeconds = 2.0;

std::int64_t monotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchClock::now().time_since_epoch()).count();
}

// The started copy tells the clock (shared by every process) at its first idle time.
void reportIdle() {
  std::printf("idle %" PRId64 "\n", monotonicNanoseconds());
  std::fflush(stdout);
}

int runProgram(int argc, char** argv, bool resident) {
  auto* application = new PVWxApp;
  wxApp::SetInstance(application);
  if (!wxEntryStart(argc, argv)) return 2;
  int code = 0;
  if (!wxTheApp->CallOnInit()) {
    code = application->GetStartupExitCode();  // 0 for a start that handed its file over
  } else {
    bool reported = false;
    // The program's own idle handler may run after this one: ask for one more round until it has.
    wxTheApp->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
      event.Skip();
      if (reported) return;
      const PVApp* app = application->GetApp();
      if (!app || !app->IsFirstIdleDone()) {
        event.RequestMore();
        return;
      }
      reported = true;
      reportIdle();
      if (!resident) std::raise(SIGTERM);  // the program closes as at the end of a session
    });
    code = wxTheApp->OnRun();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return code;
}

int runToolkit(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 2;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Quenta", wxDefaultPosition, wxSize(1000, 700));
  frame->Show();
  bool reported = false;
  wxTheApp->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
    event.Skip();
    if (reported) return;
    reported = true;
    reportIdle();
    frame->Close(true);
  });
  const int code = wxTheApp->OnRun();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return code;
}

// A copy of this program in the role, its standard output read through a pipe.
struct Started {
  pid_t pid = -1;
  FILE* output = nullptr;
  BenchClock::time_point at;
};

Started start(const char* role, const std::string& folder, std::string file = {}) {
  Started started;
  int out[2];
  if (pipe(out) != 0) return started;
  const std::string config = folder + "/config", runtime = folder + "/runtime";
  started.at = BenchClock::now();
  started.pid = fork();
  if (started.pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    setenv(kRoleVariable, role, 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    char name[] = "bench_startup";
    char* argv[] = {name, file.empty() ? nullptr : file.data(), nullptr};
    execv("/proc/self/exe", argv);
    _exit(127);
  }
  close(out[1]);
  started.output = fdopen(out[0], "r");
  return started;
}

// The seconds from the start to its first idle time; negative when it never came.
double secondsToIdle(Started& started) {
  std::int64_t idleAt = 0;
  if (!started.output || std::fscanf(started.output, "idle %" SCNd64, &idleAt) != 1) return -1;
  const std::int64_t startedAt =
      std::chrono::duration_cast<std::chrono::nanoseconds>(started.at.time_since_epoch()).count();
  return double(idleAt - startedAt) / 1e9;
}

// Waits for the end of the start; false unless it ended with 0.
bool end(Started& started) {
  if (started.output) std::fclose(started.output);
  int status = 0;
  return started.pid > 0 && waitpid(started.pid, &status, 0) == started.pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

double timeStart(const char* role, const std::string& folder) {
  Started started = start(role, folder);
  const double seconds = secondsToIdle(started);
  end(started);
  return seconds;
}

// Seconds for each of `runs` second starts with a file while the program runs; empty on a failure.
std::vector<double> timeHandOvers(const std::string& folder, int runs) {
  Started resident = start("resident", folder);
  std::vector<double> seconds;
  if (secondsToIdle(resident) >= 0) {
    for (int run = 0; run < runs; ++run) {
      Started second = start("program", folder, folder + "/handed.xml");
      if (!end(second)) {
        seconds.clear();
        break;
      }
      seconds.push_back(benchSecondsSince(second.at));
    }
  }
  if (resident.pid > 0) kill(resident.pid, SIGTERM);
  end(resident);
  return seconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* role = std::getenv(kRoleVariable)) {
    const std::string name = role;
    return name == "toolkit" ? runToolkit(argc, argv) : runProgram(argc, argv, name == "resident");
  }
  BenchArguments arguments;
  arguments.runs = 5;
  if (!benchReadArguments(argc, argv, "bench_startup", &arguments)) return 64;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr, "bench_startup: no display: run it under scripts/with-xvfb.sh\n");
    return 2;
  }
  std::string folder = std::filesystem::temp_directory_path().string() + "/qn-bench-startup-XXXXXX";
  if (!mkdtemp(folder.data()) || mkdir((folder + "/runtime").c_str(), 0700) != 0) {
    std::fprintf(stderr, "bench_startup: no temporary folder\n");
    return 2;
  }
  std::vector<double> program, toolkit;
  for (int run = 0; run < arguments.runs; ++run) {
    const double programSeconds = timeStart("program", folder);
    const double toolkitSeconds = timeStart("toolkit", folder);
    if (programSeconds < 0 || toolkitSeconds < 0) {
      std::fprintf(stderr, "bench_startup: a start did not reach its first idle time\n");
      std::filesystem::remove_all(folder);
      return 2;
    }
    std::printf("run %d: quenta4 %.3f s, bare frame %.3f s%s\n", run + 1, programSeconds, toolkitSeconds,
                run == 0 ? " (first run)" : "");
    program.push_back(programSeconds);
    toolkit.push_back(toolkitSeconds);
  }
  const std::vector<double> handOvers = timeHandOvers(folder, arguments.runs);
  std::filesystem::remove_all(folder);
  if (handOvers.empty()) {
    std::fprintf(stderr, "bench_startup: a second start did not hand its file over\n");
    return 2;
  }
  const double programMedian = median(program), toolkitMedian = median(toolkit);
  const double handOverMedian = median(handOvers);
  std::printf("start to first idle, median of %d: quenta4 %.3f s, bare frame %.3f s, ratio %.2f\n", arguments.runs,
              programMedian, toolkitMedian, programMedian / toolkitMedian);
  std::printf("second start with a file to its end, median of %d: %.3f s\n", arguments.runs, handOverMedian);
  const bool met = programMedian < kTargetSeconds && handOverMedian < kHandOverTargetSeconds;
  std::printf("targets: first idle under %.1f s, hand-over under %.1f s: %s\n", kTargetSeconds,
              kHandOverTargetSeconds, met ? "met" : "NOT met");
  return met ? 0 : 1;
}
