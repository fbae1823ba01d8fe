/*
 * Lets tests drive a PVApp without real windows or a real engine. AppTest owns the journal and
 * lends it to both the front end and the engine, so calls to either land in one ordered list that
 * a test can compare. SetUp prepares a private folder and the options, Make builds the application
 * around the fakes, and Start runs both start-up halves. The application owns the engine and the
 * script host, so the fixture's raw pointers to them hold only while those objects live.
 */
#pragma once

// An engine and a window system that write what is asked of them into one
// journal, for the tests of start-up, routing, closing and exit.

#include "base/core/pvmessages.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappfrontend.h"
#include "shell/workspace/pvdockingview.h"
#include "shell/scripting/pvmacrosets.h"
#include "shell/startup/pvtips.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Journal = std::vector<std::string>;

class FakeEngine : public PVAppEngine {
public:
  explicit FakeEngine(Journal& journal) : journal_(journal) {}

  void Create(PVEngineHost& host, const std::vector<std::string>& words) override {
    host_ = &host;
    words_ = words;
    exists_ = true;
    journal_.push_back("engine created");
  }
  bool Exists() const override { return exists_; }
  void Destroy() override {
    exists_ = false;
    journal_.push_back("engine deleted");
  }
  void AddObservers(DocMgmtObserver*, PVImageUrlResolver*) override { journal_.push_back("observers added"); }
  void RemoveObservers(DocMgmtObserver*, PVImageUrlResolver*) override { journal_.push_back("observers removed"); }
  void AddHelpHandler(PVHelpHandler*) override { journal_.push_back("help handler added"); }
  void RemoveHelpHandler(PVHelpHandler*) override { journal_.push_back("help handler removed"); }
  void CloseAllHelp() override { journal_.push_back("help closed"); }
  void SetScriptHost(PVScriptHost* host) override { scriptHost_ = host; }
  PVScriptHost* GetScriptHost() const override { return scriptHost_; }
  // A counter, so nested suspensions must balance: two suspends and one resume leave 1, and a
  // resume without a suspend shows as -1.
  void SuspendMacroRecording() override { ++suspended; }
  bool ResumeMacroRecording() override {
    --suspended;
    return recording;
  }
  bool IsRecordingMacro() const override { return recording; }
  bool CanClose() override { return allowClose; }
  void NotifyClosing() override { journal_.push_back("engine told of closing"); }
  // Reports each command as handled and keeps its number outside the journal; the text argument is
  // dropped.
  bool Dispatch(int command, const std::u16string*) override {
    dispatched.push_back(command);
    return true;
  }
  bool IsUserInterfaceOn() const override { return true; }
  void CreateInPlaceFrame(void*) override { journal_.push_back("in-place frame created"); }
  void DeleteInPlaceFrame() override { journal_.push_back("in-place frame deleted"); }

  std::vector<int> dispatched;
  std::vector<std::string> words_;
  int suspended = 0;
  bool recording = false;
  bool allowClose = true;

private:
  Journal& journal_;
  PVEngineHost* host_ = nullptr;
  PVScriptHost* scriptHost_ = nullptr;
  bool exists_ = false;
};

class FakeView : public PVDockingView {
public:
  void ShowView(bool show) override { visible = show; }
  bool IsVisible() const override { return visible; }
  std::u16string GetShownName() const override { return paneName; }
  std::u16string paneName;
  bool TranslateKey(const PVKeyStroke&) override { return takesKeys; }
  bool visible = true;
  bool takesKeys = false;
};

class FakeFrame : public PVDockingHost {
public:
  // The frame keeps ownership. The returned pointer survives later calls, because growth of the
  // vector moves the unique_ptrs and not the views they point to.
  PVDockingView* CreateDockingView(const ViewOptions& row) override {
    made.push_back(row);
    views.push_back(std::make_unique<FakeView>());
    // A row with titleMessage 0, or one whose text does not load, leaves paneName empty.
    if (const PVWChar* title = row.titleMessage ? pvLoadMessage(static_cast<PVUInt16>(row.titleMessage)) : nullptr)
      views.back()->paneName = title;
    return views.back().get();
  }
  std::vector<ViewOptions> made;
  std::vector<std::unique_ptr<FakeView>> views;
};

class FakeFrontEnd : public PVAppFrontEnd {
public:
  explicit FakeFrontEnd(Journal& journal) : journal_(journal) {}

