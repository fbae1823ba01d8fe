// Lines and paint: a generated DocBook 4.5 XML book of about 10 MB is parsed
// on the road of `qntool layout`, laid out into its box tree and broken into
// lines with the machine's fonts (the styles of data/Display/docbookx.css),
// then shown in a window. Laying out must take at most twice the parse; one
// typed character in a paragraph in the middle of the book must be re-flowed
// in under 1 ms (the caret placed there first), and so must one in a
// paragraph inside a note (a bordered box three levels down); a copy of
// each paragraph is inserted after it and the layout brought up to date
// (timed, no mark); the
// first paint of the window must take under 200 ms (the layout's ratio
// is taken on processor time, wall times printed beside it; the page
// faults and times of the first parse and layout are printed too). Each
// run forgets the word widths the runs before it had the window system
// measure: every layout measures its words, as the first one in a process
// does. The
// run prints the three and exits 1 when one misses its mark. It needs an X
// server (scripts/with-xvfb.sh bench_paint).
//
//   bench_paint [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "layout/root/pvdisplaylayout.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxlayoutcanvas.h"
#include "layout/wx/pvwxscreenwidths.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvspan.h"
#include "style/pvstyleengine.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace {

std::u16string_view nameOf(const PVDocument& document, const PVNode* node) {
  const PVWChar* name = static_cast<const PVElement*>(node)->GetQualifiedElementName(document.GetDocType());
  return name ? std::u16string_view(name) : std::u16string_view();
}

// The paragraph halfway through the book in document order; with `inNote`,
// the middle one of the paragraphs that stand in a note (book, chapter,
// section, the note's bordered box, the paragraph).
PVNode* middleParagraph(const PVDocument& document, bool inNote = false) {
  std::vector<PVNode*> paragraphs;
  for (PVNode* node = document.GetRoot(); node; node = node->NextInDocOrder()) {
    if (!node->IsElement() || node->GetLength() < 2 || nameOf(document, node) != u"para") continue;
    if (!inNote || (node->GetParent() && nameOf(document, node->GetParent()) == u"note")) paragraphs.push_back(node);
  }
  return paragraphs.empty() ? nullptr : paragraphs[paragraphs.size() / 2];
}

// The page faults this thread has taken: each first touch of a fresh page
// (4 KB, or 2 MB where huge pages are given) is one, and the system zeroes
// the page.
long threadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// The processor seconds this thread has spent in the system: in a first
// layout, mostly the zeroing of the pages it touches first.
double threadSystemSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
}

void pumpEvents() {
  wxEventLoop loop;
  wxEventLoopBase::SetActive(&loop);
  for (int round = 0; round < 1000 && loop.Pending(); ++round) loop.Dispatch();
  wxTheApp->ProcessPendingEvents();
  wxEventLoopBase::SetActive(nullptr);
}

// A copy of a paragraph goes in after it, reported as the editor reports
// it, and the layout is brought up to date: the seconds it took.
double insertCopyAfter(PVLayoutRoot& root, PVNode* para) {
  PVNode* parent = para->GetParent();
  const PVUInt32 at = para->GetAnchor() + 1;
  const BenchClock::time_point start = BenchClock::now();
  root.OnTextChanged(PVSpan(parent, at, at), PVSpan(parent, at, at + 1));
  parent->InsertChild(para->CloneDeep(), at);
  root.OnContentInserted(PVSpan(parent, at, at + 1), PVSpan(parent, at, at + 1));
  root.OnNodeChanged(PVSpan(parent, at, at + 1));
  root.EnsureLaidOut();
  return benchSecondsSince(start);
}

struct Figures {
  double parse = 1e9, layout = 1e9, typing = 1e9, insertion = 1e9, paint = 1e9;
  // The same two edits in a paragraph inside a note.
  double nestedTyping = 1e9, nestedInsertion = 1e9;
  // Processor seconds of the parse, the layout and the paint.
  double parseCpu = 1e9, layoutCpu = 1e9, paintCpu = 1e9;
  // Page faults and processor seconds of the first run's parse and layout,
  // in a fresh process.
  long parseFaults = -1, layoutFaults = -1;
  double firstParseCpu = 0, firstLayoutCpu = 0, firstLayoutSystem = 0;
};

