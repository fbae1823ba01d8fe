// The editor as the author meets it: quenta4 started on generated DocBook
// books, driven through its window with real input events, timed from each
// event to the end of the paint that shows it (the program writes the
// timestamps only when QN_BENCH_TRACE asks). Each book's figures stand beside
// their targets and beside `xmllint --valid --noout` on the same file. It
// needs a display: run it under scripts/with-xvfb.sh.
//
//   bench_editor [--sizes 1,5,10,20] [--keys N] [--runs N] [--file F] [--program P] [--instructions]
#include "bench/common/benchbook.h"
#include "bench/editor/editorprocess.h"
#include "bench/editor/fakeinput.h"
#include "bench/editor/instructioncount.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Targets, in seconds and milliseconds.
constexpr double kFirstPaintSeconds = 1.0;  // and at most twice xmllint
constexpr double kKeyMedianMs = 16, kKeyP99Ms = 50;
constexpr double kEditMs = 50;               // Enter, Backspace join, undo, redo, a paste and its undo
constexpr double kPageMs = 16, kJumpMs = 100;
constexpr double kMemoryTimesFile = 10;
constexpr double kTimeout = 120;
constexpr int kKeysWhileLaidOut = 20;
constexpr int kMovesEachWay = 5;
constexpr double kSettleSeconds = 0.5;

struct Options {
  std::vector<double> sizes{1, 5, 10, 20};
  int keys = 200;
  // Opens to idle of each book, the sizes in turn round after round.
  int runs = 3;
  std::string file;
  std::string program = QN_EDITOR_PROGRAM;
  bool instructions = false;
};

constexpr const char* kUsage =
    "usage: bench_editor [--sizes 1,5,10,20] [--keys N] [--runs N] [--file F] [--program P] [--instructions]\n";

bool readOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--sizes") && i + 1 < argc) {
      options->sizes.clear();
      std::istringstream list(argv[++i]);
      for (std::string size; std::getline(list, size, ',');) options->sizes.push_back(std::atof(size.c_str()));
    } else if (!std::strcmp(argv[i], "--keys") && i + 1 < argc) {
      options->keys = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
      options->runs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--instructions")) {
      options->instructions = true;
    } else if (!std::strcmp(argv[i], "--file") && i + 1 < argc) {
      options->file = argv[++i];
    } else if (!std::strcmp(argv[i], "--program") && i + 1 < argc) {
      options->program = argv[++i];
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return false;
    }
  }
  return true;
}

void pause(double seconds) { usleep(useconds_t(seconds * 1e6)); }

struct PeerRun {
  double seconds = -1;
  double peakBytes = 0;
};

