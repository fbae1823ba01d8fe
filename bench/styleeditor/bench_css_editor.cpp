// Style sheet editor speed: opening the editor (reading the sheet and
// bringing every rule into the editor's form) on data/Display/docbookx.css
// grown to 2,000 rules, beside loading the same sheet into the style
// engine's rule set. Opening should take at most five times the load; the
// run prints both and their ratio.
//
//   bench_css_editor [--runs N]
#include "bench/common/benchbook.h"
#include "bench/common/benchgrownsheet.h"

#include "model/document/pvdocument.h"
#include "style/pvstyleengine.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kRules = 2000;

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 0.1;
  if (!benchReadArguments(argc, argv, "bench_css_editor", &arguments)) return 64;
  if (!benchStart("bench_css_editor")) return 2;
  const BenchBook book("bench_css_editor", 0.1);
  double ignored = 0;
  const std::unique_ptr<PVDocument> document = book.IsWritten() ? book.Parse(&ignored) : nullptr;
  if (!document || !document->GetDocType()) {
    std::fprintf(stderr, "bench_css_editor: the DocBook book was not parsed\n");
    return 2;
  }
  const std::u16string sheet = benchWriteGrownSheet(book, *document->GetDocType(), kRules);

  double bestLoad = 1e9, bestOpen = 1e9;
  int rules = 0;
  for (int run = 0; run < arguments.runs; ++run) {
    BenchClock::time_point start = BenchClock::now();
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
    engine.LoadSheets(document.get(), 0);
    bestLoad = std::min(bestLoad, benchSecondsSince(start));

    PVCssEditorWnd editor;
    editor.SetSheetPath(sheet);
    start = BenchClock::now();
    if (!editor.InitEditor()) {
      std::fprintf(stderr, "bench_css_editor: the editor did not open the sheet\n");
      return 2;
    }
    bestOpen = std::min(bestOpen, benchSecondsSince(start));
    rules = editor.WorkingCopy().Root().ChildCount();
  }
  std::printf("sheet: %d rules, %d after opening\n", kRules, rules);
  std::printf("load: %.4f s\n", bestLoad);
  std::printf("open: %.4f s\n", bestOpen);
  std::printf("open / load: %.2f (goal at most 5)\n", bestOpen / bestLoad);
  return bestOpen <= 5 * bestLoad ? 0 : 1;
}
