// Starting a form: from the form control's start to the first painted frame
// of a form of 300 objects (150 edit boxes, 150 texts), beside the script
// library's form dialog with 300 controls (150 text boxes, 150 labels) in
// the same run. There is no outside program for these forms: the peer is
// the other forms engine of this program. Each side runs in a process of
// its own, which reports its time and the resident memory it grew by.
//
//   bench_forms_start [--runs N]
#include "bench/common/benchtoolkit.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextrt.h"
#include "forms/runtime/file/qftformarchive.h"
#include "forms/runtime/server/qftformhost.h"
#include "forms/runtime/server/qfliveness.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/wx/qfwxwindowsystem.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/com/pvclassobjects.h"
#include "platform/forms2/pvfmform.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/pvscriptengines.h"
#include "platform/ui/pvmessageboxes.h"
#include "base/core/pvfailure.h"
#include "script/forms/slformdlg.h"
#include "script/forms/slformfile.h"
#include "script/forms/slformmodule.h"
#include "script/forms/wx/slwxformdlg.h"
#include "script/module/slengineclass.h"
#include "script/slarchive.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/init.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// Both form files are sized from this one count, so the two sides keep 300 added objects each when
// it changes.
constexpr int kPairs = 150;
constexpr double kGoal = 1.5;

// Takes the figure from the VmRSS line: strtol skips the blanks after the six-character label and
// stops at the unit. The result is in kB, or 0 when no such line is found.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// Counts the paint events of a window and its children.
class PaintWatch final : public wxEventFilter {
public:
  // The filter is global to wxWidgets, so it sees events for every window before their own
  // handlers do; the destructor must take it out again.
  PaintWatch() { wxEvtHandler::AddFilter(this); }
  ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    // While top is null nothing counts. Once it is set, a paint of the form's window or of a child
    // inside it will do, but paints of other top-level windows are ignored.
    if (event.GetEventType() == wxEVT_PAINT && top && wxGetTopLevelParent(static_cast<wxWindow*>(event.GetEventObject())) == top)
      painted = true;
    // Event_Skip lets the event go on to its normal handlers, so watching does not change the
    // painting that is timed.
    return Event_Skip;
  }
  wxWindow* top = nullptr;
  bool painted = false;
};

// Returns on the first paint or after 60 seconds without one; the caller tells the two apart by
// watch.painted.
void runUntilPainted(PaintWatch& watch) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
  while (!watch.painted && Clock::now() < limit) {
    while (loop.Pending() && !watch.painted) loop.Dispatch();
    // Waits at most 10 ms for an event, so the time limit is still checked when nothing arrives.
    if (!watch.painted) loop.DispatchTimeout(10);
  }
}

// The form file of the form control: 150 edit boxes and 150 texts in rows.
void writeQftForm(const fs::path& path) {
  LarkRegisterFrameworkClasses();
  LarkRegisterKindClasses();
  CLarkRunView view;
  view.SetModalHost(true);
  view.CreateViewOb();
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_nWidth = 900;
  frame->m_nHeight = 760;
  view.SetFrameOb(frame);
  for (int i = 0; i < kPairs; ++i) {
    // Five columns 180 wide, rows 25 high: i = 7 gives x = 360, y = 25. The last pair, i = 149,
    // starts at 720, 725 and ends at 890, 747, inside the 900 by 760 frame.
    const int x = (i % 5) * 180, y = (i / 5) * 25;
    auto* edit = static_cast<CEditCtrlOb*>(CEditCtrlOb::CreateObject());
    edit->m_strName = "Edit" + std::to_string(i);
    view.AddObject(edit);
    edit->SetRect({x + 70, y, x + 170, y + 22});
  }
  // The same cell formula puts each text left of its edit box: the text ends at x + 68 and the box
  // starts at x + 70. A second loop means all edit boxes are added before the first text.
  for (int i = 0; i < kPairs; ++i) {
    const int x = (i % 5) * 180, y = (i / 5) * 25;
    auto* text = static_cast<CTextOb*>(CTextRt::CreateObject());
    text->m_strName = "Text" + std::to_string(i);
    text->m_strText = "Field " + std::to_string(i);
    view.AddObject(text);
    text->SetRect({x, y, x + 68, y + 22});
  }
  QftLoadSaveDocument(view, path.string(), 0);
}

