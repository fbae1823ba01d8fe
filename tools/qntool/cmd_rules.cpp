// qntool rules: compile a DTD or an XML Schema into its compiled rules file,
// and dump the tables of a compiled rules file as sorted text.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "model/rules/pvcompiledrulespath.h"
#include "model/rules/pvrulesheader.h"
#include "model/rules/pvrulesregistry.h"
#include "parser/catalogs/pvcatalogschemaresolver.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/rulesfile/pvrulesdump.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kMsgRulesUsage = 8970;
constexpr int kMsgNotCompiled = 8971;
constexpr int kMsgNotRead = 8972;
constexpr int kMsgCompiledTo = 8973;

void printMessage(std::FILE* stream, int number, const std::u16string& insert = u"") {
  std::unique_ptr<PVWChar, PVFreeDeleter> text(pvFormatMessageAlloc(pvLoadMessage(number), insert.c_str()));
  std::fprintf(stream, "%s\n", text ? pvToUtf8(text.get()).c_str() : "");
}

int usage() {
  printMessage(stderr, kMsgRulesUsage);
  return kExitUsage;
}

// Runs a parser step; false when it ended with a failure (already reported).
template <class Step>
bool runStep(Step step) {
  try {
    step();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}

bool isSchemaSource(const std::u16string& path) {
  return path.size() > 4 && pvEqualNoCase(std::u16string_view(path).substr(path.size() - 4), u".xsd");
}

// A schema's compiled rules always go where document opening looks for
// them; what made the load fail was shown as it happened.
int compileSchema(const std::u16string& schema) {
  PVRulesRegistry& registry = pvRulesRegistry();
  PVCatalogSchemaResolver resolver;
  if (!registry.CompileSchema(schema.c_str(), &resolver)) {
    printMessage(stderr, kMsgNotCompiled, schema);
    return kExitFatal;
  }
  printMessage(stdout, kMsgCompiledTo, registry.CompiledName(schema.c_str(), u"rld"));
  return kExitClean;
}

int compileCommand(int argc, char** argv) {
  QnCatalogOptions catalogs;
  std::optional<std::u16string> dtd, out, declaration;
  for (int i = 0; i < argc; ++i) {
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken < 0) return usage();
      continue;
    }
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "-o") && hasValue && !out)
      out = pvFromUtf8(argv[++i]);
    else if (!std::strcmp(argv[i], "--decl") && hasValue && !declaration)
      declaration = pvFromUtf8(argv[++i]);
    else if (argv[i][0] != '-' && !dtd)
      dtd = pvFromUtf8(argv[i]);
    else
      return usage();
  }
  if (!dtd) return usage();
  if (!catalogs.Apply()) return kExitFatal;
  if (isSchemaSource(*dtd)) return out || declaration ? usage() : compileSchema(*dtd);
  // Without -o the rules go where document opening looks for them; a DTD with
  // an SGML declaration is SGML.
  const std::u16string rules = out ? *out : pvCompiledRulesPath(*dtd, !declaration);
  bool errors = false;
  const bool compiled = runStep([&] {
    compileDtdFile(dtd->c_str(), nullptr, rules.c_str(), nullptr, declaration ? declaration->c_str() : nullptr);
    errors = gErrorSeen;
  });
  if (!compiled) {
    printMessage(stderr, kMsgNotCompiled, *dtd);
    return kExitFatal;
  }
  if (!out) printMessage(stdout, kMsgCompiledTo, rules);
  return errors ? kExitInputErrors : kExitClean;
}

int dumpCommand(int argc, char** argv) {
  if (argc != 1 || argv[0][0] == '-') return usage();
  const std::u16string path = pvFromUtf8(argv[0]);
  bool read = runStep([] { sgmlInitParser(1); });
  if (read) read = runStep([&] { readRulesFile(path.c_str()); });
  if (!read) {
    printMessage(stderr, kMsgNotRead, path);
    return kExitFatal;
  }
  for (const std::string& line : pvDumpRuleTables()) std::printf("%s\n", line.c_str());
  sgmlCleanupParser();
  return kExitClean;
}

}  // namespace

int qnRulesCommand(int argc, char** argv) {
  if (argc < 1) return usage();
  if (!std::strcmp(argv[0], "compile")) return compileCommand(argc - 1, argv + 1);
  if (!std::strcmp(argv[0], "dump")) return dumpCommand(argc - 1, argv + 1);
  return usage();
}
