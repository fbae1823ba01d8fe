// Validation speed on generated documents of tens of megabytes: a DocBook
// 4.5 XML book, the same book as DocBook SGML, an HTML 4.01 Strict page
// with omitted tags and a LinuxDoc article typed for its short references,
// each validated by our validating parse (the road of
// `qntool parse --validate`: catalog, rules registry, compiled rules) and,
// in the same run, by `xmllint --valid --noout` (XML) and `onsgmls -s`
// (all four; XML under its xml.dcl); the XML book's parse without
// validation beside `xmllint --noout --loaddtd` (which, as ours, reads the
// DTD for the entities the book refers to; without it xmllint reports each
// reference as an error).
//
//   bench_validate [--mb N] [--runs N] [--keep FOLDER] [--only docbook-xml|docbook-sgml|html|linuxdoc]
//                  [--character-references]
//   bench_validate --file F [--runs N] [--not-validating]
//
// --character-references writes the documents' entity references as
// character references (the same characters), which measures the parse
// without the entity manager. --file validates that one document alone (one
// without a document type opens well-formed, as the editor opens it), its
// rules compiled into the user's cache, so that an outside timer can set
// the whole process beside a peer's; with --not-validating the parse reads
// the DTD without validating, as `xmllint --noout --loaddtd` does.
// Prints MB/s of each and the ratios, and for comparison the same road
// without validation, and the peak memory of each side: the whole
// process's peak resident size of one more validating run as /usr/bin/time
// reports it (ours: this program with --file, the rules already compiled),
// and that peak less the same tool's peak on a document of one element,
// which is what the tree and the document's tables take. The peers'
// verdicts are printed as well: a generated document they refuse is a fault
// of the generator.
#include "bench/validate/benchdocuments.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/input/pvprocessstart.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSystemCatalog = "/etc/sgml/catalog";
constexpr const char* kXmlDeclaration = "/usr/share/xml/declaration/xml.dcl";
constexpr const char* kDocBookDeclaration = "/usr/share/sgml/docbook/dtd/4.5/docbook.dcl";
constexpr const char* kHtmlDeclaration = "/usr/share/sgml/html/dtd/4.01/HTML4.decl";
constexpr int kMessagesShown = 5;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr double kMiB = 1024.0 * 1024.0;

struct Timing {
  double first = -1;  // the first run (ours: compiles the DTD's rules)
  double best = -1;   // the fastest run
  std::size_t peakBytes = 0;   // see the head of the file
  std::size_t startBytes = 0;  // the peak on a document of one element
  bool valid = false;
  std::string report;  // messages of the first run, a few lines

  void Add(double seconds) {
    if (first < 0) first = seconds;
    if (best < 0 || seconds < best) best = seconds;
  }
};

// ---- Our validating parse ----

std::string describeMessages(const PVValidationErrors* messages, bool& valid) {
  std::string lines;
  valid = true;
  if (!messages) return lines;
  int errors = 0;
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    const PVValidationError* m = messages->Item(i);
    if (!m->IsError()) continue;
    valid = false;
    if (++errors <= kMessagesShown)
      lines += "    " + std::to_string(m->code) + " " + std::to_string(m->level) + ": " +
               pvToUtf8(m->message) + "\n";
  }
  if (errors > kMessagesShown)
    lines += "    ... " + std::to_string(errors) + " errors in all (the document keeps up to its limit)\n";
  return lines;
}

// One parse of `file` into `document` with the builder; false when it failed.
bool parseInto(PVDocBuilder& builder, PVDocument& document, const std::u16string& path, Timing& timing,
               bool keepReport) {
  try {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    return builder.ParseStream(&document, stream, path.c_str());
  } catch (Failure* failure) {
    const PVWChar* why = failure->GetDescription();
    if (keepReport) timing.report += "    failure: " + (why ? pvToUtf8(why) : std::string("?")) + "\n";
    pvSetFailure(nullptr);
    return false;
  }
}

