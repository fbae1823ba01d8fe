// The HTML tools' commands, asked before the engine's own: what each command
// does, and that the commands reaching outside programs start them with the
// page's argument as one argument.
#include "base/commands/pvcommand.h"
#include "base/pvrc/pvrc.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimageloader.h"
#include "engine/host/pvengine.h"
#include "engine/html/pvhtmlcommands.h"
#include "engine/tests/engine_startup_fixture.h"
#include "base/commands/pvoperation.h"
#include "engine/html/pvprogramlist.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Performing this operation just adds its word to a log that someone else owns. The tests below
// send command ids through pvDispatchCommand and read the effects from recorders of this kind: the
// shell's log, the host's activated editors, the launcher's argument lists and the ids sent to the
// application.
class LoggedOperation : public PVOperation {
public:
  LoggedOperation(PVInt32 id, std::vector<std::string>& log, std::string what)
      : PVOperation(id, nullptr), log_(log), what_(std::move(what)) {}
  void Do() override { log_.push_back(what_); }

private:
  // Held by reference, so the log has to outlive the operation; Shell passes its own member.
  std::vector<std::string>& log_;
  std::string what_;
};

// Hands out logged operations in place of real ones. A word reaches the log when Do runs, not when
// the operation is made, so finding "open" there shows that the operation was carried out.
class Shell : public PVDocCommandProvider {
public:
  PVOperation* MakeOpenOperation(PVCommand& command, bool) override { return Op(command, "open"); }
  PVOperation* MakeNewDocumentOperation(PVCommand& command, int) override { return Op(command, "new"); }
  PVOperation* MakeCloseOperation(PVCommand& command) override { return Op(command, "close"); }
  PVOperation* MakeActivateOperation(PVCommand& command) override { return Op(command, "activate"); }
  PVOperation* MakeRefreshOperation(PVCommand& command) override { return Op(command, "refresh"); }
  // No operation is returned here, so the pane is logged at the call itself.
  void ShowPane(int pane, bool) override { log.push_back("pane " + std::to_string(pane)); }
  std::optional<std::u16string> ChooseRulesFile() override { return std::nullopt; }
  bool RequestClose(PVDocEditor&, bool) override { return true; }
  PVOperation* Op(PVCommand& command, std::string what) {
    return new LoggedOperation(command.GetCommandId(), log, std::move(what));
  }
  std::vector<std::string> log;
};

// Keeps the editors in the order they were activated. It leaves gActiveEditor alone, so a test
// that wants a new starting point sets that itself.
class ActivatingHost : public FakeEngineHost {
public:
  void ActivateEditorView(PVDocEditor* editor) override { activated.push_back(editor); }
  std::vector<PVDocEditor*> activated;
};

// Starts no process and reports success. The argument lists are kept as separate strings, so a
// test can tell one argument containing a space from two arguments.
class Launcher : public PVProgramLauncher {
public:
  bool Launch(const std::vector<std::string>& argv) override {
    launched.push_back(argv);
    return true;
  }
  std::vector<std::vector<std::string>> launched;
};

// Answers the file chooser with the next of its answers (none: cancelled)
// and keeps the titles it was asked with.
class ChoosingUi : public PVHeadlessUserInterface {
public:
  ChoosingUi() : PVHeadlessUserInterface(false) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view title, std::u16string_view) override {
    titles.emplace_back(title);
    // An empty list cancels, and so does a nullopt standing among the answers, which uses up one
    // turn.
    if (answers.empty()) return std::nullopt;
    std::optional<std::u16string> answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<std::optional<std::u16string>> answers;
  std::vector<std::u16string> titles;
};

// Pictures whose file name says "anim" hold more than one image.
class AnimationLoader : public PVImageLoader {
public:
  std::unique_ptr<PVImage> Load(const std::u16string& fileName) override {
    // The third argument carries the "more than one image" answer. It comes from the name alone
    // and the file is not read, so the test can write stub files.
    return std::make_unique<PVImage>(1, 1, fileName.find(u"anim") != std::u16string::npos);
  }
};

