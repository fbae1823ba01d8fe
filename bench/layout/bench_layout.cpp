// Layout speed: a generated DocBook 4.5 XML book of about 10 MB is parsed on
// the road of `qntool layout`, then laid out into its box tree with the
// styles of data/Display/docbookx.css (the computed styles included).
// Laying out must take at most twice the parse; one typed character in a
// paragraph in the middle of the book must be patched into the layout in
// under 1 ms. The run prints both and exits 1 when either misses its mark.
// The lines are a stand-in that measures nothing: breaking lines belongs to
// the line table, which is timed on its own.
//
//   bench_layout [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "layout/boxes/pvlayoutboxes.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/display/pvsheetdisplay.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class NullLineTable : public PVLineTable {
public:
  void LayOut() override {}
  PVInt32 GetTotalHeight() const override { return 0; }
  void ForgetLines(const PVLayoutCursor&, const PVLayoutCursor&) override {}
  void ReplaceLines(const PVLayoutCursor&, const PVLayoutCursor&, const std::vector<PVLayoutBox*>&) override {}
  bool CharInserted(const PVLayoutCursor&) override { return true; }
  bool CharDeleted(const PVLayoutCursor&) override { return true; }
  bool GetLineExtent(const PVLayoutCursor&, PVLineExtent* extent) override {
    *extent = {0, 600, 0, 16};
    return true;
  }
  bool PositionToPoint(const PVLayoutCursor&, bool, const PVHitInfo*, PVInt32*, PVInt32*, PVInt32*) override {
    return false;
  }
  bool GetLineBoundary(const PVLayoutCursor&, bool, bool, PVInt32*, PVLayoutCursor*, bool*) override { return false; }
  bool GetNeighbourLine(PVInt32, const PVLayoutCursor&, bool, PVLayoutCursor*) override { return false; }
  bool GetNodeStartPoint(const PVNode*, PVInt32*, PVInt32*) override { return false; }
  void HitTest(PVInt32, PVInt32, PVHitInfo*, PVLayoutCursor*, bool*) override {}
  bool GetCellRect(const PVLayoutBox&, PVDocRect*) override { return false; }
  bool GetCaretTop(const PVLayoutCursor&, PVInt32*, PVInt32*) override { return false; }
  bool GetCaretBottom(const PVLayoutCursor&, PVInt32*, PVInt32*) override { return false; }
  void Paint(const PVDocRect&) override {}
  void ForwardNode(PVNode*) override {}
};

class BenchDisplay : public PVSheetLayoutDisplay {
public:
  using PVSheetLayoutDisplay::PVSheetLayoutDisplay;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox&, PVDocument*) override {
    return std::make_unique<NullLineTable>();
  }
};

// The paragraph halfway through the book in document order.
PVNode* middleParagraph(const PVDocument& document) {
  std::vector<PVNode*> paragraphs;
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    if (!node->IsElement() || node->GetLength() < 2) continue;
    const PVWChar* name = static_cast<PVElement*>(node)->GetQualifiedElementName(document.GetDocType());
    if (name && std::u16string_view(name) == u"para") paragraphs.push_back(node);
  }
  return paragraphs.empty() ? nullptr : paragraphs[paragraphs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_layout", &arguments)) return 64;
  if (!benchStart("bench_layout")) return 2;
  const BenchBook book("bench_layout", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  const double megabytes = arguments.megabytes;
  const std::u16string sheet = benchDocBookSheet();

    double bestParse = 1e9, bestLayout = 1e9, bestTyping = 1e9, bestParseCpu = 1e9, bestLayoutCpu = 1e9;
  for (int run = 0; run < arguments.runs; ++run) {
    double parseSeconds = 0, parseCpu = 0;
    const std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds, &parseCpu);
    if (!document) {
      std::fprintf(stderr, "bench_layout: the generated book was not parsed\n");
      return 2;
    }
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
    engine.LoadSheets(document.get(), 0);
    BenchDisplay display(engine, document.get());
    PVDocumentLayoutRoot root(document.get(), display);
    const double cpuStart = benchCpuSeconds();
    BenchClock::time_point start = BenchClock::now();
    root.EnsureLaidOut();
    bestLayout = std::min(bestLayout, benchSecondsSince(start));
    bestLayoutCpu = std::min(bestLayoutCpu, benchCpuSeconds() - cpuStart);
    bestParse = std::min(bestParse, parseSeconds);
    bestParseCpu = std::min(bestParseCpu, parseCpu);

    PVNode* para = middleParagraph(*document);
    if (!para) return 2;
    const PVWChar typed = u'x';
    static_cast<PVContentNode*>(para)->InsertText(1, &typed, 1);
    start = BenchClock::now();
    root.PatchInsertedChar(para, 1, typed);
    bestTyping = std::min(bestTyping, benchSecondsSince(start));
  }
  // Both are this process's work alone: the ratio is taken on processor
  // time, which other processes on a loaded machine do not stretch.
  const bool layoutOk = bestLayoutCpu <= 2 * bestParseCpu;
  const bool typingOk = bestTyping < 0.001;
  std::printf("document: %.1f MB\n", megabytes);
  std::printf("parse:   %.3f s (processor %.3f s)\n", bestParse, bestParseCpu);
  std::printf("layout:  %.3f s (processor %.3f s; layout / parse %.2f, processor %.2f, at most 2: %s)\n", bestLayout,
              bestLayoutCpu, bestLayout / bestParse, bestLayoutCpu / bestParseCpu, layoutOk ? "met" : "MISSED");
  std::printf("typing:  %.3f ms for one character (under 1 ms: %s)\n", bestTyping * 1000, typingOk ? "met" : "MISSED");
  return layoutOk && typingOk ? 0 : 1;
}
