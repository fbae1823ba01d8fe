// The engine's own document commands, its active document target, closing
// every document and the help requests.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvengine.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvhelprequests.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

// Its text reaches the log when Do runs, not when the operation is made, so a logged line shows
// that the dispatcher both built and ran the operation. The log is held by reference and must
// outlive it.
class RecordedOperation : public PVOperation {
public:
  RecordedOperation(PVInt32 id, std::vector<std::string>& log, std::string what)
      : PVOperation(id, nullptr), log_(log), what_(std::move(what)) {}
  void Do() override { log_.push_back(what_); }

private:
  std::vector<std::string>& log_;
  std::string what_;
};

// Operations made here log when they run, while ShowPane and RequestClose log at once. The single
// log therefore gives the order in which things happened, which the tests compare as a whole.
class ShellRecorder : public PVDocCommandProvider {
public:
  PVOperation* MakeOpenOperation(PVCommand& command, bool withView) override {
    return Op(command, withView ? "open with view" : "plain open");
  }
  PVOperation* MakeNewDocumentOperation(PVCommand& command, int view) override {
    return Op(command, "new " + std::to_string(view) + (command.GetString() ? " " + pvToUtf8(command.GetString()) : ""));
  }
  PVOperation* MakeCloseOperation(PVCommand& command) override { return Op(command, "close"); }
  PVOperation* MakeActivateOperation(PVCommand& command) override { return Op(command, "activate"); }
  PVOperation* MakeRefreshOperation(PVCommand& command) override { return Op(command, "refresh"); }
  void ShowPane(int pane, bool show) override { log.push_back("pane " + std::to_string(pane) + (show ? "" : " hidden")); }
  std::optional<std::u16string> ChooseRulesFile() override { return chosenRules; }
  // The closing line is logged even when the answer is a refusal, so "closed c" alone does not
  // mean that c went away; the return value decides. Force skips the question and overrides the
  // refuse set.
  bool RequestClose(PVDocEditor& editor, bool force) override {
    const std::string name = pvToUtf8(editor.GetDocumentPath());
    if (editor.GetChangeCount() > 0 && !force) log.push_back("asked " + name);
    log.push_back((force ? "forced " : "closed ") + name);
    return force || !refuse.contains(name);
  }

  PVOperation* Op(PVCommand& command, std::string what) { return new RecordedOperation(command.GetCommandId(), log, what); }

  std::vector<std::string> log;
  std::optional<std::u16string> chosenRules;
  std::set<std::string> refuse;
};

// The host's document list is the engine's.
class ListingHost : public FakeEngineHost {
public:
  // Target 0 is read only when the list is not empty, and a first target that is not an editor
  // gives null through the dynamic_cast.
  PVDocEditor* GetFirstDocTarget() override {
    return gEngine->GetDocumentTargetCount() ? dynamic_cast<PVDocEditor*>(gEngine->GetDocumentTarget(0)) : nullptr;
  }
  bool IdleUpdate() override {
    ++idleUpdates;
    return false;
  }
  int idleUpdates = 0;
};

// The count lives in the test because the display itself is handed over to an editor. Two displays
// can share one counter, which then holds their sum.
class CountingDisplay : public PVEditorDisplay {
public:
  explicit CountingDisplay(int& refreshes) : refreshes_(refreshes) {}
  void SetEditor(PVDocEditor*) override {}
  void CaretOp(PVInt32) override {}
  void Refresh() override { ++refreshes_; }
  PVInt32 InvalidateSpan(const PVSpan&, const PVSpan&) override { return 0; }
  void RelayoutSpan(const PVSpan&, const PVSpan&) override {}
  void ApplySpanUpdate(const PVSpan&) override {}
  void CharInserted(PVNode*, PVUInt32, PVWChar) override {}
  void CharDeleted(PVNode*, PVUInt32, PVWChar) override {}

private:
  int& refreshes_;
};

class EngineDocCommandTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&listingHost_);
    engine_->SetDocCommandProvider(&shell_);
  }
  // The global pointer is cleared before the editor it may point to is destroyed, and the editors
  // go while the engine still exists.
  void TearDown() override {
    gActiveEditor = nullptr;
    editors_.clear();
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  bool Send(PVInt32 id, const PVWChar* text = nullptr) {
    PVCommand command(id, nullptr);
    if (text) command.SetString(text);
    return pvDispatchCommand(*engine_, command);
  }
  // The fixture owns the editor and the engine gets a plain pointer, so the editor lives until
  // TearDown even after its target was closed. One added change is enough for RequestClose to
  // treat it as modified.
  PVDocEditor* Document(const char16_t* name, bool modified = false) {
    editors_.push_back(std::make_unique<PVDocEditor>());
    PVDocEditor* editor = editors_.back().get();
    editor->SetFileName(name);
    if (modified) editor->AddChanges(1);
    engine_->AddDocumentTarget(editor);
    return editor;
  }

  ListingHost listingHost_;
  ShellRecorder shell_;
  std::unique_ptr<PVEngine> engine_;
  std::vector<std::unique_ptr<PVDocEditor>> editors_;
};

