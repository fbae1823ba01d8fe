#include "platform/os/pvbenchtrace.h"

#include <time.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

// Opened at the first call; line-buffered so that a reader sees each line as it is written.
std::FILE* traceFile() {
  static std::FILE* const file = [] {
    const char* path = std::getenv("QN_BENCH_TRACE");
    std::FILE* opened = path && *path ? std::fopen(path, "a") : nullptr;
    if (opened) std::setvbuf(opened, nullptr, _IOLBF, 0);
    return opened;
  }();
  return file;
}

}  // namespace

void pvBenchTrace(const char* what, long source) {
  std::FILE* file = traceFile();
  if (!file) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file, "%s %" PRId64 " %ld\n", what, std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec, source);
}
