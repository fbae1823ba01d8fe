// qntool events: parses a document with a recording set of parser callbacks
// and prints the events, one a line; with --esis in the notation of ESIS
// (the output of the classic SGML parsers). Messages go to standard error.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "parser/pveventlog.h"
#include "platform/text/pvutf.h"

namespace {

bool readWholeFile(const char* path, std::string& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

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
  std::string bytes;
  if (!readWholeFile(path, bytes)) {
    std::fprintf(stderr, "qntool events: cannot read %s\n", path);
    return kExitFatal;
  }
  PVEventLog log(esis ? PVEventLog::kEsis : PVEventLog::kEventLines);
  std::u16string documentPath = pvFromUtf8(path);
  bool ok = log.Parse(bytes, documentPath.c_str(), validating, fragment);
  for (const std::string& line : log.Lines()) std::printf("%s\n", line.c_str());
  for (const std::string& message : log.Messages()) std::fprintf(stderr, "%s: %s\n", path, message.c_str());
  if (!ok && log.FatalCode() != 105) return kExitFatal;  // 105: a validating parse that found errors
  return log.ErrorsSeen() ? kExitInputErrors : kExitClean;
}
