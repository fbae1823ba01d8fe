// Pretty-printing speed and memory: a generated DocBook 4.5 XML book (50 MB
// by default) is re-formatted by the options of the DocBook customization
// (data/Rules/docbookx.ctm), and compared with `xmllint --format` on the
// same file in the same run. The formatting should take no longer than
// xmllint, with a peak of at most three times the input above what the input
// text itself takes; the run prints both ratios.
//
//   bench_pretty [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "base/core/pvfailure.h"
#include "model/customization/pvctmreader.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/writer/pretty/pvprettyprinter.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The DocBook customization's options, read over the rules of a small book
// of the same DTD.
std::optional<PVPrettyPrintOptions> customizationOptions() {
  const BenchBook sample("bench_pretty",
                         "<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE book PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\"\n"
                         "  \"/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd\">\n"
                         "<book><title>A</title><chapter><title>B</title><para>C</para></chapter></book>\n");
  double seconds = 0;
  const std::unique_ptr<PVDocument> document = sample.IsWritten() ? sample.Parse(&seconds) : nullptr;
  PVDocType* docType = document ? document->GetDocType() : nullptr;
  if (!docType || !document->GetRules()) return std::nullopt;
  docType->ResetCustomization();
  try {
    PVCtmReader(*document->GetRules()).ReadFile(nullptr, benchDocBookCustomization().c_str());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return std::nullopt;
  }
  PVPrettyPrintOptions options;
  docType->GetPrettyPrintOptions(options);
  return options;
}

struct FormatRun {
  double seconds = -1;
  std::size_t inputBytes = 0;
  std::size_t peakAboveInput = 0;  // the peak resident size above the loaded input
  std::size_t outputChars = 0;
};

// One formatting in a child of its own, so that its peak is its own.
FormatRun formatInChild(const std::string& file, const PVPrettyPrintOptions& options) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    FormatRun run;
    std::u16string text;
    {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      run.inputBytes = bytes.size();
      text = pvFromUtf8(bytes);
    }
    const std::size_t loaded = benchStatusBytes("VmRSS");
    const BenchClock::time_point start = BenchClock::now();
    const std::optional<std::u16string> out = PVPrettyPrinter(&options).Format(text);
    run.seconds = benchSecondsSince(start);
    run.outputChars = out ? out->size() : 0;
    const std::size_t peak = benchStatusBytes("VmHWM");
    run.peakAboveInput = peak > loaded ? peak - loaded : 0;
    const bool sent = write(channel[1], &run, sizeof run) == ssize_t(sizeof run);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  FormatRun run;
  const bool received = pid > 0 && read(channel[0], &run, sizeof run) == ssize_t(sizeof run);
  close(channel[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return received ? run : FormatRun{};
}

// One run of `xmllint --format`: seconds, negative when it cannot be run.
// It reads the book's DTD (through the system catalog), which declares the
// entities the book refers to: without it every reference is an error
// message, whose printing would be timed too.
double runXmllint(const std::string& file) {
  return benchRunProgram({"xmllint", "--format", "--loaddtd", "--nonet", "--huge", "--output", "/dev/null", file});
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 50;
  if (!benchReadArguments(argc, argv, "bench_pretty", &arguments)) return 64;
  if (!benchStart("bench_pretty")) return 2;
  const std::optional<PVPrettyPrintOptions> options = customizationOptions();
  if (!options) {
    std::fprintf(stderr, "bench_pretty: the DocBook customization could not be read\n");
    return 2;
  }
  const BenchBook book("bench_pretty", arguments.megabytes);
  if (!book.IsWritten()) return 2;

  FormatRun best;
  double bestPeer = 1e9;
  for (int run = 0; run < arguments.runs; ++run) {
    const FormatRun formatted = formatInChild(book.GetPath(), *options);
    if (formatted.seconds < 0) {
      std::fprintf(stderr, "bench_pretty: the formatting did not finish\n");
      return 2;
    }
    if (best.seconds < 0 || formatted.seconds < best.seconds) best = formatted;
    const double peer = runXmllint(book.GetPath());
    if (peer > 0) bestPeer = std::min(bestPeer, peer);
  }
  const double megabytes = double(best.inputBytes) / (1024.0 * 1024.0);
  std::printf("input:   %.1f MB, %zu characters written\n", megabytes, best.outputChars);
  std::printf("format:  %.3f s (%.1f MB/s)\n", best.seconds, megabytes / best.seconds);
  if (bestPeer < 1e9) {
    std::printf("xmllint --format: %.3f s (%.1f MB/s)\n", bestPeer, megabytes / bestPeer);
    std::printf("time ratio (format / xmllint): %.2f (target at most 1)\n", best.seconds / bestPeer);
  } else {
    std::printf("xmllint --format could not be run\n");
  }
  std::printf("peak above the input: %.1f MB, %.2f times the input (target at most 3)\n",
              double(best.peakAboveInput) / (1024.0 * 1024.0), double(best.peakAboveInput) / double(best.inputBytes));
  return 0;
}