PeerRun runXmllint(const std::string& file) {
  PeerRun run;
  const std::int64_t start = monotonicNs();
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("xmllint", "xmllint", "--valid", "--noout", "--nonet", "--huge", file.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  run.seconds = double(monotonicNs() - start) / 1e9;
  run.peakBytes = double(usage.ru_maxrss) * 1024;
  return run;
}

// From sending an event to the end of the first paint after the program took it, in milliseconds; negative
// when no paint came.
// Which paint ends an event's time: the first paint of a window after the
// program took it (what an edit shows), or the last paint of either window
// or of the caret before the program is quiet (where a caret move shows).
enum class PaintTimed { kFirstWindow, kLastOfAll };

double timeEvent(EditorProcess& editor, const std::function<void()>& send, PaintTimed timed = PaintTimed::kFirstWindow) {
  editor.SkipPending();
  const std::int64_t sent = monotonicNs();
  send();
  TraceLine input, paint;
  if (!editor.WaitFor([&](const TraceLine& line) { return line.what == "input" && line.ns >= sent; }, 10, &input))
    return -1;
  const auto painted = [&](const TraceLine& line) {
    return line.ns >= input.ns && (line.what == "paint" || (timed == PaintTimed::kLastOfAll && line.what == "caret"));
  };
  if (!editor.WaitFor(painted, 10, &paint)) return -1;
  // What follows the paint (the other view, the bars) settles before the next event.
  TraceLine later;
  while (editor.WaitFor([](const TraceLine&) { return true; }, 0.03, &later))
    if (timed == PaintTimed::kLastOfAll && painted(later)) paint = later;
  return double(paint.ns - sent) / 1e6;
}

struct Spread {
  double median = -1, p99 = -1;
  int missing = 0;
};

Spread spreadOf(std::vector<double> times) {
  Spread spread;
  const auto missing = std::remove_if(times.begin(), times.end(), [](double t) { return t < 0; });
  spread.missing = int(times.end() - missing);
  times.erase(missing, times.end());
  if (times.empty()) return spread;
  std::sort(times.begin(), times.end());
  spread.median = times[times.size() / 2];
  spread.p99 = times[std::min(times.size() - 1, std::size_t(double(times.size()) * 0.99))];
  return spread;
}

std::string milliseconds(double ms) {
  if (ms < 0) return "no paint";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

const char* verdict(bool met) { return met ? "met" : "NOT met"; }

// A run of keys beside the keys' targets.
void printKeys(const std::string& what, const Spread& spread) {
  const std::string missing = spread.missing ? " (" + std::to_string(spread.missing) + " never painted)" : "";
  std::printf("  %s: median %.1f ms, 99th percentile %.1f ms%s   target %.0f / %.0f ms: %s\n", what.c_str(),
              spread.median, spread.p99, missing.c_str(), kKeyMedianMs, kKeyP99Ms,
              verdict(spread.median <= kKeyMedianMs && spread.p99 <= kKeyP99Ms && !spread.missing));
}

struct BookFigures {
  double megabytes = 0;
  double firstPaint = -1, toQuiet = -1, cpuToQuiet = -1, peakTimesFile = 0, idleCpu = -1, idleCpuUnblinking = -1;
  double keyMedian = -1;
  // The processor time to idle of every open of the book, the first's among them.
  std::vector<double> cpuToQuietRuns;
};

class BookRun {
public:
  BookRun(const std::string& file, double fileBytes, const std::string& folder, const Options& options)
      : file_(file), fileBytes_(fileBytes), folder_(folder), options_(options) {}

  bool Run(BookFigures* figures) {
    figures->megabytes = fileBytes_ / 1048576.0;
    const PeerRun peer = runXmllint(file_);
    std::printf("%.1f MB book: xmllint --valid --noout %.3f s, peak %.1f times the file\n", figures->megabytes,
                peer.seconds, peer.peakBytes / fileBytes_);
    EditorProcess editor(options_.program, file_, folder_);
    if (!MeasureOpen(editor, peer, figures)) return false;
    if (!FindMainView(editor)) return false;
    MeasureTyping(editor, "start", {"Home"}, figures);
    MeasureScrolling(editor);
    // The edits where the typing at the middle left the caret (in the 10 MB
    // book with 20 keys, a cell of a CALS table).
    MeasureTyping(editor, "middle", {}, nullptr);
    MeasureEdits(editor);
    MeasureTyping(editor, "end", {"End"}, nullptr);
    MeasurePaste(editor);
    MeasureCaretMoves(editor);
    return true;
  }

  // A second start of the editor on the book: keys typed as soon as the
  // first screen is painted, while the rest of the layout follows.
  void MeasureTypingWhileLaidOut() {
    EditorProcess editor(options_.program, file_, folder_);
    std::set<long> painted;
    TraceLine paint;
    while (painted.size() < 2 &&
           editor.WaitFor([](const TraceLine& line) { return line.what == "paint"; }, kTimeout, &paint))
      painted.insert(paint.source);
    if (painted.empty() || !input_.FindWindow(editor.GetPid(), &window_)) return;
    const std::int64_t firstPaint = paint.ns;
    input_.Click(MainViewX(), MainViewY());
    std::vector<double> times;
    for (int i = 0; i < kKeysWhileLaidOut; ++i) times.push_back(Key(editor, std::string(1, char('a' + i))));
    const double typedFor = double(monotonicNs() - firstPaint) / 1e9;
    const Spread spread = spreadOf(times);
    std::printf("  %d characters typed from the first paint on, while the rest is laid out: median %.1f ms, slowest "
                "%.1f ms%s (%.2f s after the first paint)   target %.0f / %.0f ms: %s\n",
                kKeysWhileLaidOut, spread.median, *std::max_element(times.begin(), times.end()),
                spread.missing ? (" (" + std::to_string(spread.missing) + " never painted)").c_str() : "", typedFor,
                kKeyMedianMs, kKeyP99Ms,
                verdict(spread.median <= kKeyMedianMs && spread.p99 <= kKeyP99Ms && !spread.missing));
  }

private:
  bool MeasureOpen(EditorProcess& editor, const PeerRun& peer, BookFigures* figures) {
    // The first screen is up when both the structure view and the main view have painted.
    std::set<long> painted;
    TraceLine paint;
    while (painted.size() < 2) {
      if (!editor.WaitFor([](const TraceLine& line) { return line.what == "paint"; }, kTimeout, &paint)) break;
      painted.insert(paint.source);
    }
    if (painted.empty()) {
      std::fprintf(stderr, "bench_editor: quenta4 never painted the document\n");
      return false;
    }
    figures->firstPaint = double(paint.ns - editor.GetStartNs()) / 1e9;
    // The first screen does not wait for the rest of the book: one limit for every size.
    const bool met = figures->firstPaint <= kFirstPaintSeconds && figures->firstPaint <= 2 * peer.seconds;
    std::printf("  open to the first paint (%s): %.3f s, %.2f times xmllint   target at most %.0f s and twice "
                "xmllint: %s\n",
                painted.size() >= 2 ? "structure view shown" : "main view only", figures->firstPaint,
                figures->firstPaint / peer.seconds, kFirstPaintSeconds, verdict(met));
    figures->toQuiet = editor.WaitUntilQuiet(1.0, kTimeout);
    figures->cpuToQuiet = editor.CpuSeconds();
    if (figures->toQuiet >= 0) figures->cpuToQuietRuns.push_back(figures->cpuToQuiet);
    figures->peakTimesFile = double(editor.PeakResidentBytes()) / fileBytes_;
    std::printf("  open to idle: %.2f s, processor %.2f s; peak memory %.1f times the file   target at most %.0f: "
                "%s\n",
                figures->toQuiet, figures->cpuToQuiet, figures->peakTimesFile, kMemoryTimesFile,
                verdict(figures->peakTimesFile <= kMemoryTimesFile));
    const double before = editor.CpuSeconds();
    pause(3);
    figures->idleCpu = editor.CpuSeconds() - before;
    std::printf("  idle for 3 s without input: %.2f s of processor   target none: %s\n", figures->idleCpu,
                verdict(figures->idleCpu < 0.005));
    // The caret stops blinking ten seconds after the last input (here, the
    // window's activation), as the toolkit's own text fields do.
    pause(8);
    const double quiet = editor.CpuSeconds();
    pause(3);
    figures->idleCpuUnblinking = editor.CpuSeconds() - quiet;
    std::printf("  idle for 3 s more, the caret no longer blinking: %.2f s of processor   target none: %s\n",
                figures->idleCpuUnblinking, verdict(figures->idleCpuUnblinking < 0.005));
    return true;
  }

  // Clicks into the middle of the main view, which gets the focus and the caret.
  bool FindMainView(EditorProcess& editor) {
    if (!input_.FindWindow(editor.GetPid(), &window_)) {
      std::fprintf(stderr, "bench_editor: the main window of quenta4 was not found\n");
      return false;
    }
    ClickMainView();
    return true;
  }

  int MainViewX() const { return window_.x + window_.width * 2 / 3; }
  int MainViewY() const { return window_.y + window_.height / 2; }
  void ClickMainView() {
    input_.Click(MainViewX(), MainViewY());
    pause(0.5);
  }

  double Key(EditorProcess& editor, const std::string& keysym, bool control = false) {
    return timeEvent(editor, [&] { input_.Key(keysym, control); });
  }

  void MeasureTyping(EditorProcess& editor, const char* where, std::vector<std::string> controlKeys,
                     BookFigures* figures) {
    for (const std::string& key : controlKeys) Key(editor, key, true);
    if (controlKeys.empty()) ClickMainView();
    std::vector<double> times;
    for (int i = 0; i < options_.keys; ++i) times.push_back(Key(editor, std::string(1, char('a' + i % 26))));
    const Spread spread = spreadOf(times);
    if (figures) figures->keyMedian = spread.median;
    printKeys(std::to_string(options_.keys) + " characters typed at the " + where, spread);
  }

  void MeasureEdits(EditorProcess& editor) {
    const struct {
      const char* name;
      const char* key;
      bool control;
    } edits[] = {{"Enter (split)", "Return", false}, {"undo of the split", "z", true},
                 {"redo of the split", "y", true},   {"Backspace (join)", "BackSpace", false},
                 {"undo of the join", "z", true},     {"redo of the join", "y", true}};
    for (const auto& edit : edits) TimeEdit(editor, edit.name, edit.key, edit.control);
  }

  // A key whose paint is not timed (a caret move paints no more than the
  // caret): sent, and what it paints let settle.
  void Press(const std::string& keysym, bool control = false) {
    input_.Key(keysym, control);
    pause(0.15);
  }

  // The caret at the start of the book's n-th text block from the top (the
  // book's title is the first), outside any table: the blocks before it
  // are of one line each, and a step right from a block's end enters the
  // next one.
  void CaretToBlock(int n) {
    Press("Home", true);
    for (int i = 1; i < n; ++i) {
      Press("End");
      Press("Right");
    }
  }

  // The first section's first paragraph, with its inline markup and
  // entities, copied whole (the editor's select-element command from the
  // context menu, then Ctrl+C) and pasted into the chapter's introduction,
  // a paragraph of one line above it, at its start and at its end; each
  // paste is undone before the next.
  void MeasurePaste(EditorProcess& editor) {
    constexpr int kIntroduction = 3, kCopied = 5;
    CaretToBlock(kCopied);
    Press("Menu");
    Press("s");  // Select Element
    Press("c", true);
    const struct {
      const char* where;
      const char* key;
    } places[] = {{"at the start", "Home"}, {"at the end", "End"}};
    for (const auto& place : places) {
      CaretToBlock(kIntroduction);
      Press(place.key);
      TimeEdit(editor, std::string("pasting a paragraph ") + place.where +
                           " of a paragraph near the book's start (outside tables)", "v", true);
      TimeEdit(editor, std::string("undo of the paste ") + place.where, "z", true);
    }
  }

  // The arrow keys where the paste's undo left the caret, near the book's
  // start: each move from its event to the last paint it makes.
  void MeasureCaretMoves(EditorProcess& editor) {
    std::vector<double> times;
    for (const char* key : {"Right", "Down", "Left", "Up"})
      for (int i = 0; i < kMovesEachWay; ++i)
        times.push_back(timeEvent(editor, [&] { input_.Key(key, false); }, PaintTimed::kLastOfAll));
    printKeys(std::to_string(times.size()) + " caret moves with the arrow keys", spreadOf(times));
  }

  // An edit's time from its event to its paint, and its processor time with
  // what it leaves to do after the paint (a check of the whole document),
  // which is done before the next edit.
  void TimeEdit(EditorProcess& editor, const std::string& name, const char* key, bool control) {
    const double cpuBefore = editor.CpuSeconds();
    const double ms = Key(editor, key, control);
    pause(kSettleSeconds);
    const double cpuMs = (editor.CpuSeconds() - cpuBefore) * 1000;
    std::printf("  %s: %s (processor %.0f ms)   target %.0f ms: %s\n", name.c_str(), milliseconds(ms).c_str(), cpuMs,
                kEditMs, verdict(ms >= 0 && ms <= kEditMs));
  }

  void MeasureScrolling(EditorProcess& editor) {
    std::vector<double> pages;
    // A notch of the wheel scrolls the main view a page.
    for (int i = 0; i < 20; ++i)
      pages.push_back(timeEvent(editor, [&] { input_.Wheel(MainViewX(), MainViewY(), true); }));
    const Spread spread = spreadOf(pages);
    std::printf("  a page down (the wheel): median %.1f ms, slowest of 20 %.1f ms   target %.0f ms: %s\n", spread.median,
                *std::max_element(pages.begin(), pages.end()), kPageMs,
                verdict(spread.median >= 0 && spread.median <= kPageMs && !spread.missing));
    // The main view's vertical bar runs down the window's right edge: a click
    // in the middle of its trough moves the thumb there.
    const double jump = timeEvent(editor, [&] {
      input_.Click(window_.x + window_.width - 12, window_.y + window_.height / 2 + 40);
    });
    std::printf("  the scroll bar to the middle: %s   target %.0f ms: %s\n", milliseconds(jump).c_str(), kJumpMs,
                verdict(jump >= 0 && jump <= kJumpMs));
  }

  std::string file_;
  double fileBytes_;
  std::string folder_;
  const Options& options_;
  FakeInput input_;
  FakeInput::Box window_;
};

double fileSize(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? double(info.st_size) : 0;
}

// How far a figure a megabyte spreads across the sizes: the largest over the
// smallest, less one.
double spreadAcross(const std::vector<double>& perMb) {
  const auto [low, high] = std::minmax_element(perMb.begin(), perMb.end());
  return *high / *low - 1;
}

// What grows with the book: its name, and how its values print.
struct Measure {
  const char* name;
  double scale;
  int precision;
  const char* unit;
};
constexpr Measure kProcessorTime{"processor time to idle", 1, 2, " s"};
constexpr Measure kInstructions{"instructions to idle", 1e-6, 0, " million"};

struct SizeFigure {
  double megabytes = 0, value = 0;
};

std::string valueText(const Measure& measure, double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f%s", measure.precision, value * measure.scale, measure.unit);
  return text;
}

// Whole, each size's figure over its size carries the start-up's fixed
// share; added, each step's figure over the megabytes it added is the
// growth itself, which the target asks to be linear.
void printGrowth(const Measure& measure, std::vector<SizeFigure> sizes) {
  std::erase_if(sizes, [](const SizeFigure& size) { return size.value <= 0; });
  if (sizes.size() < 2) return;
  std::sort(sizes.begin(), sizes.end(),
            [](const SizeFigure& a, const SizeFigure& b) { return a.megabytes < b.megabytes; });
  std::vector<double> whole, added;
  std::string steps;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    whole.push_back(sizes[i].value / sizes[i].megabytes);
    if (i == 0) continue;
    const double megabytes = sizes[i].megabytes - sizes[i - 1].megabytes;
    if (megabytes <= 0.5) continue;
    added.push_back((sizes[i].value - sizes[i - 1].value) / megabytes);
    char step[96];
    std::snprintf(step, sizeof step, "%s%.0f->%.0f MB %s", steps.empty() ? "" : ", ", sizes[i - 1].megabytes,
                  sizes[i].megabytes, valueText(measure, added.back()).c_str());
    steps += step;
  }
  std::printf("%s a MB spreads by %.0f %% across the sizes, the start-up counted in each\n", measure.name,
              spreadAcross(whole) * 100);
  if (added.empty()) return;
  std::printf("%s of each added MB: %s\n", measure.name, steps.c_str());
  if (added.size() < 2 || *std::min_element(added.begin(), added.end()) <= 0) return;
  std::printf("%s of each added MB spreads by %.0f %% across the steps   target 20 %%: %s\n", measure.name,
              spreadAcross(added) * 100, verdict(spreadAcross(added) <= 0.2));
}

// A later open of a book, in a process of its own: its processor time to the
// first quiet second, negative when it never got there.
double openToIdle(const Options& options, const std::string& file, const std::string& folder) {
  std::filesystem::create_directories(folder);
  EditorProcess editor(options.program, file, folder);
  return editor.WaitUntilQuiet(1.0, kTimeout) < 0 ? -1 : editor.CpuSeconds();
}

// The machine's load only adds to an open's processor time: each size's
// least is the figure nearest the program's own, which the growth takes.
void printProcessorGrowth(const std::vector<BookFigures>& books) {
  std::vector<SizeFigure> sizes;
  for (const BookFigures& book : books) {
    if (book.cpuToQuietRuns.empty()) continue;
    const auto [least, most] = std::minmax_element(book.cpuToQuietRuns.begin(), book.cpuToQuietRuns.end());
    std::printf("%.1f MB book: processor time to idle %.2f to %.2f s in %zu opens\n", book.megabytes, *least, *most,
                book.cpuToQuietRuns.size());
    sizes.push_back({book.megabytes, *least});
  }
  printGrowth(kProcessorTime, sizes);
}

// Only the instructions to idle of each book, counted under callgrind; false
// when one was not counted.
bool countInstructions(const Options& options, const std::vector<std::string>& files, const std::string& folder) {
  std::vector<SizeFigure> sizes;
  bool counted = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string countFolder = folder + "/count" + std::to_string(i);
    std::filesystem::create_directories(countFolder);
    const double megabytes = fileSize(files[i]) / 1048576.0;
    const double instructions = countInstructionsToIdle(options.program, files[i], countFolder);
    counted = counted && instructions >= 0;
    if (instructions < 0)
      std::printf("%.1f MB book: instructions to idle not counted (is valgrind installed?)\n", megabytes);
    else
      std::printf("%.1f MB book: %s instructions to idle (callgrind, every thread)\n", megabytes,
                  valueText(kInstructions, instructions).c_str());
    sizes.push_back({megabytes, instructions});
  }
  printGrowth(kInstructions, sizes);
  return counted;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options options;
  if (!readOptions(argc, argv, &options)) return 64;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display || !FakeInput().IsOpen()) {
    std::fprintf(stderr, "bench_editor: no display: run it under scripts/with-xvfb.sh\n");
    return 2;
  }
  std::string folder = std::filesystem::temp_directory_path().string() + "/qn-bench-editor-XXXXXX";
  if (!mkdtemp(folder.data())) return 2;
  std::vector<std::unique_ptr<BenchBook>> generated;
  std::vector<std::string> files;
  if (!options.file.empty()) {
    files.push_back(options.file);
  } else {
    for (double megabytes : options.sizes) {
      generated.push_back(std::make_unique<BenchBook>("bench_editor", megabytes));
      if (!generated.back()->IsWritten()) return 2;
      files.push_back(generated.back()->GetPath());
    }
  }
  if (options.instructions) {
    const bool counted = countInstructions(options, files, folder);
    std::filesystem::remove_all(folder);
    return counted ? 0 : 2;
  }
  std::vector<BookFigures> books;
  bool ran = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string runFolder = folder + "/" + std::to_string(i);
    std::filesystem::create_directories(runFolder);
    BookFigures figures;
    BookRun run(files[i], fileSize(files[i]), runFolder, options);
    if (run.Run(&figures))
      run.MeasureTypingWhileLaidOut();
    else
      ran = false;
    books.push_back(figures);
  }
  // The sizes in turn, so that a busy minute of the machine weighs on each.
  for (int round = 1; round < options.runs; ++round)
    for (std::size_t i = 0; i < files.size(); ++i) {
      const double cpu = openToIdle(options, files[i], folder + "/" + std::to_string(i) + "-" + std::to_string(round));
      if (cpu >= 0) books[i].cpuToQuietRuns.push_back(cpu);
    }
  printProcessorGrowth(books);
  std::filesystem::remove_all(folder);
  return ran ? 0 : 2;
}
