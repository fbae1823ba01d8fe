// Typing speed of the source editor: 1000 characters typed one at a time
// into the middle of a generated 10 MB DocBook book in markup-aware wrap
// mode (2), each keystroke measured until the window has painted, beside
// wxStyledTextCtrl inserting and painting the same characters in the same
// run. The editor should take no longer than the control (ratio at most 1)
// and each keystroke under 16 ms. It needs a display (scripts/with-xvfb.sh).
//
//   bench_source_typing [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "platform/text/pvutf.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/wx/srceditwnd.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kKeystrokes = 1000;
const char kTyped[] = "Typing into the middle of a book. ";

struct TypingRun {
  double totalSeconds = 0;
  double slowestSeconds = 0;
};

std::string readBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Repaints and runs the event loop until the window has painted (the
// toolkit paints on its frame clock, not inside Update).
void paintNow(wxWindow& window, const int& paints) {
  const int before = paints;
  window.Refresh(false);
  window.Update();
  const BenchClock::time_point began = BenchClock::now();
  while (paints == before && benchSecondsSince(began) < 0.5) {
    wxTheApp->Yield(true);
    if (paints == before) wxMilliSleep(0);
  }
}

// Counts the window's paint events and lets the window paint.
int* countPaints(wxWindow& window) {
  auto* paints = new int(0);
  window.Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  return paints;
}

template <typename Type>
TypingRun typeKeys(wxWindow& window, Type type) {
  const std::unique_ptr<int> paints(countPaints(window));
  paintNow(window, *paints);
  TypingRun run;
  for (int i = 0; i < kKeystrokes; ++i) {
    const BenchClock::time_point began = BenchClock::now();
    type(char16_t(kTyped[i % (sizeof kTyped - 1)]));
    paintNow(window, *paints);
    const double seconds = benchSecondsSince(began);
    run.totalSeconds += seconds;
    run.slowestSeconds = std::max(run.slowestSeconds, seconds);
  }
  return run;
}

TypingRun runEditor(wxFrame& frame, const std::u16string& text) {
  SrcEditMarkupBuffer buffer;
  buffer.SetWrapMode(2);
  buffer.RebuildColourTable();
  buffer.SetText(text.data(), text.size());
  buffer.Recolour();
  auto* window = new SrcEditWnd(&frame, buffer);
  window->SetSize(frame.GetClientSize());
  window->SetEditorFont("DejaVu Sans Mono", 10);
  const PVInt32 middle = buffer.GetLineCount() / 2;
  window->Core().SetSelection({middle, 4, middle, 4});
  window->SyncView();
  const TypingRun run = typeKeys(*window, [&](char16_t c) { window->Core().InsertChar(c); });
  window->Destroy();
  return run;
}

TypingRun runControl(wxFrame& frame, const wxString& text) {
  auto* control = new wxStyledTextCtrl(&frame, wxID_ANY, wxDefaultPosition, frame.GetClientSize());
  control->SetUndoCollection(false);
  control->SetLexer(wxSTC_LEX_XML);
  control->SetWrapMode(wxSTC_WRAP_WORD);
  control->SetMarginType(0, wxSTC_MARGIN_NUMBER);
  control->SetText(text);
  const int middle = control->GetLineCount() / 2;
  control->GotoPos(control->PositionFromLine(middle) + 4);
  const TypingRun run = typeKeys(*control, [&](char16_t c) { control->AddText(wxString(wxUniChar(c))); });
  control->Destroy();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 10;
  if (!benchReadArguments(argc, argv, "bench_source_typing", &arguments)) return 64;
  if (!benchStart("bench_source_typing")) return 2;
  const BenchBook book("bench_source_typing", arguments.megabytes);
  if (!book.IsWritten()) return 2;

  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  char name[] = "bench_source_typing";
  char* wxArgv[] = {name, nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "bench_source_typing: no display for the windows\n");
    return 2;
  }
  pvBuildSourceColourTable({});
  const std::string bytes = readBytes(book.GetPath());
  const std::u16string text = pvFromUtf8(bytes);
  TypingRun ours{-1, 0}, theirs{-1, 0};
  {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 700));
    frame->Show();
    const wxString wxText = wxString::FromUTF8(bytes);
    for (int run = 0; run < arguments.runs; ++run) {
      const TypingRun editor = runEditor(*frame, text);
      if (ours.totalSeconds < 0 || editor.totalSeconds < ours.totalSeconds) ours = editor;
      const TypingRun control = runControl(*frame, wxText);
      if (theirs.totalSeconds < 0 || control.totalSeconds < theirs.totalSeconds) theirs = control;
    }
    frame->Destroy();
  }
  wxEntryCleanup();

  std::printf("input:   %.1f MB, %d keystrokes into the middle line, wrap mode 2\n",
              double(bytes.size()) / (1024.0 * 1024.0), kKeystrokes);
  std::printf("editor:  %.3f s, %.2f ms a keystroke, slowest %.2f ms (target under 16 ms)\n", ours.totalSeconds,
              1000.0 * ours.totalSeconds / kKeystrokes, 1000.0 * ours.slowestSeconds);
  std::printf("wxStyledTextCtrl: %.3f s, %.2f ms a keystroke, slowest %.2f ms\n", theirs.totalSeconds,
              1000.0 * theirs.totalSeconds / kKeystrokes, 1000.0 * theirs.slowestSeconds);
  std::printf("time ratio (editor / control): %.2f (target at most 1)\n", ours.totalSeconds / theirs.totalSeconds);
  return 0;
}