// One parse of `file` as a document opened by path, validating or not; a
// document without a document type, on which that parse fails, opens
// well-formed, as the editor opens it then (that parse alone timed). The
// tree is freed outside the timing.
double runOurs(const std::string& file, bool validating, Timing& timing, bool keepReport) {
  const std::u16string path = pvFromUtf8(file);
  auto document = std::make_unique<PVDocument>();
  Clock::time_point start = Clock::now();
  PVDocTypeBuilder builder(validating);
  bool parsed = parseInto(builder, *document, path, timing, keepReport);
  if (!parsed && !document->IsDoctypePresent()) {
    document = std::make_unique<PVDocument>();
    start = Clock::now();
    PVWellFormedDocBuilder wellFormed;
    parsed = parseInto(wellFormed, *document, path, timing, keepReport);
  }
  const double seconds = secondsSince(start);
  if (keepReport) {
    bool valid = false;
    timing.report += describeMessages(document->GetValidationErrors(), valid);
    timing.valid = parsed && valid;
    if (!parsed && timing.report.empty()) timing.report = "    the parse failed without a message\n";
  }
  return seconds;
}

// ---- The peers ----

struct Tool {
  std::vector<std::string> argv;
  std::vector<std::string> extraEnvironment;
};

// Runs the tool with its standard output discarded and its standard error
// in `errorsFile`; the seconds it took, negative when it could not start.
double runTool(const Tool& tool, const std::string& errorsFile, int& exitCode) {
  std::vector<char*> argv;
  for (const std::string& a : tool.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (const std::string& e : tool.extraEnvironment) env.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const Clock::time_point start = Clock::now();
  pid_t pid;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  const double seconds = secondsSince(start);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return seconds;
}

// The first lines of a peer's complaints, indented.
std::string headOf(const std::string& text) {
  std::string lines;
  std::size_t at = 0;
  for (int n = 0; n < kMessagesShown && at < text.size(); ++n) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines += "    " + text.substr(at, std::min<std::size_t>(end - at, 300)) + "\n";
    at = end + 1;
  }
  return lines;
}

// The whole process's peak resident size of one run of the tool, as
// /usr/bin/time measures it (the tool is its child, so none of this
// program's own memory is counted); 0 when it cannot be measured.
std::size_t peakOf(const Tool& tool, const std::string& folder) {
  const std::string report = folder + "/peak.txt";
  Tool timed = tool;
  timed.argv.insert(timed.argv.begin(), {"/usr/bin/time", "-f", "%M", "-o", report});
  int exitCode = 0;
  if (runTool(timed, folder + "/peak-errors.txt", exitCode) < 0) return 0;
  // The figure is the report's last line: a failing tool's exit status comes before it.
  std::string kilobytes = benchReadFile(report.c_str());
  std::remove(report.c_str());
  std::remove((folder + "/peak-errors.txt").c_str());
  while (!kilobytes.empty() && kilobytes.back() == '\n') kilobytes.pop_back();
  const std::size_t lastLine = kilobytes.rfind('\n');
  if (lastLine != std::string::npos) kilobytes.erase(0, lastLine + 1);
  return std::size_t(std::strtoull(kilobytes.c_str(), nullptr, 10)) * 1024;
}

// The file a tool's peak is taken on to find its start.
std::string oneElementFile(const std::string& folder) {
  return folder + "/one-element.xml";
}

// The tool's peak on a document of one element in place of its file (the
// last argument): the process before any tree.
std::size_t startOf(const Tool& tool, const std::string& folder) {
  Tool started = tool;
  started.argv.back() = oneElementFile(folder);
  return peakOf(started, folder);
}

// The whole and the starting peak of the tool into `timing`.
void measurePeak(const Tool& tool, const std::string& folder, Timing& timing) {
  timing.peakBytes = peakOf(tool, folder);
  timing.startBytes = startOf(tool, folder);
}

// One more run of a peer into its timing; a peer that cannot be run leaves
// a timing without runs that says so. The first run's complaints make its
// report.
void timeToolOnce(const Tool& tool, const std::string& folder, Timing& timing) {
  const std::string errorsFile = folder + "/peer-errors.txt";
  const bool firstRun = timing.first < 0;
  int exitCode = 0;
  const double seconds = runTool(tool, errorsFile, exitCode);
  if (seconds < 0) {
    timing = Timing{.report = "    " + tool.argv[0] + " cannot be run\n"};
    return;
  }
  timing.Add(seconds);
  if (firstRun) {
    const std::string complaints = benchReadFile(errorsFile.c_str());
    timing.valid = exitCode == 0 && complaints.empty();
    if (!timing.valid) timing.report = "    exit " + std::to_string(exitCode) + "\n" + headOf(complaints);
  }
  std::remove(errorsFile.c_str());
}

// ---- The benchmark ----