TEST_F(EngineDocCommandTest, OpeningFollowsTheViewForOpen) {
  EXPECT_TRUE(Send(57601, u"/tmp/a.xml"));
  // The same command with the same path is sent again, so only this setting can account for the
  // change from "open with view" to "plain open". Without a path, 57601 shows pane 5 instead.
  pvSettings().view_for_open = 0;
  EXPECT_TRUE(Send(57601, u"/tmp/a.xml"));
  EXPECT_TRUE(Send(57601));
  EXPECT_TRUE(Send(32));
  EXPECT_TRUE(Send(54));
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"open with view", "plain open", "pane 5", "plain open", "pane 5"}));
}

// Command 57600 shows pane 1. Command 20010 without a string asks the provider for a rules file,
// and a cancelled choice still counts as handled but logs nothing.
TEST_F(EngineDocCommandTest, NewDocumentsChooseTheirRulesFirst) {
  EXPECT_TRUE(Send(57600));
  EXPECT_TRUE(Send(20010));  // the chooser was cancelled
  shell_.chosenRules = u"/rules/article.rls";
  EXPECT_TRUE(Send(20010));
  // The chooser would still answer article.rls here, so given.rls in the log shows that the
  // command's own string goes first.
  EXPECT_TRUE(Send(20010, u"/rules/given.rls"));
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"pane 1", "new 2 /rules/article.rls", "new 2 /rules/given.rls"}));
}

TEST_F(EngineDocCommandTest, TheTableGridToggleRepaintsEveryDocumentAndIsUndoneByASecondToggle) {
  int refreshes = 0;
  Document(u"a")->SetMainDisplay(std::make_unique<CountingDisplay>(refreshes));
  Document(u"b")->SetMainDisplay(std::make_unique<CountingDisplay>(refreshes));
  const bool before = pvSettings().draw_grid_on_borderless_tables;
  EXPECT_TRUE(Send(20724));
  EXPECT_NE(pvSettings().draw_grid_on_borderless_tables, before);
  // One refresh for each of the two documents, from a single command.
  EXPECT_EQ(refreshes, 2);
  EXPECT_TRUE(Send(20724));
  EXPECT_EQ(pvSettings().draw_grid_on_borderless_tables, before);
}

TEST_F(EngineDocCommandTest, ClosingTheActiveDocumentActivatesTheNextOne) {
  PVDocEditor* a = Document(u"a");
  PVDocEditor* b = Document(u"b");
  PVDocEditor* c = Document(u"c");
  engine_->SetActiveTarget(c);
  // The value returned is the target that was active when the call began: c here, and a when the
  // inactive b is closed below.
  EXPECT_EQ(engine_->CloseDocumentTarget(c), c);
  EXPECT_EQ(gActiveEditor, a);  // wrapped to the first
  EXPECT_EQ(engine_->CloseDocumentTarget(b), a);  // an inactive one only leaves the list
  EXPECT_EQ(gActiveEditor, a);
  shell_.log.clear();
  // With no document left there is nothing to activate: the active editor becomes null, pane 8 is
  // hidden and the host gets an idle update. The log holds no "closed a", so this call does not go
  // through RequestClose.
  engine_->CloseDocumentTarget(a);
  EXPECT_EQ(gActiveEditor, nullptr);
  EXPECT_EQ(shell_.log, std::vector<std::string>{"pane 8 hidden"});
  EXPECT_EQ(listingHost_.idleUpdates, 1);
  EXPECT_EQ(engine_->GetDocumentTargetCount(), 0);
}

// The active document b goes first, then the others in list order. Document a is modified, yet no
// "asked a" appears because the close is forced.
TEST_F(EngineDocCommandTest, CloseAllClosesInOrderByForce) {
  Document(u"a", true);
  PVDocEditor* b = Document(u"b");
  Document(u"c");
  engine_->SetActiveTarget(b);
  engine_->CloseAllDocuments();
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"forced b", "forced a", "forced c", "pane 8 hidden"}));
  EXPECT_EQ(gActiveEditor, nullptr);
}

