// qntool layout: opens a document the way the editor does and prints the
// box tree of its layout at a width (default 600 pixels) in the normal or
// the tags-on view, one box a line (see pvDumpBoxTree). The styles come
// from the document type's sheet or the sheets given with --css. With
// --lines it prints the laid-out lines instead (see pvDumpLines), measured
// with a fixed-width font so that the output is the same everywhere; with
// --pages HEIGHT the page ranges the lines split into. With --revisions the
// tracked changes are shown, as the editor's views show them.
#include "tools/qntool/qntool.h"

#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocument.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "engine/editor/pvdoceditor.h"
#include "layout/boxes/pvboxdump.h"
#include "layout/root/pvdisplaylayout.h"
#include "layout/fonts/pvfixedfontcache.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/display/pvpagelist.h"
#include "layout/display/pvsheetdisplay.h"
#include "layout/display/pvtextdisplay.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvutf.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyleengine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  bool revisions = false;
  bool lines = false;
  bool pages = false;
  long pageHeight = 0;
};

// A sheet display whose lines are broken by a display layout measuring
// with a fixed-width font.
class LinesDisplay : public PVSheetLayoutDisplay {
public:
  LinesDisplay(PVStyleEngine& engine, PVDocument* document) : PVSheetLayoutDisplay(engine, document), text(fonts, document) {}
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override {
    if (!makeLines) return nullptr;
    auto table = std::make_unique<PVDisplayLayout>(root, text, *this, document);
    layout = table.get();
    return table;
  }
  PVFixedFontCache fonts;
  PVTextDisplay text;
  PVDisplayLayout* layout = nullptr;
  bool makeLines = false;
};

// The lines or the pages of the laid-out document.
int printLines(const LayoutOptions& options, LinesDisplay& display) {
  if (!display.layout) return kExitClean;
  if (!options.pages) {
    const std::string dump = pvDumpLines(display.layout->GetRootBlock(), display.text);
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    return kExitClean;
  }
  PVPageList pages(PVInt32(options.pageHeight));
  if (!display.layout->Paginate(pages)) return kExitFatal;
  for (const auto& [top, bottom] : pages.Ranges()) std::printf("%d %d\n", top, bottom);
  return kExitClean;
}

int layOut(const LayoutOptions& options) {
  // The editor holds the document and gives its nodes their format records
  // (images at their pictures' sizes, entity labels, placeholders), as it
  // does for its views.
  PVDocEditor editor;
  const int errors = qnOpenDocument(options.file, [&editor]() -> PVDocument& {
    editor.SetDocument(new PVDocument);
    return *editor.GetDocument();
  });
  if (errors < 0) {
    qnPrintMessage(kLayoutUnreadable, options.file);
    return kExitFatal;
  }
  PVDocument& document = *editor.GetDocument();
  std::error_code ignored;
  const std::u16string path = pvFromUtf8(std::filesystem::absolute(options.file, ignored).string());
  editor.SetFileName(path.c_str());
  editor.RebuildAllFormatInfo();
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
  LinesDisplay display(engine, &document);
  display.width = options.width;
  display.tagsOn = options.tagsOn;
  display.showRevisions = options.revisions;
  display.text.tagsOn = options.tagsOn;
  display.makeLines = options.lines || options.pages;
  PVDocumentLayoutRoot root(&document, display);
  try {
    root.EnsureLaidOut();
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    qnPrintMessage(kLayoutRefused, options.file);
    return kExitInputErrors;
  }
  if (options.lines || options.pages) {
    const int printed = printLines(options, display);
    if (printed != kExitClean) return printed;
  } else if (root.GetRootBox()) {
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
    } else if (arg == "--revisions") {
      options.revisions = true;
    } else if (arg == "--lines") {
      options.lines = true;
    } else if (arg == "--pages" && i + 1 < argc) {
      // Any whole number: a height of 0 or less is refused when paginating.
      char* end = nullptr;
      options.pageHeight = std::strtol(argv[++i], &end, 10);
      if (*end || end == argv[i]) {
        qnPrintMessage(kLayoutUsage);
        return kExitUsage;
      }
      options.pages = true;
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
