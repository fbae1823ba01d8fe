// A real schema's compile and its compiled record's read: DocBook 5's
// docbook.xsd (with xlink.xsd and xml.xsd beside it) compiled into its rules
// file and that file read back, against `xmllint --noout --schema` compiling
// the same schema and checking a one-element document, in the same run.
// Targets: the compile at most xmllint's time, the read under 10 ms.
//
//   bench_schema_compile [--runs N] [--schema XSD]
#include "base/streams/pvfilestream.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pvcatalogschemaresolver.h"
#include "platform/text/pvutf.h"

#include <spawn.h>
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

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kReadTargetMs = 10.0;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Step>
double bestOf(int runs, Step step) {
  double best = -1;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    if (!step()) return -1;
    const double ms = millisecondsSince(start);
    best = best < 0 ? ms : std::min(best, ms);
  }
  return best;
}

bool runXmllint(const std::string& xsd, const std::string& doc) {
  char tool[] = "xmllint", noout[] = "--noout", nonet[] = "--nonet", schema[] = "--schema";
  std::string schemaPath = xsd, docPath = doc;
  char* argv[] = {tool, noout, nonet, schema, schemaPath.data(), docPath.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);  // "validates" goes to standard error
  pid_t pid;
  const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool compile(const std::u16string& schema) {
  PVCatalogSchemaResolver resolver;
  return pvRulesRegistry().CompileSchema(schema.c_str(), &resolver);
}

// The compiled file opened and its record read into a fresh document type,
// as a document's first open of the type does.
bool readRecord(const std::u16string& compiled) {
  PVRulesRegistry& registry = pvRulesRegistry();
  std::unique_ptr<PVFileStream> stream(registry.OpenCompiled(compiled.c_str(), true, false));
  if (!stream) return false;
  const std::unique_ptr<PVRules> rules(registry.ReadRules(*stream, 1, true, nullptr, compiled.c_str(), false));
  return rules != nullptr;
}

void printRatio(const char* what, double ours, double theirs) {
  std::printf("%-28s %10.2f ms", what, ours);
  if (ours > 0 && theirs > 0) std::printf("   %.2f times xmllint", ours / theirs);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string xsd = "/usr/share/xml/docbook/schema/xsd/5.0/docbook.xsd";
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--schema") && i + 1 < argc) {
      xsd = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_schema_compile [--runs N] [--schema XSD]\n");
      return 64;
    }
  }
  if (!std::filesystem::exists(xsd)) {
    std::fprintf(stderr, "bench_schema_compile: %s not found (docbook5-xml)\n", xsd.c_str());
    return 2;
  }
  char folderTemplate[] = "/tmp/bench_schema_compile.XXXXXX";
  if (!mkdtemp(folderTemplate)) return 2;
  const std::string folder = folderTemplate;
  // Compiled rules of a schema under /usr go to the per-user cache: this run's own.
  ::setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
  const std::string doc = folder + "/para.xml";
  if (FILE* f = std::fopen(doc.c_str(), "wb")) {
    std::fputs("<para xmlns='http://docbook.org/ns/docbook'/>\n", f);
    std::fclose(f);
  }

  const std::u16string schema = pvFromUtf8(xsd);
  const double compiled = bestOf(runs, [&] { return compile(schema); });
  const std::u16string record = pvRulesRegistry().CompiledName(schema.c_str(), u"rld");
  const double read = compiled < 0 ? -1 : bestOf(runs, [&] { return readRecord(record); });
  const double xmllint = bestOf(runs, [&] { return runXmllint(xsd, doc); });

  std::printf("%s, best of %d\n", xsd.c_str(), runs);
  std::printf("%-28s %10.2f ms\n", "xmllint --noout --schema", xmllint);
  printRatio("compile into rules", compiled, xmllint);
  printRatio("read the compiled record", read, xmllint);
  std::printf("targets: compile at most 1.0 times xmllint (%s), read under %.0f ms (%s)\n",
              compiled > 0 && xmllint > 0 && compiled <= xmllint ? "met" : "not met", kReadTargetMs,
              read > 0 && read < kReadTargetMs ? "met" : "not met");
  std::filesystem::remove_all(folder);
  return compiled < 0 || read < 0 ? 2 : 0;
}