  PVUserInterface& GetUserInterface() override { return ui; }
  // The order matters to tests of failure: the front end is recorded before the panes are made,
  // and createSucceeds is looked at last. With createSucceeds false the panes are there and
  // GetMainWindow answers non-null, although the call returns false.
  bool CreateMainFrame(PVApp& app, std::u16string_view) override {
    journal_.push_back("frame created");
    app.RecordMainFrame(this);
    // A failure here returns before exists is set, so GetMainWindow still answers null.
    if (!app.CreateModulePanes(frame)) return false;
    exists = true;
    return createSucceeds;
  }
  void* GetMainWindow() const override { return exists ? const_cast<FakeFrontEnd*>(this) : nullptr; }
  void ShowMainWindow(bool maximized) override {
    shown = true;
    journal_.push_back(maximized ? "frame shown maximized" : "frame shown");
  }
  void HideMainWindow() override { shown = false; }
  bool IsMainWindowVisible() const override { return shown; }
  void RaiseMainWindow() override { journal_.push_back("frame raised"); }
  void ShowSplash(const std::string&) override { journal_.push_back("splash shown"); }
  void RunTipsDialog(PVTipsFile& tips) override { tipsShown.push_back(tips.GetTip()); }
  // Keeps the latest list only, while tips, hidden panes and print requests accumulate.
  void RemoveMenuCommands(const std::vector<int>& commands) override { removed = commands; }
  void SetStatusText(std::u16string_view text) override { status = text; }
  void RequestClose() override { journal_.push_back("close asked"); }
  void HideStatusBarPane(int pane) override { hiddenPanes.push_back(pane); }
  PVPrintDestination PrintActiveDocument(std::u16string_view printer) override {
    printRequests.emplace_back(printer);
    return printAnswer;
  }
  void DestroyMainFrame() override {
    exists = false;
    journal_.push_back("frame destroyed");
  }

  PVHeadlessUserInterface ui{false};
  FakeFrame frame;
  std::vector<int> removed;
  std::vector<std::u16string> tipsShown;
  std::u16string status;
  std::vector<int> hiddenPanes;
  std::vector<std::u16string> printRequests;  // the printer of each print asked for
  PVPrintDestination printAnswer{u"Office", u"", u""};
  bool exists = false;
  bool shown = false;
  bool createSucceeds = true;

private:
  Journal& journal_;
};

// The recording host, its runs kept where the test can read them after the
// application has deleted the host.
class KeptRunsMacroSets : public PVRecordingMacroSets {
public:
  explicit KeptRunsMacroSets(std::vector<Run>& kept) : kept_(kept) {}
  bool RunMacro(std::u16string_view name, int scope) override {
    const bool ran = PVRecordingMacroSets::RunMacro(name, scope);
    // Relies on the base call having just added its run, so it must follow that call. The run is
    // kept whether or not the macro ran, which lets tests see requests for macros that are not
    // defined.
    kept_.push_back(runs.back());
    if (ran && whileRunning) whileRunning(name);
    return ran;
  }
  // What a macro that runs does, when the test gives it something to do.
  std::function<void(std::u16string_view)> whileRunning;

private:
  std::vector<Run>& kept_;
};

// An application over the fakes, its registry in a private folder.
class AppTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_shell_XXXXXX";
    // mkdtemp replaces the trailing X characters in place, so templ holds the real folder name
    // only after this call.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    options_.registryPath = dir_ + "/registry.dat";
    // The host gets its macro names when this factory runs, so a test fills macros before Start;
    // names added to the fixture's list afterwards do not reach a host already made.
    options_.makeMacroSets = [this] {
      auto host = std::make_unique<KeptRunsMacroSets>(runs);
      host->applicationMacros = macros;
      script = host.get();
      return std::unique_ptr<PVMacroSets>(std::move(host));
    };
  }
  void TearDown() override {
    // The application goes first, while its folder and environment are still there. Leaving it to
    // the fixture's destructor would be too late: runs is declared after app, so it would be
    // destroyed before the script host that holds a reference to it.
    app.reset();
    unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    // The error_code overload does not report failure by throwing, so a folder that cannot be
    // removed does not fail the test.
    std::filesystem::remove_all(dir_, ignored);
  }

  void Make() {
    auto engine = std::make_unique<FakeEngine>(journal);
    // Taken before the move, after which the local pointer is empty.
    fakeEngine = engine.get();
    app = std::make_unique<PVApp>(front, std::move(engine), options_);
  }
  // Runs both start-up halves with the words after the program name.
  bool Start(std::vector<std::string> words = {}) {
    // A test that has to adjust the engine before start-up calls Make itself, and that application
    // is then used.
    if (!app) Make();
    // The program name goes in as the first word: Start({"a.xml"}) passes {"quenta4", "a.xml"}.
    words.insert(words.begin(), "quenta4");
    return app->InitApplication(words) && app->InitInstance();
  }
  // The names of the macro runs asked of the script host so far.
  std::vector<std::u16string> MacroRuns() const {
    std::vector<std::u16string> names;
    for (const auto& run : runs) names.push_back(run.name);
    return names;
  }

  std::string dir_;
  PVApp::Options options_;
  // Declared before front, and front before app, because members are destroyed in reverse: the
  // application ends before the front end it uses, and the front end before the journal it writes
  // to.
  Journal journal;
  FakeFrontEnd front{journal};
  FakeEngine* fakeEngine = nullptr;
  std::unique_ptr<PVApp> app;
  KeptRunsMacroSets* script = nullptr;  // owned by the application; gone after its close
  std::vector<PVRecordingMacroSets::Run> runs;
  std::vector<std::u16string> macros;       // the application macros the script host defines
};
