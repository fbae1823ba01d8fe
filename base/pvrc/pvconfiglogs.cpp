/*
 * Writes trace lines and variable names as UTF-8 to two log files that are opened on demand.
 * WriteLine calls Open before each line: once a stream exists Open returns at once, and after a
 * failure the line is dropped and the next one tries again.
 */
#include "base/pvrc/pvconfiglogs.h"

#include "base/streams/pvfilesys.h"
#include "base/pvrc/pvuserdirs.h"
#include "platform/text/pvutf.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

class LogFile {
public:
  explicit LogFile(const char* name) : name_(name) {}
  ~LogFile() {
    if (file_) std::fclose(file_);
  }

  void WriteLine(const PVWChar* text) {
    if (!Open()) return;
    const std::string line = pvToUtf8(pvU16View(text)) + '\n';
    std::fputs(line.c_str(), file_);
    // Flushed after each line, so the lines so far have left the process even if it ends abruptly.
    std::fflush(file_);
  }

private:
  // The log may hold the program's settings: only its owner reads it.
  bool Open() {
    if (file_) return true;
    const std::string dir = pvUserStateDir();
    if (dir.empty() || !pvEnsureDirectory(pvFromUtf8(dir).c_str())) return false;
    const std::string path = dir + "/" + name_;
    // O_TRUNC discards the log of an earlier run, and O_NOFOLLOW makes the open fail when the file
    // name is a symbolic link.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    file_ = fdopen(fd, "w");
    if (!file_) {
      // Without a stream nothing else would close the descriptor.
      close(fd);
      return false;
    }
    char stamp[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%c", &local);
    std::fprintf(file_, "%s\n", stamp);
    return true;
  }

  const char* name_;
  std::FILE* file_ = nullptr;
};

LogFile& traceLog() {
  static LogFile log("qn_pvrc_log.txt");
  return log;
}

LogFile& variableLog() {
  static LogFile log("qn_ini_variable_log.txt");
  return log;
}

std::FILE* gTraceMirror = nullptr;

}  // namespace

bool pvWriteTraceLines(const PVWChar* const* lines) {
  for (; lines && *lines; ++lines) {
    traceLog().WriteLine(*lines);
    // The mirror gets the line even when the log file could not be opened.
    if (gTraceMirror) std::fprintf(gTraceMirror, "%s\n", pvToUtf8(pvU16View(*lines)).c_str());
  }
  return false;
}

void pvLogVariableName(const PVWChar* name) { variableLog().WriteLine(name); }

void pvSetTraceMirror(std::FILE* stream) { gTraceMirror = stream; }
