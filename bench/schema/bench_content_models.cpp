// Content models: the time to compile the automata of particle trees with
// large occurrence ranges, against `xmllint --noout --schema` loading a
// schema of the same content models and checking a small document, in the
// same run.
//
//   bench_content_models [--runs N]
#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaerror.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Group = PVSchemaGroupParticle;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One content model, given to our builder and written as an XSD complexType body.
struct Shape {
  const char* name;
  std::function<void(PVSchemaContentModel&, int)> build;
  std::function<std::string(int)> xsd;
  const char* instance;  // the root's content in a valid document
};

const PVSchemaRef a(0, 0), b(0, 1);

const Shape kShapes[] = {
    {"a{1,N}",
     [](PVSchemaContentModel& m, int n) {
       m.BeginGroup(Group::kSequence, 1, 1);
       m.AddElement(a, 1, n);
     },
     [](int n) { return "<xs:sequence><xs:element ref='a' maxOccurs='" + std::to_string(n) + "'/></xs:sequence>"; },
     "<a/>"},
    {"a{0,N}, b",
     [](PVSchemaContentModel& m, int n) {
       m.BeginGroup(Group::kSequence, 1, 1);
       m.AddElement(a, 0, n);
       m.AddElement(b, 1, 1);
     },
     [](int n) {
       return "<xs:sequence><xs:element ref='a' minOccurs='0' maxOccurs='" + std::to_string(n) +
              "'/><xs:element ref='b'/></xs:sequence>";
     },
     "<a/><b/>"},
    {"(a, b?){1,N}",
     [](PVSchemaContentModel& m, int n) {
       m.BeginGroup(Group::kSequence, 1, n);
       m.AddElement(a, 1, 1);
       m.AddElement(b, 0, 1);
     },
     [](int n) {
       return "<xs:sequence maxOccurs='" + std::to_string(n) +
              "'><xs:element ref='a'/><xs:element ref='b' minOccurs='0'/></xs:sequence>";
     },
     "<a/><b/><a/>"},
};

// The best of the runs, in milliseconds, and the state count; negative when
// the model is refused.
double timeBuild(const Shape& shape, int n, int runs, std::size_t* states) {
  double best = -1;
  for (int run = 0; run < runs; ++run) {
    PVSchemaContentModel model;
    shape.build(model, n);
    const Clock::time_point start = Clock::now();
    try {
      model.Build();
    } catch (PVSchemaError* error) {
      delete error;
      return -1;
    }
    const double ms = millisecondsSince(start);
    best = best < 0 ? ms : std::min(best, ms);
    *states = model.GetStateCount();
  }
  return best;
}

bool writeFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

// Milliseconds that `xmllint --noout --schema XSD DOC` takes (best of the
// runs), or a negative value when it cannot be run or finds the document invalid.
double timeXmllint(const std::string& xsd, const std::string& doc, int runs) {
  double best = -1;
  for (int run = 0; run < runs; ++run) {
    char tool[] = "xmllint";
    char noout[] = "--noout";
    char schema[] = "--schema";
    std::string schemaPath = xsd, docPath = doc;
    char* argv[] = {tool, noout, schema, schemaPath.data(), docPath.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);  // "validates" goes to standard error
    const Clock::time_point start = Clock::now();
    pid_t pid;
    const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const double ms = millisecondsSince(start);
    best = best < 0 ? ms : std::min(best, ms);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_content_models [--runs N]\n");
      return 64;
    }
  }
  char folderTemplate[] = "/tmp/bench_content_models.XXXXXX";
  if (!mkdtemp(folderTemplate)) return 2;
  const std::string folder = folderTemplate;
  std::printf("%-14s %6s %8s %10s %12s %7s\n", "model", "N", "states", "build ms", "xmllint ms", "ratio");
  for (const Shape& shape : kShapes) {
    for (const int n : {1000, 5000}) {
      std::size_t states = 0;
      const double ours = timeBuild(shape, n, runs, &states);
      const std::string xsd = folder + "/model.xsd", doc = folder + "/doc.xml";
      const std::string schema =
          "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>"
          "<xs:element name='a'/><xs:element name='b'/>"
          "<xs:element name='root'><xs:complexType>" + shape.xsd(n) + "</xs:complexType></xs:element></xs:schema>";
      const bool written = writeFile(xsd, schema) && writeFile(doc, std::string("<root>") + shape.instance + "</root>");
      const double theirs = written ? timeXmllint(xsd, doc, runs) : -1;
      std::printf("%-14s %6d %8zu %10.2f %12.2f", shape.name, n, states, ours, theirs);
      if (ours > 0 && theirs > 0) std::printf(" %7.2f", ours / theirs);
      std::printf("%s\n", ours < 0 ? "  refused" : "");
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
