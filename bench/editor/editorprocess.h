#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// The editor under measure: quenta4 started on a file with a settings folder
// of its own (no tips at start), its benchmark timestamps written to a trace
// file that is read as it grows.

// One line of the trace: what happened, when (monotonic nanoseconds) and in which window.
struct TraceLine {
  std::string what;
  std::int64_t ns = 0;
  long source = 0;
};

std::int64_t monotonicNs();

class EditorProcess {
public:
  // Starts `program` on `file`; the folder holds the settings, runtime and
  // trace. A command in `runner` (found on the path) runs the program.
  EditorProcess(const std::string& program, const std::string& file, const std::string& folder,
                const std::vector<std::string>& runner = {});
  EditorProcess(const EditorProcess&) = delete;
  EditorProcess& operator=(const EditorProcess&) = delete;
  ~EditorProcess();

  pid_t GetPid() const { return pid_; }
  std::int64_t GetStartNs() const { return startNs_; }
  bool IsRunning() const;

  // The next line of the trace after those already read that satisfies
  // `wanted`; false after `timeoutSeconds` (or when the process ended).
  template <typename Wanted>
  bool WaitFor(Wanted wanted, double timeoutSeconds, TraceLine* found) {
    const std::int64_t until = monotonicNs() + std::int64_t(timeoutSeconds * 1e9);
    for (;;) {
      while (next_ < lines_.size()) {
        const TraceLine& line = lines_[next_++];
        if (wanted(line)) {
          *found = line;
          return true;
        }
      }
      if (monotonicNs() > until || !IsRunning()) return false;
      if (!ReadMore()) Pause();
    }
  }
  // Skips every line read so far and those in the file now.
  void SkipPending();

  // Processor seconds the process has used (user and system).
  double CpuSeconds() const;
  // The peak resident size in bytes.
  std::int64_t PeakResidentBytes() const;
  // Waits until the process has used no processor time for `quietSeconds`;
  // the seconds since its start by then, negative after `timeoutSeconds`.
  double WaitUntilQuiet(double quietSeconds, double timeoutSeconds) const;

private:
  bool ReadMore();
  static void Pause();

  pid_t pid_ = -1;
  std::int64_t startNs_ = 0;
  std::string tracePath_;
  long traceOffset_ = 0;
  std::string partial_;
  std::vector<TraceLine> lines_;
  std::size_t next_ = 0;
};