bool runOnce(const BenchBook& book, const std::u16string& sheet, Figures& best) {
  double parseSeconds = 0, parseCpu = 0;
  const bool firstRun = best.parseFaults < 0;
  long faults = threadPageFaults();
  const std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds, &parseCpu);
  if (firstRun) {
    best.parseFaults = threadPageFaults() - faults;
    best.firstParseCpu = parseCpu;
  }
  if (!document) {
    std::fprintf(stderr, "bench_paint: the generated book was not parsed\n");
    return false;
  }
  best.parse = std::min(best.parse, parseSeconds);
  best.parseCpu = std::min(best.parseCpu, parseCpu);
  PVStyleEngine engine(PVCssContext{document->GetDocType()}, sheet);
  engine.LoadSheets(document.get(), 0);
  // The canvas draws the document with the engine's styles, so its window
  // is deleted at once, before them. Destroy() would leave it to the next
  // idle time, which the event pumps here never reach, and a lone top-level
  // window stays shown until then: the next run would paint it over freed
  // boxes.
  const std::unique_ptr<wxFrame> frame(
      new wxFrame(nullptr, wxID_ANY, "bench_paint", wxDefaultPosition, wxSize(820, 900)));
  auto* canvas = new PVWxLayoutCanvas(frame.get(), wxSize(800, 860), engine, document.get(), false);

  pvWxForgetScreenWidths();
  faults = threadPageFaults();
  const double systemStart = threadSystemSeconds();
  double cpuStart = benchCpuSeconds();
  BenchClock::time_point start = BenchClock::now();
  canvas->Root().EnsureLaidOut();
  best.layout = std::min(best.layout, benchSecondsSince(start));
  const double layoutCpu = benchCpuSeconds() - cpuStart;
  best.layoutCpu = std::min(best.layoutCpu, layoutCpu);
  if (firstRun) {
    best.layoutFaults = threadPageFaults() - faults;
    best.firstLayoutCpu = layoutCpu;
    best.firstLayoutSystem = threadSystemSeconds() - systemStart;
  }

  PVNode* para = middleParagraph(*document);
  if (!para) return false;
  // The caret stands in the paragraph, as it does before one types there.
  PVLayoutPoint caret;
  canvas->Root().FindPositionPoint(para, 1, false, &caret);
  const PVWChar typed = u'x';
  static_cast<PVContentNode*>(para)->InsertText(1, &typed, 1);
  start = BenchClock::now();
  canvas->Root().PatchInsertedChar(para, 1, typed);
  best.typing = std::min(best.typing, benchSecondsSince(start));

  best.insertion = std::min(best.insertion, insertCopyAfter(canvas->Root(), para));

  PVNode* noted = middleParagraph(*document, true);
  if (!noted) return false;
  canvas->Root().FindPositionPoint(noted, 1, false, &caret);
  static_cast<PVContentNode*>(noted)->InsertText(1, &typed, 1);
  start = BenchClock::now();
  canvas->Root().PatchInsertedChar(noted, 1, typed);
  best.nestedTyping = std::min(best.nestedTyping, benchSecondsSince(start));
  best.nestedInsertion = std::min(best.nestedInsertion, insertCopyAfter(canvas->Root(), noted));

  frame->Show();
  cpuStart = benchCpuSeconds();
  start = BenchClock::now();
  canvas->Refresh();
  canvas->Update();
  while (canvas->PaintCount() == 0 && benchSecondsSince(start) < 5) pumpEvents();
  best.paint = std::min(best.paint, benchSecondsSince(start));
  best.paintCpu = std::min(best.paintCpu, benchCpuSeconds() - cpuStart);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_paint", &arguments)) return 64;
  if (!benchStart("bench_paint")) return 2;
  int wxArgc = 1;
  char name[] = "bench_paint";
  char* wxArgv[] = {name, nullptr};
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "bench_paint: no display (run it under scripts/with-xvfb.sh)\n");
    return 2;
  }
  int status = 0;
  {
    const BenchBook book("bench_paint", arguments.megabytes);
    if (!book.IsWritten()) return 2;
    Figures best;
    for (int run = 0; run < arguments.runs; ++run)
      if (!runOnce(book, benchDocBookSheet(), best)) return 2;
    // Parse and layout are this process's work alone: their ratio is taken
    // on processor time, which other processes on a loaded machine do not
    // stretch. The paint waits for the X server as well: wall time.
    const bool layoutOk = best.layoutCpu <= 2 * best.parseCpu;
    const bool typingOk = best.typing < 0.001 && best.nestedTyping < 0.001;
    const bool paintOk = best.paint < 0.2;
    std::printf("document: %.1f MB\n", arguments.megabytes);
    std::printf("parse:   %.3f s (processor %.3f s)\n", best.parse, best.parseCpu);
    std::printf("layout:  %.3f s with lines (processor %.3f s; layout / parse %.2f, processor %.2f, at most 2: %s)\n",
                best.layout, best.layoutCpu, best.layout / best.parse, best.layoutCpu / best.parseCpu,
                layoutOk ? "met" : "MISSED");
    std::printf("first:   parse %.3f s, layout %.3f s of processor in the first run (layout / parse %.2f; "
                "%.3f s of the layout in the system); faults: %ld in the parse, %ld in the layout\n",
                best.firstParseCpu, best.firstLayoutCpu, best.firstLayoutCpu / best.firstParseCpu,
                best.firstLayoutSystem, best.parseFaults, best.layoutFaults);
    std::printf("typing:  %.3f ms for one character re-flowed (under 1 ms: %s)\n", best.typing * 1000,
                typingOk ? "met" : "MISSED");
    std::printf("insert:  %.3f ms for a paragraph inserted and laid out\n", best.insertion * 1000);
    std::printf("nested:  %.3f ms for one character re-flowed in a paragraph inside a note (under 1 ms: %s)\n",
                best.nestedTyping * 1000, best.nestedTyping < 0.001 ? "met" : "MISSED");
    std::printf("nested insert: %.3f ms for a paragraph inserted inside a note and laid out\n",
                best.nestedInsertion * 1000);
    std::printf("paint:   %.1f ms for the first paint (processor %.1f ms; under 200 ms: %s)\n", best.paint * 1000,
                best.paintCpu * 1000, paintOk ? "met" : "MISSED");
    status = layoutOk && typingOk && paintOk ? 0 : 1;
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
