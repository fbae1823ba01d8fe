// Loading and colouring speed of the source view's text: a generated
// DocBook 4.5 XML book (50 MB by default) goes into the line buffer and has
// its colouring states propagated over every line, and wxStyledTextCtrl
// takes the same text (SetText) and colours it with its XML lexer over the
// whole text, in the same run. The buffer should take no longer than the
// control, with a peak of at most four times the file; the run prints both.
// It needs a display for the control (scripts/with-xvfb.sh).
//
//   bench_source_buffer [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "platform/text/pvutf.h"
#include "sourceview/colour/srceditmarkupbuffer.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct BufferRun {
  double loadSeconds = -1;      // the file read, decoded and split into lines
  double setTextSeconds = -1;   // the decoded text split into lines
  double colourSeconds = -1;    // the states propagated over every line
  std::size_t peakAboveStart = 0;
  std::size_t fileBytes = 0;
  int lines = 0;
};

// One run in a child of its own, so that its peak is its own.
BufferRun bufferInChild(const std::string& file) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    BufferRun run;
    const std::size_t start = benchStatusBytes("VmRSS");
    {
      SrcEditMarkupBuffer buffer;
      PVFileEncoding encoding;
      bool hasBOM = false;
      const std::u16string path = pvFromUtf8(file);
      BenchClock::time_point began = BenchClock::now();
      buffer.LoadFile(path.c_str(), &encoding, &hasBOM);
      run.loadSeconds = benchSecondsSince(began);
      began = BenchClock::now();
      buffer.Recolour();
      run.colourSeconds = benchSecondsSince(began);
      run.lines = buffer.GetLineCount();
      run.peakAboveStart = benchStatusBytes("VmHWM") - start;
    }
    {
      const std::string bytes = readBytes(file);
      run.fileBytes = bytes.size();
      const std::u16string text = pvFromUtf8(bytes);
      SrcEditMarkupBuffer buffer;
      const BenchClock::time_point began = BenchClock::now();
      buffer.SetText(text.data(), text.size());
      run.setTextSeconds = benchSecondsSince(began);
    }
    const bool sent = write(channel[1], &run, sizeof run) == ssize_t(sizeof run);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  BufferRun run;
  const bool received = pid > 0 && read(channel[0], &run, sizeof run) == ssize_t(sizeof run);
  close(channel[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return received ? run : BufferRun{};
}

struct ControlRun {
  double setTextSeconds = -1;
  double colourSeconds = -1;
};

ControlRun runControl(wxFrame& frame, const wxString& text) {
  auto* control = new wxStyledTextCtrl(&frame, wxID_ANY);
  control->SetUndoCollection(false);
  control->SetLexer(wxSTC_LEX_XML);
  ControlRun run;
  BenchClock::time_point began = BenchClock::now();
  control->SetText(text);
  run.setTextSeconds = benchSecondsSince(began);
  began = BenchClock::now();
  control->Colourise(0, -1);
  run.colourSeconds = benchSecondsSince(began);
  control->Destroy();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 50;
  if (!benchReadArguments(argc, argv, "bench_source_buffer", &arguments)) return 64;
  if (!benchStart("bench_source_buffer")) return 2;
  const BenchBook book("bench_source_buffer", arguments.megabytes);
  if (!book.IsWritten()) return 2;

  BufferRun best;
  for (int run = 0; run < arguments.runs; ++run) {
    const BufferRun measured = bufferInChild(book.GetPath());
    if (measured.loadSeconds < 0) {
      std::fprintf(stderr, "bench_source_buffer: the buffer run did not finish\n");
      return 2;
    }
    if (best.loadSeconds < 0 || measured.setTextSeconds + measured.colourSeconds <
                                    best.setTextSeconds + best.colourSeconds)
      best = measured;
  }

  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  char name[] = "bench_source_buffer";
  char* wxArgv[] = {name, nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "bench_source_buffer: no display for the text control\n");
    return 2;
  }
  ControlRun peer;
  {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    const wxString text = wxString::FromUTF8(readBytes(book.GetPath()));
    for (int run = 0; run < arguments.runs; ++run) {
      const ControlRun measured = runControl(*frame, text);
      if (peer.setTextSeconds < 0 ||
          measured.setTextSeconds + measured.colourSeconds < peer.setTextSeconds + peer.colourSeconds)
        peer = measured;
    }
    frame->Destroy();
  }
  wxEntryCleanup();

  const double megabytes = double(best.fileBytes) / (1024.0 * 1024.0);
  const double ours = best.setTextSeconds + best.colourSeconds;
  const double theirs = peer.setTextSeconds + peer.colourSeconds;
  std::printf("input:   %.1f MB, %d lines\n", megabytes, best.lines);
  std::printf("buffer:  load %.3f s (file read and decoded), set text %.3f s, colour states %.3f s\n",
              best.loadSeconds, best.setTextSeconds, best.colourSeconds);
  std::printf("wxStyledTextCtrl: SetText %.3f s, Colourise %.3f s\n", peer.setTextSeconds, peer.colourSeconds);
  std::printf("time ratio (buffer / control): %.2f (target at most 1)\n", ours / theirs);
  std::printf("peak of the load and colouring: %.1f MB, %.2f times the file (target at most 4)\n",
              double(best.peakAboveStart) / (1024.0 * 1024.0), double(best.peakAboveStart) / double(best.fileBytes));
  return 0;
}
