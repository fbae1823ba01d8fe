// Quick styles speed: data/Display/docbookx.css grown to 2,000 rules; every
// DocBook element type's row set bold and merged into the sheet (with the
// whole-sheet normalisation), beside loading the same sheet into the style
// engine's rule set. The merge should take at most three times the load;
// the run prints both and their ratio.
//
//   bench_quick_styles [--runs N]
#include "bench/common/benchbook.h"
#include "bench/common/benchgrownsheet.h"

#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "style/pvstyleengine.h"
#include "styleeditor/quickstyles/pvquickstylesmodel.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kRules = 2000;

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 0.1;
  if (!benchReadArguments(argc, argv, "bench_quick_styles", &arguments)) return 64;
  if (!benchStart("bench_quick_styles")) return 2;
  const BenchBook book("bench_quick_styles", 0.1);
  double ignored = 0;
  const std::unique_ptr<PVDocument> document = book.IsWritten() ? book.Parse(&ignored) : nullptr;
  if (!document || !document->GetDocType()) {
    std::fprintf(stderr, "bench_quick_styles: the DocBook book was not parsed\n");
    return 2;
  }
  const std::u16string sheet = benchWriteGrownSheet(book, *document->GetDocType(), kRules);

  double bestLoad = 1e9, bestMerge = 1e9;
  int rows = 0;
  for (int run = 0; run < arguments.runs; ++run) {
    BenchClock::time_point start = BenchClock::now();
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
    engine.LoadSheets(document.get(), 0);
    bestLoad = std::min(bestLoad, benchSecondsSince(start));

    PVQuickStylesModel model;
    model.Open(sheet);
    model.FillRows(document->GetDocType(), u"");
    rows = model.RowCount();
    std::vector<int> all(static_cast<std::size_t>(rows));
    std::iota(all.begin(), all.end(), 0);
    model.Select(all);
    const std::u16string bold = u"bold";
    model.SetColumnForSelection(PVQuickStylesModel::kBold, &bold);
    start = BenchClock::now();
    model.MergeEditsIntoSheet();
    bestMerge = std::min(bestMerge, benchSecondsSince(start));
  }
  std::printf("sheet: %d rules, %d rows merged\n", kRules, rows);
  std::printf("load:  %.4f s\n", bestLoad);
  std::printf("merge: %.4f s\n", bestMerge);
  std::printf("merge / load: %.2f (goal at most 3)\n", bestMerge / bestLoad);
  return bestMerge <= 3 * bestLoad ? 0 : 1;
}
