#pragma once

#include "base/core/pvtypes.h"

#include <cstdio>
#include <string>
#include <string_view>

// An append-only text log. It writes nothing until SetPath switches it on;
// every time it opens its file it first writes a time stamp line.
class PVLogFile {
public:
  PVLogFile() = default;
  ~PVLogFile() { Close(); }
  PVLogFile(const PVLogFile&) = delete;
  PVLogFile& operator=(const PVLogFile&) = delete;

  // Keeps the path, switches the log on and starts the file anew.
  void SetPath(const PVWChar* path);
  // Appends the text unchanged (as UTF-8) while the log is on.
  void Write(std::u16string_view text);
  void Close();
  // Switches the log off (closing it); SetPath switches it on again.
  void SwitchOff();

  bool IsOn() const { return enabled_; }
  const std::u16string& GetPath() const { return path_; }

private:
  bool Open(const char* mode);

  bool enabled_ = false;
  std::u16string path_;
  std::FILE* stream_ = nullptr;
};

// A name as the log lines quote it: between single quotes, or the quote given.
inline std::u16string pvLogQuoted(std::u16string_view text, char16_t quote = u'\'') {
  return quote + std::u16string(text) + quote;
}

// The lookup log of external-identifier requests and catalog reading.
PVLogFile& pvLookupLog();
