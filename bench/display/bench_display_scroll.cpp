// Scrolling speed of a display window: a generated DocBook 4.5 XML book of
// about 10 MB is shown with data/Display/docbookx.css in a 800 by 600
// window; each step scrolls one page down and paints the window's content.
// A step must take under 16 ms on average; the run prints the average and
// the slowest step and exits 1 when the average misses the mark. It prints
// the window's first layout beside the book's parse too: the layout the
// program makes when it opens a document. Needs a display (run it under
// scripts/with-xvfb.sh).
//
//   bench_display_scroll [--mb N] [--runs N]
#include "bench/common/benchtoolkit.h"
#include "bench/common/benchbook.h"

#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/document/pvdocument.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kLimitMs = 16;
constexpr int kSteps = 200;

int run(const BenchArguments& arguments) {
  BenchBook book("bench_display_scroll", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  double parseSeconds = 0, parseCpuSeconds = 0;
  std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds, &parseCpuSeconds);
  if (!document) return 2;
  PVDocEditor editor;
  editor.SetDocument(document.release());

  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
  auto* window = new PVWxDisplayWindow(frame);
  frame->Show();
  PVDocDisplay display(window->GetSurface(), benchDocBookSheet());
  window->SetDisplay(&display);
  const BenchClock::time_point layoutStart = BenchClock::now();
  const double layoutCpuStart = benchCpuSeconds();
  display.SetEditor(&editor);
  const double layoutCpuSeconds = benchCpuSeconds() - layoutCpuStart;
  std::printf("layout of %.1f MB: %.2f s (parse %.2f s), processor %.2f s (parse %.2f s, layout / parse %.2f), "
              "%d pixels high\n",
              arguments.megabytes, benchSecondsSince(layoutStart), parseSeconds, layoutCpuSeconds, parseCpuSeconds,
              layoutCpuSeconds / parseCpuSeconds, display.GetContentHeight());

  const wxSize size = window->GetClientSize();
  wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
  double best = 1e9;
  for (int r = 0; r < arguments.runs; ++r) {
    display.OnScroll(kScrollTop, 0, true);
    double total = 0, slowest = 0;
    for (int i = 0; i < kSteps; ++i) {
      const BenchClock::time_point start = BenchClock::now();
      display.OnScroll(kScrollPageDown, 0, true);
      {
        wxMemoryDC dc(bitmap);
        window->PaintTo(dc, wxRect(size));
      }
      const double ms = benchSecondsSince(start) * 1000;
      total += ms;
      slowest = std::max(slowest, ms);
    }
    const double average = total / kSteps;
    std::printf("run %d: %d page steps, average %.2f ms, slowest %.2f ms\n", r + 1, kSteps, average, slowest);
    best = std::min(best, average);
  }
  window->SetDisplay(nullptr);
  frame->Destroy();
  std::printf("scroll one page and paint it: %.2f ms (limit %.0f ms): %s\n", best, kLimitMs,
              best < kLimitMs ? "ok" : "TOO SLOW");
  return best < kLimitMs ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_display_scroll", &arguments)) return 64;
  if (!benchStart("bench_display_scroll")) return 2;
  // The toolkit sees none of the benchmark's own arguments.
  if (!benchStartToolkit(argv[0], "bench_display_scroll")) return 2;
  const int result = run(arguments);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
