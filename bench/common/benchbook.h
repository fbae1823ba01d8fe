#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class PVDocument;

// What the styling and layout benchmarks share: their arguments, the process
// start with Debian's catalog, a generated DocBook book in a temporary folder
// and its parse on the document-type road.

using BenchClock = std::chrono::steady_clock;
double benchSecondsSince(BenchClock::time_point start);
// The processor time this thread has used: on a loaded machine the wall
// clock counts the time other processes held the processors too.
double benchCpuSeconds();
// A size of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
std::size_t benchStatusBytes(const char* field);

struct BenchArguments {
  double megabytes = 10;
  int runs = 3;
};

// Runs a program found on the path with its arguments and waits for it: the
// wall seconds it took, negative when it cannot be run or does not exit 0.
double benchRunProgram(const std::vector<std::string>& arguments);
// The least of `runs` such runs; negative as soon as one fails.
double benchBestProgramRun(const std::vector<std::string>& arguments, int runs);

// Reads --mb N and --runs N; false (after the usage line) on anything else.
bool benchReadArguments(int argc, char** argv, const char* program, BenchArguments* arguments);

// Loads the message catalog and starts the process with the system catalog; false after a message.
bool benchStart(const char* program);

// A generated book of about that size, written into a folder of its own and removed with it.
class BenchBook {
public:
  BenchBook(const char* program, double megabytes);
  // The given document text in place of a generated book.
  BenchBook(const char* program, const std::string& text);
  BenchBook(const BenchBook&) = delete;
  BenchBook& operator=(const BenchBook&) = delete;
  ~BenchBook();

  bool IsWritten() const { return !file_.empty(); }
  const std::string& GetPath() const { return file_; }
  // Parsed with its DTD's compiled rules; null when the parse fails. The
  // wall seconds, and when asked the processor seconds, it took.
  std::unique_ptr<PVDocument> Parse(double* seconds, double* cpuSeconds = nullptr) const;

private:
  std::string folder_;
  std::string file_;
};

// The path of data/Display/docbookx.css.
std::u16string benchDocBookSheet();
// The path of data/Rules/docbookx.ctm, the DocBook XML customization.
std::u16string benchDocBookCustomization();
