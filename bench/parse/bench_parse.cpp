// Parse and write speed on generated documents of tens of megabytes,
// compared with xmllint on the same file in the same run.
//
//   bench_parse [--mb N | --sizes A,B,...] [--runs R] [--keep FOLDER]
//   bench_parse --file F [--runs R]
//
// For each size: MB/s of the well-formed parse into the tree (the best of R
// runs, with the slowest beside it) and of parsing and writing back, the
// peak memory of the open tree (the peak resident size less the size after
// parsing a document of one element, in a process of its own), and
// `xmllint --noout` on the same file with its throughput ratio and its peak
// memory (less its peak on a one-element document). With several sizes it
// prints how far the throughputs spread, which says whether the parse grows
// linearly, and how far xmllint's spread in the same run, which says how
// much of that the machine's changes of speed make.
#include "base/streams/pvbytestream.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr double kMiB = 1024.0 * 1024.0;

// Records of mixed content with attributes, references, comments, CDATA
// sections and non-ASCII text, up to about `megabytes` MB.
std::string generate(double megabytes) {
  const auto target = std::size_t(megabytes * kMiB);
  std::string doc =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE corpus [\n<!ENTITY org \"Quenta Project\">\n]>\n<corpus>\n";
  doc.reserve(target + 1024);
  char buffer[1024];
  for (long n = 0; doc.size() < target; ++n) {
    std::snprintf(buffer, sizeof buffer,
                  "<record id=\"r%ld\" kind=\"%s\">\n"
                  "  <title>Record %ld of the &org; corpus</title>\n"
                  "  <para>Zoë and José wrote &#x263A; and 1 &lt; 2 &amp; 3; "
                  "<em>stressed</em> text with αβγ and 文書.</para>\n"
                  "  <!-- note %ld -->\n"
                  "  <code><![CDATA[if (a < b && c) return \"x\";]]></code>\n"
                  "</record>\n",
                  n, n % 2 ? "odd" : "even", n, n);
    doc += buffer;
  }
  doc += "</corpus>\n";
  return doc;
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), or 0.
std::size_t statusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
      return std::size_t(std::strtoull(line.c_str() + n + 1, nullptr, 10)) * 1024;
  return 0;
}

// Starts the peak resident size again from the current one.
void resetPeak() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// What one parse in a process of its own measured.
struct ParseRun {
  double parseSeconds = -1;
  double writeSeconds = -1;
  std::size_t peakBytes = 0;  // peak resident size less the size after a one-element parse
  std::size_t written = 0;    // bytes written back
  bool ok = false;
};

// Parses a document of one element, as xmllint's start is measured: the
// code and tables any parse pages in are then resident before the tree.
void parseOneElement() {
  PVByteStream stream;
  stream.WriteString("<a/>\n");
  stream.Rewind();
  PVDocument doc;
  PVWellFormedDocBuilder().ParseStream(&doc, stream, u"one-element.xml");
}

ParseRun parseAndWrite(const std::string& file, bool writeBack = true) {
  ParseRun run;
  parseOneElement();
  malloc_trim(0);
  resetPeak();
  const std::size_t start = statusBytes("VmRSS");
  auto doc = std::make_unique<PVDocument>();
  const std::u16string path = pvFromUtf8(file);
  const Clock::time_point begin = Clock::now();
  {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    PVWellFormedDocBuilder builder;
    run.ok = builder.ParseStream(doc.get(), stream, path.c_str());
  }
  run.parseSeconds = secondsSince(begin);
  const std::size_t peak = statusBytes("VmHWM");
  run.peakBytes = peak > start ? peak - start : 0;
  if (!writeBack) return run;
  const Clock::time_point writeBegin = Clock::now();
  PVMemStream text;
  PVDocWriter(*doc).WriteDocument(text, false, false);
  PVByteStream bytes;
  PVTextEncoder(PVTextEncoder::kUtf8, bytes).WriteChars(text.GetText(), text.GetLength());
  run.written = bytes.GetLength();
  run.writeSeconds = secondsSince(writeBegin);
  return run;
}