// Process-wide setup for script forms, used by the parent to write the file and by the child to
// open it. The registry is a member because its address is handed out, so the object is kept as
// long as the forms are in use.
struct ScriptForms {
  ScriptForms(const fs::path& folder, std::vector<fs::path> formFolders) : registry((folder / "registry.dat").string()) {
    pvSetClassRegistry(&registry);
    pvRegisterScriptEngines();
    pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4");
    pvMessageBoxMode().quiet = true;
    pvSetFormFileFolders(std::move(formFolders));
    slUseWxFormDialogs();
  }
  PVRegistry registry;
};

// The script library's form file: the test form with 150 text boxes and
// 150 labels more, made from its record without a window.
bool writeScriptForm(const fs::path& folder, const fs::path& source, const fs::path& path) {
  ScriptForms forms(folder, {source.parent_path()});
  constexpr PVInt32 kTextHeight = 16;  // the same both ways: the rectangle comes back as it was read
  std::ifstream in(source, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    // The archive is sequential: module, name, then form state. The writer below has to put them
    // back in exactly this order.
    CSLArchiveReader reader(bytes, u"form");
    CSLFormModule module(&kSLVBScriptEngineClass);
    module.Serialize(reader);
    const std::u16string name = reader.ReadString();
    const SLFormState state = slReadFormState(reader, kTextHeight);
    PVComPtr<PVFmForm> form = PVFmForm::RestoreState(state.image);
    if (!form) return false;
    // Even i makes a text box, odd i the label of the same cell. For i = 14 and 15 the cell is 7:
    // the label's left is 270, the box's 322, and both tops are 59.
    for (int i = 0; i < 2 * kPairs; ++i) {
      const bool label = i % 2;
      PVFmControl* control = form->Frame().Add(label ? PVFmKind::Label : PVFmKind::TextBox);
      const int cell = i / 2;
      control->SetLeft((cell % 5) * 135.0 + (label ? 0 : 52));
      control->SetTop((cell / 5) * 19.0 + 40);
      control->SetWidth(label ? 50 : 75);
      control->SetHeight(16);
    }
    CSLArchiveWriter writer;
    module.Serialize(writer);
    writer.WriteString(name);
    slWriteFormState(writer, state.rect, kTextHeight, form->SaveState());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(writer.Bytes().data()), std::streamsize(writer.Bytes().size()));
  } catch (Failure* failure) {
    // Failures are thrown as pointers, so the caught object is handed over here; the caller only
    // learns that no form was made.
    pvDiscardFailure(failure);
    return false;
  }
  return true;
}

// One start in this process: "ms kb".
int measure(const std::string& side, const fs::path& path) {
  PaintWatch watch;
  // Main has already started the toolkit, so that cost is in neither the memory nor the time of
  // either side.
  const long before = residentKb();
  const Clock::time_point start = Clock::now();
  // Declared outside the branches so that the opened form is still alive while the event loop
  // waits for its paint.
  std::unique_ptr<CQftFormHost> host;
  std::unique_ptr<ScriptForms> forms;
  std::unique_ptr<CSLFormDlg> dialog;
  if (side == "qft") {
    // The child is a new process, so registrations made by the parent while writing the file do
    // not reach it. Here they fall inside the timed part.
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    qfInstallWxWindowSystem();
    pvSetFormFileFolders({path.parent_path()});
    host = std::make_unique<CQftFormHost>(CQftFormHost::kPopup, std::make_shared<QFLiveness>());
    std::u16string message;
    if (!host->Load(path.string(), message)) return 2;
    host->Show(nullptr);
    if (!host->Window()) return 2;
    watch.top = static_cast<wxWindow*>(host->Window()->Window());
  } else {
    forms = std::make_unique<ScriptForms>(path.parent_path(), std::vector<fs::path>{path.parent_path()});
    dialog.reset(slNewFormDlg());
    if (!dialog || !dialog->LoadFromFile(path)) return 2;
    // Ends with the last entry of the list. If there were none, top would stay null and the wait
    // would run to its limit.
    for (wxWindow* top : wxTopLevelWindows) watch.top = top;
  }
  runUntilPainted(watch);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // This is the line runChild scans, for example "41.70 5120". The clock was read first, so
  // looking up the memory is not timed.
  std::printf("%.2f %ld\n", ms, residentKb() - before);
  std::fflush(stdout);
  // _Exit runs no destructors and flushes no streams: closing the form stays out of the run, and
  // the fflush above is what gets the line into the pipe.
  std::_Exit(watch.painted ? 0 : 2);
}