struct Subject {
  std::string name;       // docbook-xml, docbook-sgml, html
  std::string fileName;
  std::string text;
  std::vector<Tool> peers;
  std::vector<std::string> peerNames;
  // Peers that only check well-formedness, set beside our parse without validation.
  std::vector<Tool> wellFormedPeers;
  std::vector<std::string> wellFormedPeerNames;
};

void printTiming(const char* who, const Timing& t, double mb) {
  if (t.best <= 0) {
    std::printf("  %-24s not measured\n%s", who, t.report.c_str());
    return;
  }
  char peak[160] = "";
  if (t.peakBytes) {
    const double tree = double(t.peakBytes > t.startBytes ? t.peakBytes - t.startBytes : 0);
    std::snprintf(peak, sizeof peak, "   peak %.1f MB (%.2f times the file), less its start %.1f MB (%.2f)",
                  double(t.peakBytes) / kMiB, double(t.peakBytes) / (mb * kMiB), tree / kMiB, tree / (mb * kMiB));
  }
  std::printf("  %-24s best %7.3f s %7.1f MB/s   first %7.3f s%s   %s\n", who, t.best, mb / t.best, t.first, peak,
              t.valid ? "valid" : "NOT VALID:");
  if (!t.valid) std::printf("%s", t.report.c_str());
}

bool writeFile(const std::string& file, const std::string& text) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

void benchmark(const Subject& subject, const std::string& folder, int runs) {
  const std::string file = folder + "/" + subject.fileName;
  if (!writeFile(file, subject.text)) {
    std::perror(file.c_str());
    return;
  }
  const double mb = double(subject.text.size()) / (1024 * 1024);
  std::printf("%s: %s, %.1f MB\n", subject.name.c_str(), file.c_str(), mb);
  // The runs go round every tool in turn, so that the neighbours' load,
  // which comes and goes from one minute to the next, falls on all alike.
  std::vector<Tool> peers = subject.peers;
  peers.insert(peers.end(), subject.wellFormedPeers.begin(), subject.wellFormedPeers.end());
  std::vector<Timing> peerTimings(peers.size());
  // A peer that could not be run on the first round is not tried again.
  const auto runnable = [&](std::size_t i) { return peerTimings[i].first >= 0; };
  Timing ours, unchecked;
  for (int run = 0; run < runs; ++run) {
    ours.Add(runOurs(file, true, ours, run == 0));
    unchecked.Add(runOurs(file, false, unchecked, run == 0));
    for (std::size_t i = 0; i < peers.size(); ++i)
      if (run == 0 || runnable(i)) timeToolOnce(peers[i], folder, peerTimings[i]);
  }
  measurePeak({{std::filesystem::read_symlink("/proc/self/exe").string(), "--runs", "1", "--file", file}, {}}, folder,
              ours);
  for (std::size_t i = 0; i < peers.size(); ++i)
    if (runnable(i)) measurePeak(peers[i], folder, peerTimings[i]);
  printTiming("quenta (validating)", ours, mb);
  printTiming("quenta (not validating)", unchecked, mb);
  for (std::size_t i = 0; i < peers.size(); ++i) {
    const bool wellFormed = i >= subject.peers.size();
    const std::string& name =
        wellFormed ? subject.wellFormedPeerNames[i - subject.peers.size()] : subject.peerNames[i];
    const Timing& peer = peerTimings[i];
    const Timing& side = wellFormed ? unchecked : ours;
    printTiming(name.c_str(), peer, mb);
    if (peer.best > 0 && side.best > 0)
      std::printf("  %-24s throughput ratio (quenta%s / %s) %.2f\n", "", wellFormed ? " not validating" : "",
                  name.c_str(), peer.best / side.best);
  }
  std::fflush(stdout);
}

Tool xmllint(const std::string& file) {
  return {{"xmllint", "--valid", "--noout", "--nonet", "--huge", file}, {}};
}

// onsgmls on an SGML document whose declaration heads the file, or on an
// XML document under `xmlDeclaration`.
Tool onsgmls(const std::string& file, const char* xmlDeclaration = nullptr) {
  Tool tool{{"onsgmls", "-s", "-c", kSystemCatalog}, {}};
  if (xmlDeclaration) {
    tool.argv.push_back(xmlDeclaration);
    tool.extraEnvironment = {"SP_CHARSET_FIXED=YES", "SP_ENCODING=XML"};
  }
  tool.argv.push_back(file);
  return tool;
}

