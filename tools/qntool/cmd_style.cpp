// qntool style: opens a document the way the editor does (DOCTYPE resolved
// through the catalogs, compiled rules from the rules registry) and prints
// the computed style of every element in document order: its node path,
// then one line per property, "  N name: value". The sheets are the document
// type's (see pvDocTypeStyleSheet) or those given with --css, in order.
// Lengths are also shown in pixels at --dpi (default: display_dpi, 96).
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/streams/pvfilesys.h"
#include "base/pvrc/pvinigetters.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvutf.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyledump.h"
#include "style/pvstyleengine.h"
#include "style/pvunits.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt16 kStyleUsage = 8980;
constexpr PVUInt16 kStyleUnreadable = 8981;
constexpr PVUInt16 kStyleNoSheet = 8982;
constexpr PVUInt16 kStyleMissingSheet = 8983;
constexpr int kMinDpi = 36;
constexpr int kMaxDpi = 4800;

int styleDocument(const char* file, const std::vector<std::u16string>& sheets, int dpi) {
  std::unique_ptr<PVDocument> opened;
  const int errors = qnOpenDocument(file, qnFreshInto(opened));
  if (errors < 0) {
    qnPrintMessage(kStyleUnreadable, file);
    return kExitFatal;
  }
  PVDocument& document = *opened;
  std::vector<std::u16string> names = sheets;
  if (names.empty()) {
    const std::u16string own = pvDocTypeStyleSheet(document);
    if (own.empty()) {
      qnPrintMessage(kStyleNoSheet, file);
      return kExitFatal;
    }
    names.push_back(own);
  }
  PVStyleEngine engine(PVCssContext{document.GetDocType()}, names.front());
  engine.LoadSheets(&document, 0);
  for (std::size_t i = 1; i < names.size(); ++i) engine.RuleSet(2).LoadFile(names[i]);
  static const int kDevice = 0;
  const PVUnitDevice device{&kDevice, dpi, dpi, false};
  const std::string table = pvDumpComputedStyles(document, engine, &device);
  std::fwrite(table.data(), 1, table.size(), stdout);
  return errors ? kExitInputErrors : kExitClean;
}

}  // namespace

int qnStyleCommand(int argc, char** argv) {
  if (argc > 0 && std::string_view(argv[0]) == "normalize") return qnStyleNormalizeCommand(argc - 1, argv + 1);
  qnStartConfig(argc, argv);

  const char* file = nullptr;
  std::vector<std::u16string> sheets;
  int dpi = pvGetIniInt(u"display_dpi", 96, kMinDpi, kMaxDpi);
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(kStyleUsage);
      return kExitUsage;
    }
    if (arg == "--css" && i + 1 < argc) {
      const std::u16string sheet = pvFromUtf8(argv[++i]);
      if (!pvIsRegularFile(sheet.c_str())) {
        qnPrintMessage(kStyleMissingSheet, argv[i]);
        return kExitFatal;
      }
      sheets.push_back(sheet);
    } else if (arg == "--dpi" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end || value < kMinDpi || value > kMaxDpi) {
        qnPrintMessage(kStyleUsage);
        return kExitUsage;
      }
      dpi = int(value);
    } else if (!file && !arg.starts_with("--")) {
      file = argv[i];
    } else {
      qnPrintMessage(kStyleUsage);
      return kExitUsage;
    }
  }
  if (!file) {
    qnPrintMessage(kStyleUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  return styleDocument(file, sheets, dpi);
}