bool runChild(const char* self, const std::string& side, const fs::path& path, double& ms, long& kb) {
  const std::string command = std::string(self) + " --measure " + side + " '" + path.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  const int read = std::fscanf(pipe, "%lf %ld", &ms, &kb);
  // Both tests matter: a child that timed out still prints two numbers, but its status is 2. The
  // pipe is closed whatever was read.
  return pclose(pipe) == 0 && read == 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!benchStartToolkit(argv[0], "bench_forms_start")) return 2;
  // The child's way in, taken before any folder or form file is made.
  if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) return measure(argv[2], argv[3]);
  int runs = 5;
  // atoi gives 0 for text that is no number, and the floor of 1 keeps the time vectors from being
  // empty when the median is taken.
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  // The process id keeps the files of benchmarks running side by side apart.
  const fs::path folder = fs::temp_directory_path() / ("qn-bench-forms-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path qft = folder / "start.qft", hhf = folder / "start.hhf";
  writeQftForm(qft);
  if (!writeScriptForm(folder, fs::path(QN_TESTDATA) / "forms" / "buttonform.hhf", hhf)) {
    std::fprintf(stderr, "bench_forms_start: the script form could not be made\n");
    return 2;
  }
  std::vector<double> ours, theirs;
  long oursKb = 0, theirsKb = 0;
  // The sides take turns, so a slow change in machine load falls on both.
  for (int run = 0; run < runs; ++run) {
    double ms = 0;
    long kb = 0;
    if (!runChild(argv[0], "qft", qft, ms, kb)) return 2;
    // Memory keeps its largest value over the runs, while times are collected for a median.
    ours.push_back(ms), oursKb = std::max(oursKb, kb);
    if (!runChild(argv[0], "script", hhf, ms, kb)) return 2;
    theirs.push_back(ms), theirsKb = std::max(theirsKb, kb);
  }
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  // The median: index 2 of 5 runs, and with an even count the upper of the middle two.
  const double a = ours[ours.size() / 2], b = theirs[theirs.size() / 2];
  std::printf("StartForm to first paint, 300 objects (150 controls): %.1f ms, %ld KB\n", a, oursKb);
  std::printf("script form dialog, 300 controls:                     %.1f ms, %ld KB\n", b, theirsKb);
  // A peer growth of 0 would divide by zero; the ratio is then 0 and the exit status rests on time
  // alone.
  const double timeRatio = a / b, memoryRatio = theirsKb ? double(oursKb) / double(theirsKb) : 0;
  std::printf("ratio: time %.2f, resident memory %.2f (goal <= %.1f)\n", timeRatio, memoryRatio, kGoal);
  fs::remove_all(folder);
  // Exits 0 when both ratios are within the goal, the limit included (60 ms against 40 ms is 1.5
  // and passes), and 1 otherwise; 2 is kept for runs that could not be measured.
  return timeRatio <= kGoal && memoryRatio <= kGoal ? 0 : 1;
}
