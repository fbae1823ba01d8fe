// qntool resolve: the files that public and system identifiers resolve to
// through OASIS catalogs.
#include "tools/qntool/qntool.h"

#include "base/pvformat.h"
#include "base/pvheap.h"
#include "parser/pvcatalog.h"
#include "parser/pventityresolver.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMsgResolveUsage = 8951;
constexpr int kMsgUnresolved = 8952;
constexpr int kMsgNoCatalog = 8953;
constexpr const char* kDefaultCatalog = "/etc/sgml/catalog";

struct Identifier {
  bool isPublic;
  std::u16string text;
};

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
  std::vector<std::u16string> catalogs;
  std::vector<Identifier> ids;
  for (int i = 0; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--catalog") && hasValue)
      catalogs.push_back(pvFromUtf8(argv[++i]));
    else if (!std::strcmp(argv[i], "--public") && hasValue)
      ids.push_back({true, pvFromUtf8(argv[++i])});
    else if (!std::strcmp(argv[i], "--system") && hasValue)
      ids.push_back({false, pvFromUtf8(argv[++i])});
    else
      return usage();
  }
  if (ids.empty()) return usage();
  if (catalogs.empty()) catalogs.push_back(pvFromUtf8(kDefaultCatalog));

  PVCatalog catalog;
  if (catalog.LoadFiles(catalogs, true) != 0) {
    printMessage(kMsgNoCatalog);
    return kExitFatal;
  }
  int result = kExitClean;
  for (const Identifier& id : ids) {
    PVResolveRecord record;
    (id.isPublic ? record.publicId : record.systemId) = id.text;
    int how = kNotFound;
    std::unique_ptr<PVWChar, PVFreeDeleter> file(
        resolveExternalIdentifier(&catalog, kResolveEntity, &record, true, &how));
    if (file) {
      std::printf("%s\n", pvToUtf8(file.get()).c_str());
    } else {
      printMessage(kMsgUnresolved, id.text);
      result = kExitInputErrors;
    }
  }
  return result;
}
