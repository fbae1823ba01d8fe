/*
 * Gives the benchmarks their clocks, program runs, arguments, process start and a temporary book
 * to parse. benchStart loads the catalogs and so belongs before the first Parse; a BenchBook
 * writes its file when constructed, and each Parse reads it from disk again into a new document.
 * Failures come back as values: false, null or a negative time, and an empty path when no folder
 * could be made.
 */
#include "bench/common/benchbook.h"

#include "bench/validate/benchdocuments.h"

#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/input/pvprocessstart.h"
#include "parser/catalogs/pvresolversettings.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

double benchSecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

std::size_t benchStatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return std::size_t(std::stoull(line.substr(prefix.size()))) * 1024;
  return 0;
}

double benchRunProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return -1;
  // posix_spawnp takes pointers to writable characters, so argv points into these copies, which
  // must stay unchanged until the call.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const BenchClock::time_point start = BenchClock::now();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A program ended by a signal counts as failed, like one with a nonzero exit code.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return benchSecondsSince(start);
}

double benchBestProgramRun(const std::vector<std::string>& arguments, int runs) {
  double best = -1;
  for (int run = 0; run < runs; ++run) {
    const double seconds = benchRunProgram(arguments);
    if (seconds < 0) return -1;
    // A negative best marks that no run has finished yet; with runs at 0 it is also the answer.
    best = best < 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

double benchCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool benchReadArguments(int argc, char** argv, const char* program, BenchArguments* arguments) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--mb") && i + 1 < argc) {
      arguments->megabytes = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      // atoi gives 0 for text that is no number, so "--runs x" still means one run.
      arguments->runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--mb N] [--runs N]\n", program);
      return false;
    }
  }
  return true;
}

bool benchStart(const char* program) {
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "%s: the message catalog was not found\n", program);
    return false;
  }
  pvStartProcess();
  pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, pvResolverSettings().oasisOverride);
  return true;
}

BenchBook::BenchBook(const char* program, double megabytes)
    : BenchBook(program, benchDocBookXml(std::size_t(megabytes * 1024 * 1024))) {}

BenchBook::BenchBook(const char* program, const std::string& text) {
  std::string folder = std::string("/tmp/qn-") + program + "-XXXXXX";
  // mkdtemp fills in the X's in place. When it fails both paths stay empty, which IsWritten
  // reports and the destructor takes as nothing to remove.
  if (!mkdtemp(folder.data())) return;
  folder_ = folder;
  file_ = folder_ + "/book.xml";
  std::ofstream(file_, std::ios::binary) << text;
}

BenchBook::~BenchBook() {
  if (folder_.empty()) return;
  std::remove(file_.c_str());
  rmdir(folder_.c_str());
}

std::unique_ptr<PVDocument> BenchBook::Parse(double* seconds, double* cpuSeconds) const {
  const std::u16string path = pvFromUtf8(file_);
  auto document = std::make_unique<PVDocument>();
  PVDocTypeBuilder builder(true);
  // The document and the builder are made before the clocks start, while opening the file is
  // timed. A failed parse leaves both results unset.
  const double cpuStart = benchCpuSeconds();
  const BenchClock::time_point start = BenchClock::now();
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  if (!builder.ParseStream(document.get(), stream, path.c_str())) return nullptr;
  *seconds = benchSecondsSince(start);
  if (cpuSeconds) *cpuSeconds = benchCpuSeconds() - cpuStart;
  return document;
}

std::u16string benchDocBookSheet() { return pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"); }

std::u16string benchDocBookCustomization() { return pvFromUtf8(std::string(QN_DATA_DIR) + "/Rules/docbookx.ctm"); }
