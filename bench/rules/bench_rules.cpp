// Compiled rules: the time to compile a DTD into its rules file and to load
// that file, against `xmllint --valid --noout` on a three-element document
// of the same DTD, in the same run.
//
//   bench_rules [--dtd FILE] [--loads N]
//
// The DTD defaults to DocBook 4.5 XML as Debian installs it.
#include "base/core/pvfailure.h"
#include "parser/input/pvparserstate.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvruletables.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDocBook = "/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd";

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs a parser step; false when it ended with a failure.
template <class Step>
bool run(Step step) {
  try {
    step();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}

// Milliseconds that `xmllint --valid --noout FILE` takes, or a negative value
// when it cannot be run or finds the document invalid.
double timeXmllint(const std::string& file) {
  char tool[] = "xmllint";
  char valid[] = "--valid";
  char noout[] = "--noout";
  std::string path = file;
  char* argv[] = {tool, valid, noout, path.data(), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, tool, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return millisecondsSince(start);
}

bool writeFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dtd = kDocBook;
  int loads = 20;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--dtd") && i + 1 < argc) {
      dtd = argv[++i];
    } else if (!std::strcmp(argv[i], "--loads") && i + 1 < argc) {
      loads = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_rules [--dtd FILE] [--loads N]\n");
      return 64;
    }
  }
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "bench_rules: the message catalog cannot be loaded\n");
    return 2;
  }
  if (!std::filesystem::exists(dtd)) {
    std::fprintf(stderr, "bench_rules: %s is not installed\n", dtd.c_str());
    return 2;
  }
  char folder[] = "/tmp/bench_rules.XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("bench_rules");
    return 2;
  }
  const std::string rules = std::string(folder) + "/dtd.rlx";
  const std::u16string dtdPath = pvFromUtf8(dtd), rulesPath = pvFromUtf8(rules);

  Clock::time_point start = Clock::now();
  const bool compiled = run([&] { compileDtdFile(dtdPath.c_str(), nullptr, rulesPath.c_str(), nullptr); });
  const double compileMs = millisecondsSince(start);
  int rc = 0;
  if (!compiled) {
    std::fprintf(stderr, "bench_rules: %s could not be compiled\n", dtd.c_str());
    rc = 1;
  } else {
    std::vector<double> times;
    std::size_t elements = 0;
    for (int i = 0; i < loads && rc == 0; ++i) {
      run([] { sgmlInitParser(1); });
      start = Clock::now();
      if (!run([&] { readRulesFile(rulesPath.c_str()); })) rc = 1;
      times.push_back(millisecondsSince(start));
      elements = gRuleTables.cList.size();
      if (gParserActive) sgmlCleanupParser();
    }
    std::sort(times.begin(), times.end());
    std::printf("DTD:          %s\n", dtd.c_str());
    std::printf("compile:      %8.1f ms  (rules file %.1f KB)\n", compileMs,
                double(std::filesystem::file_size(rules)) / 1024);
    std::printf("load rules:   %8.2f ms  median of %d (best %.2f ms, %zu elements)\n", times[times.size() / 2],
                loads, times.front(), elements);
  }

  const std::string doc = std::string(folder) + "/three.xml";
  const bool docWritten = writeFile(doc, "<?xml version=\"1.0\"?>\n<!DOCTYPE article SYSTEM \"" + dtd +
                                             "\">\n<article><title>Title</title><para>Text.</para></article>\n");
  const double lint = docWritten ? timeXmllint(doc) : -1;
  if (lint > 0)
    std::printf("xmllint --valid --noout, three elements: %8.1f ms\n", lint);
  else
    std::printf("xmllint --valid --noout: not available\n");

  std::filesystem::remove_all(folder);
  return rc;
}
