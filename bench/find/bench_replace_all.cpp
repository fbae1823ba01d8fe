// Replace all: every whole word "paragraph" of a generated DocBook book of
// about 10 MB replaced by "passage" through the find and replace command,
// against `sed 's/\bparagraph\b/passage/g'` on the same file in the same
// run (its output dropped with -n), the ratio printed; then the same at twice the size, so that the
// figures show a walk that is linear in the document. Reports only.
//
//   bench_replace_all [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "base/commands/pvcommand.h"
#include "commands/find/pvfindpaneaccess.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvreplacealloperation.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The pane's texts and options for the run: whole words, wrap, no reports.
class BenchPane : public PVFindPaneAccess {
public:
  bool IsShown() const override { return true; }
  std::u16string GetFindText() override { return u"paragraph"; }
  std::u16string GetReplaceText() override { return u"passage"; }
  std::u16string GetConstraintText() const override { return {}; }
  int GetFindCommand() const override { return 475; }
  bool IsCaseSensitiveChecked() const override { return true; }
  bool IsWholeWordsChecked() const override { return true; }
  bool IsPatternsChecked() const override { return false; }
  bool IsWrapChecked() const override { return true; }
  bool IsBackwardChecked() const override { return false; }
  bool IsSkipReadOnlyChecked() const override { return true; }
  bool GetReportNotFound() const override { return false; }
  void ShowNotFound() override {}
  void ShowCount(PVInt32 foundCount, PVInt32 replacedCount) override {
    found = foundCount;
    replaced = replacedCount;
  }
  void ShowFindError(const PVWChar*, PVInt32) override {}
  void ShowConstraintError(const PVWChar*, PVInt32) override {}
  void ShowReplaceError(const PVWChar*, PVInt32) override {}
  void ShowCannotReplace() override {}
  void ShowMessage(PVUInt16) override {}
  void SetReportFailure(bool) override {}
  bool AskContinue(PVUInt16) override { return false; }

  PVInt32 found = 0;
  PVInt32 replaced = 0;
};

struct Figures {
  double seconds = -1;
  double sedSeconds = -1;
  PVInt32 replaced = 0;
};

// The best of the runs, each on a freshly parsed copy of the book.
Figures measure(const BenchBook& book, int runs) {
  Figures figures;
  for (int run = 0; run < runs; ++run) {
    double parseSeconds = 0;
    std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds);
    if (!document) return figures;
    PVDocEditor editor;
    editor.SetDocument(document.release());
    BenchPane pane;
    PVCommand command(327, nullptr);
    const BenchClock::time_point start = BenchClock::now();
    {
      PVReplaceAllOperation replaceAll(327, &editor, &pane);
      replaceAll.ExecuteCommand(command);
      replaceAll.Do();
      replaceAll.ownedByHistory = false;
      replaceAll.Release();
    }
    const double seconds = benchSecondsSince(start);
    if (figures.seconds < 0 || seconds < figures.seconds) figures.seconds = seconds;
    figures.replaced = pane.replaced;
    const double sed = benchRunProgram({"sed", "-n", "-e", "s/\\bparagraph\\b/passage/g", book.GetPath()});
    if (sed > 0 && (figures.sedSeconds < 0 || sed < figures.sedSeconds)) figures.sedSeconds = sed;
  }
  return figures;
}

void report(double megabytes, const Figures& figures) {
  std::printf("%.0f MB: %d replaced in %.3f s (%.3f s a MB)", megabytes, figures.replaced, figures.seconds,
              figures.seconds / megabytes);
  if (figures.sedSeconds > 0)
    std::printf("; sed %.3f s; ratio %.1f\n", figures.sedSeconds, figures.seconds / figures.sedSeconds);
  else
    std::printf("; sed could not be run\n");
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_replace_all", &arguments)) return 64;
  if (!benchStart("bench_replace_all")) return 2;
  double perMegabyte[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    const double megabytes = arguments.megabytes * (k + 1);
    const BenchBook book("bench_replace_all", megabytes);
    if (!book.IsWritten()) return 2;
    const Figures figures = measure(book, arguments.runs);
    if (figures.seconds < 0) {
      std::fprintf(stderr, "bench_replace_all: the book could not be read\n");
      return 2;
    }
    report(megabytes, figures);
    perMegabyte[k] = figures.seconds / megabytes;
  }
  std::printf("time a MB at twice the size / at the size: %.2f (linear near 1)\n", perMegabyte[1] / perMegabyte[0]);
  return 0;
}
