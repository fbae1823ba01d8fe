// qntool style: opens a document the way the editor does (DOCTYPE resolved
// through the catalogs, compiled rules from the rules registry) and prints
// the computed style of every element in document order: its node path,
// then one line per property, "  N name: value". The sheets are the document
// type's (see pvDocTypeStyleSheet) or those given with --css, in order.
// Lengths are also shown in pixels at --dpi (default: display_dpi, 96).
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"

#include "base/pvfailure.h"
#include "base/pvfilestream.h"
#include "base/pvfilesys.h"
#include "base/pvmessages.h"
#include "base/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvuserdirs.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvvalidationerrors.h"
#include "parser/pvdoctypebuilder.h"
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

// The per-user folder of the editor, not made on disk by the look-up.
class ToolAppDataHost : public PVAppDataHost {
public:
  std::array<std::u16string, 3> GetAppDataNames() const override { return {}; }
  bool CreatesAppDataDir() const override { return false; }
};

void printMessage(PVUInt16 number, const std::string& insert = {}) {
  std::string text = pvToUtf8(pvLoadMessage(number));
  if (std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, insert);
  std::fprintf(stderr, "%s\n", text.c_str());
}

// The document's error count, its messages printed; -1 when it cannot be read.
int openDocument(const char* file, PVDocument& document) {
  const std::u16string path = pvFromUtf8(file);
  PVDocTypeBuilder builder(true);
  bool parsed = false;
  try {
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    parsed = builder.ParseStream(&document, stream, path.c_str());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
  }
  int errors = 0;
  if (const PVValidationErrors* messages = document.GetValidationErrors()) {
    for (PVInt32 i = 0; i < messages->Count(); ++i) {
      const PVValidationError* m = messages->Item(i);
      std::fprintf(stderr, "%s: %s\n", file, pvToUtf8(m->message.empty() ? m->text : m->message).c_str());
    }
    errors = messages->ErrorCount();
  }
  if (!parsed && !document.GetRoot()->GetFirstChild()) return -1;
  return errors;
}

int styleDocument(const char* file, const std::vector<std::u16string>& sheets, int dpi) {
  PVDocument document;
  const int errors = openDocument(file, document);
  if (errors < 0) {
    printMessage(kStyleUnreadable, file);
    return kExitFatal;
  }
  std::vector<std::u16string> names = sheets;
  if (names.empty()) {
    const std::u16string own = pvDocTypeStyleSheet(document);
    if (own.empty()) {
      printMessage(kStyleNoSheet, file);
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
  // The configuration library takes its own options (-pvconfig, -pvdir ...)
  // out of a vector whose entry 0 is the program.
  std::vector<char*> args{const_cast<char*>("qntool")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  const ToolAppDataHost host;
  const std::unique_ptr<PVWChar, PVFreeDeleter> userDir(pvGetAppDataDir(&host));
  pvInitConfig(u"quenta4", count, args.data(), userDir.get());
  argc = count - 1;
  argv = args.data() + 1;

  const char* file = nullptr;
  std::vector<std::u16string> sheets;
  int dpi = pvGetIniInt(u"display_dpi", 96, kMinDpi, kMaxDpi);
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      printMessage(kStyleUsage);
      return kExitUsage;
    }
    if (arg == "--css" && i + 1 < argc) {
      const std::u16string sheet = pvFromUtf8(argv[++i]);
      if (!pvIsRegularFile(sheet.c_str())) {
        printMessage(kStyleMissingSheet, argv[i]);
        return kExitFatal;
      }
      sheets.push_back(sheet);
    } else if (arg == "--dpi" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end || value < kMinDpi || value > kMaxDpi) {
        printMessage(kStyleUsage);
        return kExitUsage;
      }
      dpi = int(value);
    } else if (!file && !arg.starts_with("--")) {
      file = argv[i];
    } else {
      printMessage(kStyleUsage);
      return kExitUsage;
    }
  }
  if (!file) {
    printMessage(kStyleUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  return styleDocument(file, sheets, dpi);
}