class HtmlCommands : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->SetDocCommandProvider(&shell_);
    // The launcher is process-wide, so the one found here is kept for TearDown to put back.
    previous_ = pvSetProgramLauncher(&launcher_);
    pvSetApplicationCommandSender([this](int id) { sent_.push_back(id); });
  }
  void TearDown() override {
    // The sender captures this fixture and the launcher is one of its members, so both are
    // unhooked before the fixture goes away.
    pvSetApplicationCommandSender({});
    pvBrowserList() = {};
    pvSetProgramLauncher(previous_);
    // This may point at one of the editors destroyed below.
    gActiveEditor = nullptr;
    // The engine holds plain pointers to the editors, so they are taken out of it first, then the
    // engine goes, and the editors are freed last.
    for (auto& editor : editors_) engine_->RemoveDocumentTarget(editor.get());
    engine_.reset();
    editors_.clear();
    EngineStartupTest::TearDown();
  }
  // Without text the command carries no string at all, which is not the same as an empty one:
  // command 30 shows a pane in the first case and opens a file when given a path.
  bool Send(PVInt32 id, const PVWChar* text = nullptr) {
    PVCommand command(id, nullptr);
    if (text) command.SetString(text);
    return pvDispatchCommand(*engine_, command);
  }
  // Gives the editor a name without reading a file. The order of calls is the order in which
  // window cycling walks the documents. The returned pointer stays good as the vector grows,
  // because growth moves the owning pointers and not the editors.
  PVDocEditor* Document(const char16_t* name) {
    editors_.push_back(std::make_unique<PVDocEditor>());
    editors_.back()->SetFileName(name);
    engine_->AddDocumentTarget(editors_.back().get());
    return editors_.back().get();
  }

  ActivatingHost host_;
  Shell shell_;
  Launcher launcher_;
  PVProgramLauncher* previous_ = nullptr;
  std::vector<int> sent_;
  std::unique_ptr<PVEngine> engine_;
  std::vector<std::unique_ptr<PVDocEditor>> editors_;
};

TEST_F(HtmlCommands, EachCommandDoesWhatItsTableSays) {
  EXPECT_TRUE(Send(30));
  EXPECT_EQ(shell_.log, (std::vector<std::string>{"pane 0"})) << "the chooser, no file opened";
  EXPECT_TRUE(Send(30, u"/tmp/a.htm"));
  EXPECT_EQ(shell_.log.back(), "open") << "a path opens as 32 does";

  // These are expected to be taken by the dispatcher; no effect is looked for.
  for (const PVInt32 nothing : {433, 459}) EXPECT_TRUE(Send(nothing)) << nothing;

  EXPECT_TRUE(Send(20819));
  EXPECT_TRUE(sent_.empty()) << "not recording: nothing to stop";
  EXPECT_TRUE(Send(20825));
  // Sending 20825 passes a different id, 20817, on to the application.
  EXPECT_EQ(sent_, (std::vector<int>{20817}));
}

// With three documents, 20826 goes forward from the third and wraps to the first. 20827 goes back:
// from the third to the second, then from the first it wraps to the third.
TEST_F(HtmlCommands, WindowCyclingWrapsAroundTheDocuments) {
  PVDocEditor* first = Document(u"/tmp/1.htm");
  PVDocEditor* second = Document(u"/tmp/2.htm");
  PVDocEditor* third = Document(u"/tmp/3.htm");
  gActiveEditor = third;
  EXPECT_TRUE(Send(20826));
  EXPECT_TRUE(Send(20827));
  gActiveEditor = first;
  EXPECT_TRUE(Send(20827));
  // The active editor was still the third at the second command, because the host merely records
  // activations.
  EXPECT_EQ(host_.activated, (std::vector<PVDocEditor*>{first, second, third}));
}

TEST_F(HtmlCommands, TheAssetViewerGetsTheRootPageAsOneArgument) {
  pvSettings().fx_chooser_viewer = u"/opt/viewer --flag";
  pvSettings().fx_chooser_root_page = u"-assets/root.htm";
  EXPECT_TRUE(Send(20807));
  ASSERT_EQ(launcher_.launched.size(), 1u);
  // The viewer setting is split at its space into program and flag. The page begins with "-", so
  // it is given "./" in front and cannot be taken for an option by the program.
  EXPECT_EQ(launcher_.launched[0], (std::vector<std::string>{"/opt/viewer", "--flag", "./-assets/root.htm"}));

  // Without a viewer the page goes to the first browser, as it stands.
  pvSettings().fx_chooser_viewer.reset();
  pvSettings().fx_chooser_root_page = u"file:///srv/assets/root.htm";
  pvBrowserList().items = u"/usr/bin/browser";
  EXPECT_TRUE(Send(20807));
  ASSERT_EQ(launcher_.launched.size(), 2u);
  EXPECT_EQ(launcher_.launched[1], (std::vector<std::string>{"/usr/bin/browser", "file:///srv/assets/root.htm"}));
}

