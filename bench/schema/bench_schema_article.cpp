// XML Schema validation of a large DocBook 5 article: a generated article of
// N sections (a title, paragraphs with emphasis and links, a list, a table
// and a note in each) naming DocBook 5's docbook.xsd, validated by
// `qntool parse --validate` (its compiled rules made once beforehand) and,
// in turn in the same rounds, by `xmllint --noout --schema`. Prints the
// seconds of each (wall and processor time, the best of the rounds), the
// ratios, and each tool's verdict on the article and on a copy with one
// misplaced element, which both must refuse. Target: at most two thirds of
// xmllint's time.
//
//   bench_schema_article [--sections N] [--runs N] [--qntool PATH]
#include "bench/common/benchbook.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";
constexpr double kTargetRatio = 2.0 / 3.0;

void WriteSection(std::ofstream& out, int n) {
  out << "<section xml:id=\"s" << n << "\"><title>Section " << n << "</title>\n"
      << "<para>The <emphasis>first</emphasis> paragraph of section " << n << ", with a <link xlink:href=\"http://"
      << "example.org/" << n << "\">link</link> and a <link linkend=\"s" << (n > 0 ? n - 1 : 0)
      << "\">cross reference</link>.</para>\n"
      << "<itemizedlist><listitem><para>One item</para></listitem><listitem><para>Another item with "
      << "<literal>code</literal></para></listitem></itemizedlist>\n"
      << "<informaltable><tgroup cols=\"2\"><thead><row><entry>Name</entry><entry>Value</entry></row></thead>"
      << "<tbody><row><entry>n</entry><entry>" << n << "</entry></row></tbody></tgroup></informaltable>\n"
      << "<note><para>A note of section " << n << ".</para></note>\n"
      << "<para>A closing paragraph.</para></section>\n";
}

void WriteArticle(const fs::path& file, int sections, bool misplaced) {
  std::ofstream out(file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<article xmlns=\"http://docbook.org/ns/docbook\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
      << "    xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
      << "    xsi:schemaLocation=\"http://docbook.org/ns/docbook " << kSchema << "\" version=\"5.0\">\n"
      << "<info><title>A generated article</title></info>\n";
  for (int n = 0; n < sections; ++n) WriteSection(out, n);
  if (misplaced) out << "<section><title>Misplaced</title><para><section><title>In a para</title></section></para></section>\n";
  out << "</article>\n";
}

// Seconds of the command with its output discarded; negative when it does not exit 0.
double Run(const std::string& command) { return benchRunProgram({"sh", "-c", command + " >/dev/null 2>&1"}); }

// The processor seconds of the children waited for so far.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Tool {
  const char* name;
  std::string command;  // the document's name follows
  double best = -1, bestCpu = -1;

  void Measure(const char* document) {
    const double cpuBefore = ChildrenCpuSeconds();
    const double seconds = Run(command + " " + document);
    const double cpu = ChildrenCpuSeconds() - cpuBefore;
    if (seconds < 0) return;
    if (best < 0 || seconds < best) best = seconds;
    if (bestCpu < 0 || cpu < bestCpu) bestCpu = cpu;
  }
};

int Usage() {
  std::fprintf(stderr, "usage: bench_schema_article [--sections N] [--runs N] [--qntool PATH]\n");
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  int sections = 20000, runs = 3;
  std::string qntool = qnbuild::QNTOOL;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return Usage();
    if (!std::strcmp(argv[i], "--sections")) sections = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--qntool")) qntool = argv[++i];
    else return Usage();
  }
  if (!fs::exists(kSchema)) {
    std::fprintf(stderr, "bench_schema_article: %s not found (docbook5-xml)\n", kSchema);
    return 2;
  }
  const fs::path folder = fs::temp_directory_path() / ("qn-bench-article-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Compiled rules of a schema under /usr go to the per-user cache: this run's own.
  ::setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  WriteArticle(folder / "article.xml", sections, false);
  WriteArticle(folder / "wrong.xml", 1, true);
  std::printf("DocBook 5 article of %d sections, %.1f MB\n", sections,
              double(fs::file_size(folder / "article.xml")) / (1024.0 * 1024.0));

  const std::string in = "cd '" + folder.string() + "' && ";
  Tool tools[] = {
      {"qntool parse --validate", in + "'" + qntool + "' parse --validate"},
      {"xmllint --noout --schema", in + "xmllint --noout --nonet --huge --schema " + kSchema},
  };
  // The compile of the schema into rules is not what is measured: made here.
  const bool refusesWrong[] = {Run(tools[0].command + " wrong.xml") < 0, Run(tools[1].command + " wrong.xml") < 0};
  for (int run = 0; run < runs; ++run)
    for (Tool& tool : tools) tool.Measure("article.xml");
  for (std::size_t t = 0; t < std::size(tools); ++t) {
    if (tools[t].best < 0)
      std::printf("%-28s refuses the article or cannot run\n", tools[t].name);
    else
      std::printf("%-28s %8.3f s, processor %8.3f s  (best of %d)\n", tools[t].name, tools[t].best,
                  tools[t].bestCpu, runs);
    std::printf("%-28s %s the copy with a misplaced section\n", "", refusesWrong[t] ? "refuses" : "ACCEPTS");
  }
  const double ours = tools[0].best, theirs = tools[1].best;
  if (ours > 0 && theirs > 0)
    std::printf("time against xmllint's: %.2f, processor time %.2f (target at most %.2f: %s)\n", ours / theirs,
                tools[0].bestCpu / tools[1].bestCpu, kTargetRatio, ours / theirs <= kTargetRatio ? "met" : "not met");
  fs::remove_all(folder);
  return ours > 0 && refusesWrong[0] ? 0 : 2;
}
