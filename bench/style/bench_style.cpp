// Styling speed: a generated DocBook 4.5 XML book of about 10 MB is parsed
// on the road of `qntool style` (catalog, rules registry, compiled rules),
// then every node gets its computed style (and its :before and :after
// styles) from data/Display/docbookx.css. Styling must take less time than
// the parse; the run prints both and their ratio.
//
//   bench_style [--mb N] [--runs N]
#include "bench/validate/benchdocuments.h"

#include "base/pvfilestream.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvnode.h"
#include "parser/pvcatalog.h"
#include "parser/pvdoctypebuilder.h"
#include "parser/pvprocessstart.h"
#include "parser/pvresolversettings.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"
#include "style/pvstyleengine.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::unique_ptr<PVDocument> parse(const std::u16string& path, double* seconds) {
  auto document = std::make_unique<PVDocument>();
  PVDocTypeBuilder builder(true);
  const Clock::time_point start = Clock::now();
  PVFileStream stream(path.c_str(), PVStream::kReadBinary);
  if (!builder.ParseStream(document.get(), stream, path.c_str())) return nullptr;
  *seconds = secondsSince(start);
  return document;
}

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
  double megabytes = 10;
  int runs = 3;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--mb") && i + 1 < argc) {
      megabytes = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_style [--mb N] [--runs N]\n");
      return 64;
    }
  }
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "bench_style: the message catalog was not found\n");
    return 2;
  }
  pvStartProcess();
  pvDefaultCatalog().LoadFiles({u"/etc/sgml/catalog"}, pvResolverSettings().oasisOverride);

  char folder[] = "/tmp/qn-bench-style-XXXXXX";
  if (!mkdtemp(folder)) return 2;
  const std::string file = std::string(folder) + "/book.xml";
  std::ofstream(file, std::ios::binary) << benchDocBookXml(std::size_t(megabytes * 1024 * 1024));
  const std::u16string path = pvFromUtf8(file);
  const std::u16string sheet = pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css");

  double bestParse = 1e9, bestStyle = 1e9;
  std::size_t nodes = 0, properties = 0;
  for (int run = 0; run < runs; ++run) {
    double parseSeconds = 0;
    const std::unique_ptr<PVDocument> document = parse(path, &parseSeconds);
    if (!document) {
      std::fprintf(stderr, "bench_style: the generated book was not parsed\n");
      return 2;
    }
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
    engine.LoadSheets(document.get(), 0);
    const Clock::time_point start = Clock::now();
    properties = styleAll(*document, engine, &nodes);
    bestStyle = std::min(bestStyle, secondsSince(start));
    bestParse = std::min(bestParse, parseSeconds);
  }
  std::remove(file.c_str());
  rmdir(folder);
  std::printf("document: %.1f MB, %zu nodes, %zu properties set\n", megabytes, nodes, properties);
  std::printf("parse:   %.3f s (%.1f MB/s)\n", bestParse, megabytes / bestParse);
  std::printf("styling: %.3f s (%.0f nodes/s)\n", bestStyle, double(nodes) / bestStyle);
  std::printf("styling / parse: %.2f (%s)\n", bestStyle / bestParse,
              bestStyle < bestParse ? "styling is faster" : "styling is SLOWER than the parse");
  return bestStyle < bestParse ? 0 : 1;
}