TEST_F(HtmlCommands, TheImageEditorOpensThePictureUnderTheCaretAskingOnceForEachEditor) {
  const std::string folder = dir_ + "/page";
  std::filesystem::create_directories(folder);
  for (const char* picture : {"still.gif", "anim.gif"}) std::ofstream(folder + "/" + picture) << "GIF89a";
  std::ofstream(folder + "/page.html")
      << "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
         "<body><p><img src=\"still.gif\" alt=\"s\"/><img src=\"anim.gif\" alt=\"a\"/>text</p></body></html>";
  auto& page = editors_.emplace_back(std::make_unique<PVDocEditor>());
  edtest::open(*page, folder + "/page.html");
  engine_->AddDocumentTarget(page.get());
  gActiveEditor = page.get();
  PVNode* paragraph = edtest::find(*page->GetDocument(), u"p");
  // Selects one child of the paragraph by its index: 0 is still.gif, 1 is anim.gif and 2 is the
  // text.
  const auto selectChild = [&](PVUInt32 index) {
    page->SetSelection(PVCaretPos(PVSpan(paragraph, index, index + 1), page.get(), false));
  };
  AnimationLoader loader;
  pvSetImageLoader(&loader);
  ChoosingUi ui;
  // Used up in the order of asking: the first goes to the still picture's editor, the second to
  // the animation's. The space in the first path checks that a chosen file stays one program name.
  ui.answers = {u"/opt/Image Tools/edit", u"/usr/bin/animator"};
  pvSetUserInterface(&ui);

  selectChild(0);
  EXPECT_TRUE(Send(203));
  selectChild(1);
  EXPECT_TRUE(Send(203));
  selectChild(0);
  EXPECT_TRUE(Send(203));
  page->SetSelection(PVCaretPos(PVSpan(paragraph, 2, 2), page.get(), false));  // in the text: no picture
  EXPECT_TRUE(Send(203));
  // The loader is a local object, so the global hook is cleared before it goes out of scope.
  pvSetImageLoader(nullptr);

  EXPECT_EQ(ui.titles, (std::vector<std::u16string>{pvLoadMessage(4170), pvLoadMessage(4171)}))
      << "each editor asked for once";
  const std::string still = folder + "/still.gif", anim = folder + "/anim.gif";
  // The third launch reuses the first answer without a question. The fourth has no picture under
  // the caret, so the still editor starts with no file argument.
  EXPECT_EQ(launcher_.launched, (std::vector<std::vector<std::string>>{{"/opt/Image Tools/edit", still},
                                                                      {"/usr/bin/animator", anim},
                                                                      {"/opt/Image Tools/edit", still},
                                                                      {"/opt/Image Tools/edit"}}));
  // The quotes keep the path whole when the setting is later split into arguments.
  EXPECT_EQ(pvSettings().default_image_editor, u"\"/opt/Image Tools/edit\"") << "kept as a command";
}

// A cancelled question leaves nothing behind, so the second command asks again with the same title
// and then starts the chosen program on its own.
TEST_F(HtmlCommands, TheThumbnailBrowserStartsWithoutAFileOnceChosen) {
  ChoosingUi ui;
  ui.answers = {std::nullopt, u"/usr/bin/thumbs"};
  pvSetUserInterface(&ui);
  EXPECT_TRUE(Send(204));
  EXPECT_TRUE(launcher_.launched.empty()) << "cancelled";
  EXPECT_TRUE(Send(204));
  // Round brackets make this two copies of the title, one for each question.
  EXPECT_EQ(ui.titles, (std::vector<std::u16string>(2, pvLoadMessage(4169))));
  EXPECT_EQ(launcher_.launched, (std::vector<std::vector<std::string>>{{"/usr/bin/thumbs"}}));
}

}  // namespace
