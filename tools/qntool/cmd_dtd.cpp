// qntool dtd: reads a DTD on its own (with an SGML declaration file when
// given) and prints the parser's messages, one a line.
#include "tools/qntool/qntool.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "parser/dtd/pvdtdfile.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "platform/text/pvutf.h"
#include "tools/qntool/catalogoption.h"

namespace {

// Carries the outcome from printMessage, which sets it, to qnDtdCommand, which clears it before
// the load and reads it afterwards.
bool gErrors = false;

bool printMessage(PVInt32 code, PVInt32 severity, PVInt32, PVInt32, const PVWChar* text, const PVWChar* extra,
                  const PVWChar*) {
  // Messages below kError are printed too but leave the exit code alone.
  if (severity >= kError) gErrors = true;
  std::string line = std::to_string(code) + " " + std::to_string(severity) + ": " + pvToUtf8(text ? text : u"");
  if (extra && *extra) line += " [" + pvToUtf8(extra) + "]";
  // Runs after the extra text is appended, so line breaks in either part become blanks.
  for (char& c : line)
    if (c == '\n') c = ' ';
  std::printf("%s\n", line.c_str());
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: qntool dtd [--decl FILE] [--catalog FILE]... DTD\n");
  return kExitUsage;
}

}  // namespace

int qnDtdCommand(int argc, char** argv) {
  const char* dtd = nullptr;
  const char* declaration = nullptr;
  QnCatalogOptions catalogs;
  // A trailing "--decl" with no value fails the i + 1 test, reaches the '-' test and ends in the
  // usage message, as a second DTD name does.
  for (int i = 0; i < argc; ++i) {
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken < 0) return usage();
    } else if (std::strcmp(argv[i], "--decl") == 0 && i + 1 < argc) declaration = argv[++i];
    else if (argv[i][0] == '-' || dtd) return usage();
    else dtd = argv[i];
  }
  if (!dtd) return usage();
  if (!catalogs.Apply()) return kExitFatal;
  // Named locals keep the c_str() pointers valid throughout loadDtdFile.
  std::u16string dtdPath = pvFromUtf8(dtd), declarationPath = declaration ? pvFromUtf8(declaration) : u"";
  gErrors = false;
  sgmlInitParser(1);
  gParserCallbacks.import.reportMessage = printMessage;
  bool ok = loadDtdFile(dtdPath.c_str(), declaration ? declarationPath.c_str() : nullptr);
  // Cleanup comes before the result is tested, so a failed load gets it too.
  if (gParserActive) sgmlCleanupParser();
  if (!ok) return kExitFatal;
  return gErrors ? kExitInputErrors : kExitClean;
}
