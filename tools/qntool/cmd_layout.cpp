// qntool layout: opens a document the way the editor does and prints the
// box tree of its layout at a width (default 600 pixels) in the normal or
// the tags-on view, one box a line (see pvDumpBoxTree). The styles come
// from the document type's sheet or the sheets given with --css.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/pvfailure.h"
#include "base/pvfilesys.h"
#include "layout/pvboxdump.h"
#include "layout/pvlayoutboxes.h"
#include "layout/pvlayoutroot.h"
#include "layout/pvsheetdisplay.h"
#include "model/pvdocument.h"
#include "platform/text/pvutf.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyleengine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr PVUInt16 kLayoutUsage = 8984;
constexpr PVUInt16 kLayoutUnreadable = 8985;
constexpr PVUInt16 kLayoutNoSheet = 8986;
constexpr PVUInt16 kLayoutMissingSheet = 8987;
constexpr PVUInt16 kLayoutRefused = 8988;
constexpr long kMaxWidth = 32767;

struct LayoutOptions {
  const char* file = nullptr;
  std::vector<std::u16string> sheets;
  PVInt16 width = 600;
  bool tagsOn = false;
};

int layOut(const LayoutOptions& options) {
  PVDocument document;
  const int errors = qnOpenDocument(options.file, document);
  if (errors < 0) {
    qnPrintMessage(kLayoutUnreadable, options.file);
    return kExitFatal;
  }
  std::vector<std::u16string> names = options.sheets;
  if (names.empty()) {
    const std::u16string own = pvDocTypeStyleSheet(document);
    if (own.empty()) {
      qnPrintMessage(kLayoutNoSheet, options.file);
      return kExitFatal;
    }
    names.push_back(own);
  }
  PVStyleEngine engine(PVCssContext{document.GetDocType()}, names.front());
  engine.LoadSheets(&document, 0);
  for (std::size_t i = 1; i < names.size(); ++i) engine.RuleSet(2).LoadFile(names[i]);
  PVSheetLayoutDisplay display(engine, &document);
  display.width = options.width;
  display.tagsOn = options.tagsOn;
  PVDocumentLayoutRoot root(&document, display);
  try {
    root.EnsureLaidOut();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    qnPrintMessage(kLayoutRefused, options.file);
    return kExitInputErrors;
  }
  if (root.GetRootBox()) {
    const std::string dump = pvDumpBoxTree(*root.GetRootBox());
    std::fwrite(dump.data(), 1, dump.size(), stdout);
  }
  return errors ? kExitInputErrors : kExitClean;
}

}  // namespace

int qnLayoutCommand(int argc, char** argv) {
  qnStartConfig(argc, argv);
  LayoutOptions options;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      qnPrintMessage(kLayoutUsage);
      return kExitUsage;
    }
    if (arg == "--css" && i + 1 < argc) {
      const std::u16string sheet = pvFromUtf8(argv[++i]);
      if (!pvIsRegularFile(sheet.c_str())) {
        qnPrintMessage(kLayoutMissingSheet, argv[i]);
        return kExitFatal;
      }
      options.sheets.push_back(sheet);
    } else if (arg == "--width" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end || end == argv[i] || value < 1 || value > kMaxWidth) {
        qnPrintMessage(kLayoutUsage);
        return kExitUsage;
      }
      options.width = PVInt16(value);
    } else if (arg == "--view" && i + 1 < argc) {
      const std::string_view view = argv[++i];
      if (view != "normal" && view != "tags") {
        qnPrintMessage(kLayoutUsage);
        return kExitUsage;
      }
      options.tagsOn = view == "tags";
    } else if (!options.file && !arg.starts_with("--")) {
      options.file = argv[i];
    } else {
      qnPrintMessage(kLayoutUsage);
      return kExitUsage;
    }
  }
  if (!options.file) {
    qnPrintMessage(kLayoutUsage);
    return kExitUsage;
  }
  if (!catalogs.Apply()) return kExitFatal;
  return layOut(options);
}
