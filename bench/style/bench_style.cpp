// Styling speed: a generated DocBook 4.5 XML book of about 10 MB is parsed
// on the road of `qntool style` (catalog, rules registry, compiled rules),
// then every node gets its computed style (and its :before and :after
// styles) from data/Display/docbookx.css. Styling must take less time than
// the parse; the run prints both and their ratio.
//
//   bench_style [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Every node's three styles; the number of properties set, so that the work is used.
std::size_t styleAll(const PVDocument& document, const PVStyleEngine& engine, std::size_t* nodes) {
  std::size_t properties = 0;
  *nodes = 0;
  for (const PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder(), ++*nodes)
    for (int pseudo = 0; pseudo < 3; ++pseudo)
      properties += std::size_t(engine.ComputeStyle(node, document.GetDocType(), pseudo)->Count());
  return properties;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_style", &arguments)) return 64;
  if (!benchStart("bench_style")) return 2;
  const BenchBook book("bench_style", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  const double megabytes = arguments.megabytes;
  const std::u16string sheet = benchDocBookSheet();

    double bestParse = 1e9, bestStyle = 1e9;
  std::size_t nodes = 0, properties = 0;
  for (int run = 0; run < arguments.runs; ++run) {
    double parseSeconds = 0;
    const std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds);
    if (!document) {
      std::fprintf(stderr, "bench_style: the generated book was not parsed\n");
      return 2;
    }
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
    engine.LoadSheets(document.get(), 0);
    const BenchClock::time_point start = BenchClock::now();
    properties = styleAll(*document, engine, &nodes);
    bestStyle = std::min(bestStyle, benchSecondsSince(start));
    bestParse = std::min(bestParse, parseSeconds);
  }
  std::printf("document: %.1f MB, %zu nodes, %zu properties set\n", megabytes, nodes, properties);
  std::printf("parse:   %.3f s (%.1f MB/s)\n", bestParse, megabytes / bestParse);
  std::printf("styling: %.3f s (%.0f nodes/s)\n", bestStyle, double(nodes) / bestStyle);
  std::printf("styling / parse: %.2f (%s)\n", bestStyle / bestParse,
              bestStyle < bestParse ? "styling is faster" : "styling is SLOWER than the parse");
  return bestStyle < bestParse ? 0 : 1;
}