// Runs parseAndWrite in a child process, so that every run starts from the
// same memory and its peak is its own (a later parse in the same process
// would find the earlier tree's freed storage still resident).
ParseRun parseInChild(const std::string& file, bool writeBack = true) {
  ParseRun run;
  int channel[2];
  if (pipe(channel) != 0) return run;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(channel[0]);
    close(channel[1]);
    return run;
  }
  if (pid == 0) {
    close(channel[0]);
    ParseRun measured;
    try {
      measured = parseAndWrite(file, writeBack);
    } catch (Failure* failure) {
      const PVWChar* why = failure->GetDescription();
      std::fprintf(stderr, "bench_parse: %s\n", why ? pvToUtf8(why).c_str() : "failure");
      measured.ok = false;
    }
    const bool sent = write(channel[1], &measured, sizeof measured) == ssize_t(sizeof measured);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  const bool received = read(channel[0], &run, sizeof run) == ssize_t(sizeof run);
  close(channel[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!received) run = ParseRun{};
  return run;
}

// One run of `xmllint --noout`: seconds (negative when it cannot be run)
// and its peak resident size.
struct PeerRun {
  double seconds = -1;
  std::size_t peakBytes = 0;
};

PeerRun runXmllint(const std::string& file) {
  PeerRun run;
  char tool[] = "xmllint";
  char noout[] = "--noout";
  char huge[] = "--huge";
  std::string path = file;
  char* argv[] = {tool, noout, huge, path.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ) != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  run.seconds = secondsSince(start);
  run.peakBytes = std::size_t(usage.ru_maxrss) * 1024;
  return run;
}

// xmllint's peak on a document of one element: what its process takes
// before any tree, taken off its peaks so that both sides count the same.
std::size_t xmllintStart(const std::string& dir) {
  const std::string file = dir + "/empty.xml";
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return 0;
  std::fputs("<a/>\n", f);
  std::fclose(f);
  std::size_t least = 0;
  for (int i = 0; i < 3; ++i) {
    const PeerRun run = runXmllint(file);
    if (run.seconds > 0 && (least == 0 || run.peakBytes < least)) least = run.peakBytes;
  }
  std::remove(file.c_str());
  return least;
}

std::size_t gXmllintStart = 0;

// The figures of one size.
struct SizeResult {
  double megabytes = 0;
  ParseRun best;               // the fastest parse
  double slowestParse = 0;     // seconds of the slowest parse
  PeerRun peer;                // the fastest xmllint run
  double slowestPeer = 0;      // seconds of the slowest xmllint run
  bool ok = true;
};

bool writeFile(const std::string& file, const std::string& text) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    std::perror(file.c_str());
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

bool writeCorpus(double megabytes, const std::string& file, SizeResult& result) {
  {
    const std::string text = generate(megabytes);
    if (!writeFile(file, text)) return false;
    result.megabytes = double(text.size()) / kMiB;
  }
  malloc_trim(0);  // the generated text is not the child's to count
  return true;
}

// Each round parses every size once: a change in the machine's speed during
// the run then falls on all sizes alike, rather than on the spread of their
// MB/s. Each tool's rounds follow one another rather than alternate: on a
// virtual machine, memory that another process has just given back
// (xmllint gives back hundreds of megabytes) is slow to be handed out
// again, so a parse run after the peer's measures the host more than the
// parse.
void measureSizes(int runs, const std::vector<std::string>& files, std::vector<SizeResult>& results) {
  for (int i = 0; i < runs; ++i) {
    for (std::size_t k = 0; k < files.size(); ++k) {
      SizeResult& result = results[k];
      const ParseRun run = parseInChild(files[k]);
      if (!run.ok) result.ok = false;
      if (result.best.parseSeconds < 0 || (run.ok && run.parseSeconds < result.best.parseSeconds))
        result.best = run;
      if (run.ok) result.slowestParse = std::max(result.slowestParse, run.parseSeconds);
    }
  }
  for (int i = 0; i < runs; ++i) {
    for (std::size_t k = 0; k < files.size(); ++k) {
      SizeResult& result = results[k];
      const PeerRun peer = runXmllint(files[k]);
      if (peer.seconds > 0 && (result.peer.seconds < 0 || peer.seconds < result.peer.seconds))
        result.peer = peer;
      result.slowestPeer = std::max(result.slowestPeer, peer.seconds);
    }
  }
}

void printSize(const SizeResult& r) {
  const double mb = r.megabytes;
  const ParseRun& b = r.best;
  std::printf("document: %.1f MB%s\n", mb, r.ok ? "" : "  (a parse FAILED)");
  std::printf("  parse only:      %7.3f s  %7.1f MB/s  (slowest run %.3f s)\n", b.parseSeconds, mb / b.parseSeconds,
              r.slowestParse);
  std::printf("  parse and write: %7.3f s  %7.1f MB/s  (%.1f MB written)\n", b.parseSeconds + b.writeSeconds,
              mb / (b.parseSeconds + b.writeSeconds), double(b.written) / kMiB);
  std::printf("  peak memory:     %7.1f MB  (%.2f times the file; target at most 3)\n",
              double(b.peakBytes) / kMiB, double(b.peakBytes) / (mb * kMiB));
  if (r.peer.seconds < 0) {
    std::printf("  xmllint --noout: not available\n");
    return;
  }
  const double peerTree = double(r.peer.peakBytes > gXmllintStart ? r.peer.peakBytes - gXmllintStart : 0);
  std::printf("  xmllint --noout: %7.3f s  %7.1f MB/s  (slowest run %.3f s)  peak less its start %.1f MB (%.2f "
              "times the file)\n",
              r.peer.seconds, mb / r.peer.seconds, r.slowestPeer, peerTree / kMiB, peerTree / (mb * kMiB));
  std::printf("  throughput ratio (ours / xmllint): %.2f  (target at least 1.5)\n",
              r.peer.seconds / b.parseSeconds);
}

// The lowest and highest of the sizes' MB/s, each size at `seconds` of it.
struct Spread {
  double lowest = 0, highest = 0;
  double Fraction() const { return highest / lowest - 1; }
};

template <class Seconds>
Spread spreadOf(const std::vector<SizeResult>& results, Seconds seconds) {
  Spread spread;
  for (const SizeResult& r : results) {
    const double rate = r.megabytes / seconds(r);
    spread.lowest = spread.lowest == 0 ? rate : std::min(spread.lowest, rate);
    spread.highest = std::max(spread.highest, rate);
  }
  return spread;
}

// How far the parse throughputs of the sizes spread: the largest over the
// smallest, less one. xmllint's spread in the same run beside it tells the
// machine's changes of speed from the parse's growth.
void printSpread(const std::vector<SizeResult>& results) {
  if (results.size() < 2) return;
  const Spread ours = spreadOf(results, [](const SizeResult& r) { return r.best.parseSeconds; });
  std::printf("linearity: parse MB/s from %.1f to %.1f, spread %.0f %% (%s 15 %%)\n", ours.lowest, ours.highest,
              ours.Fraction() * 100, ours.Fraction() <= 0.15 ? "within" : "beyond");
  const bool peerRan = std::all_of(results.begin(), results.end(), [](const SizeResult& r) { return r.peer.seconds > 0; });
  if (!peerRan) return;
  const Spread peer = spreadOf(results, [](const SizeResult& r) { return r.peer.seconds; });
  std::printf("  xmllint's MB/s in the same run: from %.1f to %.1f, spread %.0f %%\n", peer.lowest, peer.highest,
              peer.Fraction() * 100);
}

// --file: the best of `runs` parses of one file, each in a process of its own.
int parseFileOnly(const char* file, int runs) {
  struct stat info {};
  if (stat(file, &info) != 0) {
    std::perror(file);
    return 2;
  }
  const double mb = double(info.st_size) / kMiB;
  ParseRun best;
  for (int i = 0; i < runs; ++i) {
    const ParseRun run = parseInChild(file, false);
    if (!run.ok) {
      std::fprintf(stderr, "bench_parse: %s was not parsed\n", file);
      return 1;
    }
    if (best.parseSeconds < 0 || run.parseSeconds < best.parseSeconds) best = run;
  }
  std::printf("%s: %.1f MB, parse %.3f s (%.1f MB/s), peak %.1f MB (%.2f times the file)\n", file, mb,
              best.parseSeconds, mb / best.parseSeconds, double(best.peakBytes) / kMiB,
              double(best.peakBytes) / (mb * kMiB));
  return 0;
}

bool readSizes(const char* list, std::vector<double>& sizes) {
  sizes.clear();
  for (const char* p = list; *p;) {
    char* end = nullptr;
    const double mb = std::strtod(p, &end);
    if (end == p || mb <= 0) return false;
    sizes.push_back(mb);
    p = *end == ',' ? end + 1 : end;
    if (*end && *end != ',') return false;
  }
  return !sizes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<double> sizes = {30};
  int runs = 3;
  const char* keep = nullptr;
  const char* only = nullptr;
  for (int i = 1; i < argc; ++i) {
    bool good = i + 1 < argc;
    if (good && !std::strcmp(argv[i], "--mb")) {
      good = readSizes(argv[++i], sizes) && sizes.size() == 1;
    } else if (good && !std::strcmp(argv[i], "--sizes")) {
      good = readSizes(argv[++i], sizes);
    } else if (good && !std::strcmp(argv[i], "--runs")) {
      runs = std::atoi(argv[++i]);
      good = runs > 0;
    } else if (good && !std::strcmp(argv[i], "--keep")) {
      keep = argv[++i];
    } else if (good && !std::strcmp(argv[i], "--file")) {
      only = argv[++i];
    } else {
      good = false;
    }
    if (!good) {
      std::fprintf(stderr,
                   "usage: bench_parse [--mb N | --sizes A,B,...] [--runs R] [--keep FOLDER]\n"
                   "       bench_parse --file F [--runs R]\n");
      return 64;
    }
  }
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "bench_parse: the message catalog cannot be loaded\n");
    return 2;
  }
  if (only) return parseFileOnly(only, runs);
  char folder[] = "/tmp/bench_parse.XXXXXX";
  if (!keep && !mkdtemp(folder)) {
    std::perror("bench_parse");
    return 2;
  }
  const std::string dir = keep ? keep : folder;
  gXmllintStart = xmllintStart(dir);
  std::printf("best of %d runs; each parse in a process of its own, the sizes in turn\n", runs);
  std::vector<SizeResult> results(sizes.size());
  std::vector<std::string> files;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "/corpus-%g.xml", sizes[k]);
    files.push_back(dir + name);
    if (!writeCorpus(sizes[k], files.back(), results[k])) {
      files.pop_back();
      break;
    }
  }
  int rc = files.size() == sizes.size() ? 0 : 2;
  results.resize(files.size());
  measureSizes(runs, files, results);
  for (const SizeResult& result : results) {
    if (!result.ok && rc == 0) rc = 1;
    printSize(result);
  }
  if (!keep)
    for (const std::string& file : files) std::remove(file.c_str());
  printSpread(results);
  if (!keep) rmdir(folder);
  return rc;
}
