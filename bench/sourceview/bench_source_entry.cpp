// Memory of entering the plain-text view: a parsed DocBook book goes into
// the source view's buffer as the markup the editor writes, first a 1.9 MB
// book written on one line, then a 50 MB one (by default). Each entry runs
// in a process of its own, whose peak above the parsed document is set
// beside the buffer's own text (UTF-16): the markup is held once, so the
// rise should stay within 1.5 times that text.
//
//   bench_source_entry [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "model/document/pvdocument.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct EntryRun {
  bool entered = false;
  std::size_t fileBytes = 0;
  std::size_t documentBytes = 0;  // the resident size once the book is parsed
  std::size_t peakRise = 0;       // the peak above it while the view is entered
  std::size_t textBytes = 0;      // the buffer's text, two bytes a character
};

std::size_t bufferTextBytes(const SrcEditBuffer& buffer) {
  std::size_t characters = 0;
  for (const SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next)
    characters += std::size_t(line->GetTextLength()) + 2;  // and the line end
  return characters * 2;
}

// The book parsed and shown as plain text, in a child of its own.
EntryRun enterInChild(const BenchBook& book) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(channel[0]);
    EntryRun run;
    PVHeadlessUserInterface ui(false);
    pvSetUserInterface(&ui);
    PVSourceViews views;
    pvSetSourceViewService(&views);
    double seconds = 0;
    std::unique_ptr<PVDocument> document = book.Parse(&seconds);
    PVDocEditor editor;
    if (document) {
      run.fileBytes = std::size_t(std::ifstream(book.GetPath(), std::ios::ate | std::ios::binary).tellg());
      editor.SetDocument(document.release());
      run.documentBytes = benchStatusBytes("VmRSS");
      run.entered = pvEnterSourceMode(editor);
      const std::size_t peak = benchStatusBytes("VmHWM");
      run.peakRise = peak > run.documentBytes ? peak - run.documentBytes : 0;
      if (PVSourceController* controller = views.ControllerOf(editor)) run.textBytes = bufferTextBytes(controller->Buffer());
    }
    const bool sent = write(channel[1], &run, sizeof run) == ssize_t(sizeof run);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  EntryRun run;
  const bool received = pid > 0 && read(channel[0], &run, sizeof run) == ssize_t(sizeof run);
  close(channel[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return received ? run : EntryRun{};
}

// A generated book of that size with its line ends made spaces.
std::string oneLineBook(double megabytes) {
  const BenchBook lines("bench_source_entry", megabytes);
  std::ifstream in(lines.GetPath(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text + "\n";
}

bool report(const char* what, const BenchBook& book, int runs) {
  EntryRun best;
  for (int run = 0; run < runs; ++run) {
    const EntryRun entered = enterInChild(book);
    if (!entered.entered) {
      std::fprintf(stderr, "bench_source_entry: the %s did not enter the plain-text view\n", what);
      return false;
    }
    if (!best.entered || entered.peakRise < best.peakRise) best = entered;
  }
  const double mb = 1024.0 * 1024.0;
  std::printf("%s: %.1f MB file, parsed %.1f MB resident; entering rose %.1f MB (%.2f times the file, target "
              "at most 4) for a text of %.1f MB (%.2f times it)\n",
              what, double(best.fileBytes) / mb, double(best.documentBytes) / mb, double(best.peakRise) / mb,
              double(best.peakRise) / double(std::max<std::size_t>(best.fileBytes, 1)), double(best.textBytes) / mb,
              double(best.peakRise) / double(std::max<std::size_t>(best.textBytes, 1)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  arguments.megabytes = 50;
  if (!benchReadArguments(argc, argv, "bench_source_entry", &arguments)) return 64;
  if (!benchStart("bench_source_entry")) return 2;
  const BenchBook oneLine("bench_source_entry", oneLineBook(1.9));
  const BenchBook book("bench_source_entry", arguments.megabytes);
  if (!oneLine.IsWritten() || !book.IsWritten()) return 2;
  const bool reported = report("one-line book", oneLine, arguments.runs) && report("book", book, arguments.runs);
  return reported ? 0 : 2;
}
