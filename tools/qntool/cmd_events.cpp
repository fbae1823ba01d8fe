// qntool events: parses a document with a recording set of parser callbacks
// and prints the events, one a line; with --esis in the notation of ESIS
// (the output of the classic SGML parsers). Messages go to standard error.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/streams/pvtextfile.h"
#include "parser/instance/pveventlog.h"
#include "platform/text/pvutf.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: qntool events [--esis] [--no-validate] [--fragment] [--catalog FILE]... FILE\n");
  return kExitUsage;
}

}  // namespace

int qnEventsCommand(int argc, char** argv) {
  bool esis = false, validating = true, fragment = false;
  const char* path = nullptr;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken < 0) return usage();
    } else if (std::strcmp(argv[i], "--esis") == 0) esis = true;
    else if (std::strcmp(argv[i], "--no-validate") == 0) validating = false;
    else if (std::strcmp(argv[i], "--fragment") == 0) fragment = true;
    else if (argv[i][0] == '-' || path) return usage();
    else path = argv[i];
  }
  if (!path) return usage();
  if (!catalogs.Apply()) return kExitFatal;
  std::u16string documentPath = pvFromUtf8(path);
  std::vector<PVUInt8> raw;
  if (!pvReadFileBytes(documentPath.c_str(), raw)) {
    std::fprintf(stderr, "qntool events: cannot read %s\n", path);
    return kExitFatal;
  }
  const std::string bytes(raw.begin(), raw.end());
  PVEventLog log(esis ? PVEventLog::kEsis : PVEventLog::kEventLines);
  bool ok = log.Parse(bytes, documentPath.c_str(), validating, fragment);
  for (const std::string& line : log.Lines()) std::printf("%s\n", line.c_str());
  for (const std::string& message : log.Messages()) std::fprintf(stderr, "%s: %s\n", path, message.c_str());
  if (!ok && log.FatalCode() != 105) return kExitFatal;  // 105: a validating parse that found errors
  return log.ErrorsSeen() ? kExitInputErrors : kExitClean;
}