// The unmodified b is closed without a question. The refusal by c ends the first round with null,
// but a and b stay closed, so the second round meets only c.
TEST_F(EngineDocCommandTest, ExitAsksAboutEachModifiedDocumentOnceAndARefusalKeepsTheRest) {
  Document(u"a", true);
  Document(u"b");
  Document(u"c", true);
  shell_.refuse = {"c"};
  EXPECT_EQ(engine_->QueryCloseAll(), nullptr);
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"asked a", "closed a", "closed b", "asked c", "closed c"}));
  EXPECT_EQ(engine_->GetDocumentTargetCount(), 1);
  shell_.refuse.clear();
  shell_.log.clear();
  EXPECT_EQ(engine_->QueryCloseAll(), pvHandledOperation());
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"asked c", "closed c"}));
  EXPECT_EQ(engine_->GetDocumentTargetCount(), 0);
}

std::vector<std::vector<std::string>> gLaunched;
bool recordLaunch(const std::vector<std::string>& argv) {
  gLaunched.push_back(argv);
  return true;
}

TEST_F(EngineDocCommandTest, HelpOpensTheHelpFileWithTheDesktopViewer) {
  const std::unique_ptr<PVHelpHandler> handler = pvMakeDesktopHelpHandler(recordLaunch);
  // The engine is given a plain pointer to a handler that dies with this test body, before
  // TearDown destroys the engine, hence the removal at the end.
  engine_->AddHelpHandler(handler.get());
  gLaunched.clear();
  pvSettings().help_file = u"/usr/share/quenta/help.html";
  // A name that starts with a dash would look like an option to the viewer, so it is expected to
  // be launched as "./-about.html".
  pvSettings().help_on_help_file = u"-about.html";
  pvSettings().help_context_file = u"";
  EXPECT_TRUE(Send(454));
  EXPECT_TRUE(Send(456));
  pvCloseAllHelp();
  EXPECT_FALSE(pvShowHelpContext(12));  // no context file
  EXPECT_EQ(gLaunched, (std::vector<std::vector<std::string>>{{"xdg-open", "/usr/share/quenta/help.html"},
                                                              {"xdg-open", "./-about.html"}}));
  engine_->RemoveHelpHandler(handler.get());
}

TEST(HelpPages, AContextTopicOpensThePageTheGuidesTableNamesForIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qn_help_pages";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "guide");
  for (const char* page : {"index.html", "editing.html", "printing.html"}) std::ofstream(folder / "guide" / page);
  // Each usable line pairs a topic number with a page. The comment, the path leading out of the
  // folder, the file that is not HTML and the line without a number are there to be passed over.
  std::ofstream(folder / "guide" / "context.txt") << "# topics\n161 editing.html\n138 printing.html\n"
                                                   << "7 ../outside.html\n9 notes.txt\nbroken line\n";
  // The relative target is resolved from the folder that holds the link, so Help leads to guide.
  // The expected pages are built on the canonical folder, which shows that the link is resolved in
  // the answer.
  std::filesystem::create_directory_symlink("guide", folder / "Help");
  const std::string guide = (folder / "Help" / "index.html").string();
  const std::filesystem::path real = std::filesystem::canonical(folder / "guide");
  struct Case {
    unsigned command;
    unsigned long data;
    std::filesystem::path page;
  };
  const Case cases[] = {
      {kHelpContext, 161, real / "editing.html"},      // the table's page
      {kHelpContext, 138, real / "printing.html"},
      {kHelpContext, 12, real / "index.html"},         // a topic without a page: the contents
      {kHelpContext, 7, real / "index.html"},          // a page outside the guide is not taken
      {kHelpContext, 9, real / "index.html"},          // nor a file that is no page
      {kHelpDisplayTopic, 161, real / "index.html"},   // the contents, whatever the data
  };
  for (const Case& c : cases) EXPECT_EQ(pvHelpPage(guide, c.command, c.data), c.page.string()) << c.data;
  // A help file that is no HTML guide opens as it is named, topic or not.
  EXPECT_EQ(pvHelpPage("/nonexistent/quenta.chm", kHelpContext, 161), "/nonexistent/quenta.chm");
  EXPECT_EQ(pvHelpPage("/nonexistent\\quenta.chm", kHelpDisplayTopic, 0), "/nonexistent/quenta.chm");
  // Backslashes in the name do not keep the guide's table from being found: topic 161 still gives
  // editing.html.
  EXPECT_EQ(pvHelpPage(folder.string() + "\\Help\\index.html", kHelpContext, 161), (real / "editing.html").string());
  std::filesystem::remove_all(folder);
}

TEST(ProgramLauncher, StartsAProgramWithoutAShellAndFailsForAMissingOne) {
  // The text with the semicolon is one plain argument to a program that ignores its arguments. A
  // path that names no program and an empty list both give false.
  EXPECT_TRUE(pvLaunchProgram({"true", "; touch /nonexistent/never"}));
  EXPECT_FALSE(pvLaunchProgram({"/nonexistent/program"}));
  EXPECT_FALSE(pvLaunchProgram({}));
}

}  // namespace
