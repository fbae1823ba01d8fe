/*
 * Keeps a log whose stream opens on demand: setting a path truncates the file, and a write after
 * Close reopens it for appending.
 */
#include "parser/input/pvlookuplog.h"

#include "base/urls/pvpath.h"
#include "platform/text/pvutf.h"

#include <ctime>

void PVLogFile::SetPath(const PVWChar* path) {
  Close();
  path_ = path ? path : u"";
  enabled_ = !path_.empty();
  // If this open fails the log stays on, and the next Write tries again in append mode.
  if (enabled_) Open("w");
}

void PVLogFile::Write(std::u16string_view text) {
  if (!enabled_) return;
  if (!stream_ && !Open("a")) return;
  std::fseek(stream_, 0, SEEK_END);
  const std::string bytes = pvToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stream_);
  // Hands the text to the system now, so it outlives a crash of the process.
  std::fflush(stream_);
}

void PVLogFile::Close() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
}

void PVLogFile::SwitchOff() {
  Close();
  enabled_ = false;
}

bool PVLogFile::Open(const char* mode) {
  stream_ = std::fopen(pvNativePath(path_).c_str(), mode);
  if (!stream_) return false;
  const std::time_t now = std::time(nullptr);
  char stamp[64] = "";
  std::tm local{};
  // Without a local time the stamp stays empty and adds nothing.
  if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%a %b %d %H:%M:%S %Y\n", &local);
  std::fputs(stamp, stream_);
  return true;
}

PVLogFile& pvLookupLog() {
  static PVLogFile log;
  return log;
}
