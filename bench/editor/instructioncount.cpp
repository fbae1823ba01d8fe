#include "bench/editor/instructioncount.h"

#include "bench/editor/editorprocess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Under callgrind the caret's blinks cost more than a clock tick: a longer
// quiet tells the layout's end from them.
constexpr double kQuietSeconds = 3;
constexpr double kTimeoutSeconds = 3600;

// Runs `callgrind_control --dump` on the process, its report unprinted, and waits for it.
bool dumpCounts(pid_t pid) {
  const pid_t control = fork();
  if (control == 0) {
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), STDOUT_FILENO);
      dup2(fileno(null), STDERR_FILENO);
    }
    const std::string target = std::to_string(pid);
    execlp("callgrind_control", "callgrind_control", "--dump", target.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  return control > 0 && waitpid(control, &status, 0) == control && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The "summary:" line of a callgrind record: the instructions it counted.
double summaryOf(const std::string& path) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("summary:", 0) == 0) return std::atof(line.c_str() + 8);
  return -1;
}

}  // namespace

double countInstructionsToIdle(const std::string& program, const std::string& file, const std::string& folder) {
  const std::string record = folder + "/callgrind.out";
  EditorProcess editor(program, file, folder,
                       {"valgrind", "--tool=callgrind", "--dump-instr=no", "--callgrind-out-file=" + record});
  if (editor.WaitUntilQuiet(kQuietSeconds, kTimeoutSeconds) < 0 || !dumpCounts(editor.GetPid())) return -1;
  // The run's first dump goes beside the record's name, numbered 1.
  return summaryOf(record + ".1");
}