std::vector<Subject> subjects(std::size_t bytes, const std::string& folder, std::string_view only,
                              bool characterReferences) {
  std::vector<Subject> list;
  auto wanted = [&](std::string_view name) { return only.empty() || only == name; };
  if (wanted("docbook-xml")) {
    const std::string file = folder + "/book.xml";
    list.push_back({"docbook-xml", "book.xml", benchDocBookXml(bytes),
                    {xmllint(file), onsgmls(file, kXmlDeclaration)}, {"xmllint --valid", "onsgmls -s"},
                    {{{"xmllint", "--noout", "--loaddtd", "--nonet", "--huge", file}, {}}}, {"xmllint --noout --loaddtd"}});
  }
  if (wanted("docbook-sgml")) {
    const std::string file = folder + "/book.sgm";
    list.push_back({"docbook-sgml", "book.sgm", benchDocBookSgml(bytes, benchReadFile(kDocBookDeclaration)),
                    {onsgmls(file)}, {"onsgmls -s"}, {}, {}});
  }
  if (wanted("html")) {
    const std::string file = folder + "/page.html";
    list.push_back({"html", "page.html", benchHtml401(bytes, benchReadFile(kHtmlDeclaration)),
                    {onsgmls(file)}, {"onsgmls -s"}, {}, {}});
  }
  if (wanted("linuxdoc")) {
    const std::string file = folder + "/article.sgml";
    list.push_back({"linuxdoc", "article.sgml", benchLinuxDoc(bytes), {onsgmls(file)}, {"onsgmls -s"}, {}, {}});
  }
  if (characterReferences)
    for (Subject& subject : list)
      subject.text = benchWithCharacterReferences(std::move(subject.text), subject.name == "docbook-sgml");
  return list;
}

// --file: the best of `runs` parses of one document.
int parseFileOnly(const char* file, int runs, bool validating) {
  pvStartProcess();
  pvDefaultCatalog().LoadFiles({pvFromUtf8(kSystemCatalog)}, pvResolverSettings().oasisOverride);
  struct stat info {};
  if (stat(file, &info) != 0) {
    std::perror(file);
    return 2;
  }
  Timing timing;
  for (int run = 0; run < runs; ++run) timing.Add(runOurs(file, validating, timing, run == 0));
  printTiming(file, timing, double(info.st_size) / kMiB);
  return timing.valid ? 0 : 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: bench_validate [--mb N] [--runs N] [--keep FOLDER] "
               "[--only docbook-xml|docbook-sgml|html|linuxdoc] [--character-references]\n"
               "       bench_validate --file F [--runs N] [--not-validating]\n");
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  double megabytes = 30;
  int runs = 3;
  const char* keep = nullptr;
  std::string_view only;
  const char* file = nullptr;
  bool characterReferences = false;
  bool validating = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--character-references") {
      characterReferences = true;
      continue;
    }
    if (arg == "--not-validating") {
      validating = false;
      continue;
    }
    if (i + 1 >= argc) return usage();
    if (arg == "--mb") megabytes = std::atof(argv[++i]);
    else if (arg == "--runs") runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--keep") keep = argv[++i];
    else if (arg == "--only") only = argv[++i];
    else if (arg == "--file") file = argv[++i];
    else return usage();
  }
  if (megabytes <= 0) return usage();
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "bench_validate: the message catalog cannot be loaded\n");
    return 2;
  }
  if (file) return parseFileOnly(file, runs, validating);
  char made[] = "/tmp/bench_validate.XXXXXX";
  if (!keep && !mkdtemp(made)) {
    std::perror("bench_validate");
    return 2;
  }
  const std::string folder = keep ? keep : made;
  if (keep) mkdir(keep, 0755);
  // Compiled rules of the installed DTDs go to a cache of the run's own, so
  // the first run shows the compile and later runs the compiled rules.
  const std::string cache = folder + "/cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  pvStartProcess();
  pvDefaultCatalog().LoadFiles({pvFromUtf8(kSystemCatalog)}, pvResolverSettings().oasisOverride);

  if (!writeFile(oneElementFile(folder), "<a/>\n")) {
    std::perror("bench_validate");
    return 2;
  }
  const std::vector<Subject> list = subjects(std::size_t(megabytes * 1024 * 1024), folder, only, characterReferences);
  if (list.empty()) return usage();
  for (const Subject& subject : list) benchmark(subject, folder, runs);
  if (!keep) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return 0;
}
