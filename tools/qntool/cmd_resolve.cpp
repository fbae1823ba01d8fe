// qntool resolve: the files that public and system identifiers resolve to
// through OASIS catalogs, extid.map and the search paths. Remote
// identifiers are never fetched: they resolve only through a catalog.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "parser/catalogs/pventityresolver.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Collects the identifiers in command-line order, applies the catalog options once, then looks up
// each identifier separately. Resolved files go to standard output and messages to standard error,
// so the output can be piped.
constexpr int kMsgResolveUsage = 8951;
constexpr int kMsgUnresolved = 8952;

struct Identifier {
  bool isPublic;
  std::u16string text;
};

// The formatted text is owned here and released by PVFreeDeleter; a null result prints an empty
// line.
void printMessage(int number, const std::u16string& insert = u"") {
  std::unique_ptr<PVWChar, PVFreeDeleter> text(pvFormatMessageAlloc(pvLoadMessage(number), insert.c_str()));
  std::fprintf(stderr, "%s\n", text ? pvToUtf8(text.get()).c_str() : "");
}

int usage() {
  printMessage(kMsgResolveUsage);
  return kExitUsage;
}

}  // namespace

int qnResolveCommand(int argc, char** argv) {
  QnCatalogOptions catalogs;
  std::vector<Identifier> ids;
  for (int i = 0; i < argc; ++i) {
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken < 0) return usage();
      continue;
    }
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--public") && hasValue)
      ids.push_back({true, pvFromUtf8(argv[++i])});
    else if (!std::strcmp(argv[i], "--system") && hasValue)
      ids.push_back({false, pvFromUtf8(argv[++i])});
    else
      return usage();
  }
  if (ids.empty()) return usage();
  // Applied after the whole command line is read, so a catalog option also counts for identifiers
  // placed before it.
  if (!catalogs.Apply()) return kExitFatal;
  int result = kExitClean;
  for (const Identifier& id : ids) {
    // A new record for each identifier, so that no public or system identifier carries over from
    // the one before.
    PVResolveRecord record;
    (id.isPublic ? record.publicId : record.systemId) = id.text;
    int how = kNotFound;
    std::unique_ptr<PVWChar, PVFreeDeleter> file(resolveWithDefaultCatalog(kResolveEntity, &record, true, &how));
    if (file) {
      std::printf("%s\n", pvToUtf8(file.get()).c_str());
    } else {
      printMessage(kMsgUnresolved, id.text);
      // The loop goes on: with the second of three identifiers unresolved, the other two are still
      // looked up and the exit code stays kExitInputErrors.
      result = kExitInputErrors;
    }
  }
  return result;
}
