// The engine's macro commands: starting and stopping a recording, the macro
// text it gives, suspensions, the run commands and the commands that only a
// message answers.
#include "base/commands/pvcommand.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/macros/pvmacrodialogs.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/recording_script_host.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the macro dialogs: an empty `picked` acts as a dialog closed without a choice, and
// `saved` keeps each text handed over, so a test can check both the text and how often a save was
// asked for.
class FakeMacroDialogs : public PVMacroDialogs {
public:
  std::optional<std::u16string> ChooseMacro() override { return picked; }
  void SaveRecordedMacro(std::u16string_view text) override { saved.emplace_back(text); }
  std::optional<std::u16string> picked;
  std::vector<std::u16string> saved;
};

// Refuses no macro, so a key command that fails in these tests fails because no macro has that
// key.
class KeyedMacroHost : public FakeEngineHost {
public:
  bool IsMacroEnabled(std::u16string_view) override { return true; }
};

class MacroCommandTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->GetMacros().SetScriptHost(&script_);
    // The dialogs are set for the whole process and dialogs_ dies with the fixture, so the earlier
    // pointer is kept and TearDown puts it back.
    previousDialogs_ = pvSetMacroDialogs(&dialogs_);
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(std::string(qnbuild::TESTDATA) + "/macros/application.mcr")}});
  }
  void TearDown() override {
    pvSetMacroDialogs(previousDialogs_);
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  // Without text the command carries no string value, which is how the run commands are tried with
  // nothing to run.
  bool Send(PVInt32 id, const PVWChar* text = nullptr) {
    PVCommand command(id, nullptr);
    if (text) command.SetString(text);
    return pvDispatchToChain(command);
  }
  PVMacroRecording& recording() { return engine_->GetMacroRecording(); }
  static std::u16string Message(PVUInt16 number, const PVWChar* insert = nullptr) {
    std::u16string text;
    if (!insert) return pvLoadMessage(number);
    return pvFormatMessageString(text, number, insert);
  }
  // Looks through the boxes shown since the last clear, so a test that loops over commands has to
  // clear ui_ before each one.
  bool Shown(const std::u16string& text) const {
    for (const auto& box : ui_.shown())
      if (box.text == text) return true;
    return false;
  }

  KeyedMacroHost host_;
  std::unique_ptr<PVEngine> engine_;
  RecordingScriptHost script_;
  FakeMacroDialogs dialogs_;
  PVMacroDialogs* previousDialogs_ = nullptr;
};

TEST_F(MacroCommandTest, RecordingStartsAndStopsWithTheMacroText) {
  engine_->ClearStateChanged();
  ASSERT_TRUE(Send(20817));
  EXPECT_TRUE(recording().IsRecordingMacro());
  EXPECT_TRUE(engine_->IsStateChanged());
  EXPECT_EQ(ui_.statusText(), Message(3703));
  // Setting an empty text during a recording brings the recording message back; once the recording
  // has stopped, the line is really empty.
  engine_->SetStatusText(u"");
  EXPECT_EQ(ui_.statusText(), Message(3703));

  // Undo and redo record their script names; a statement without text is dropped.
  pvRecordUndoRedo(57643);
  pvRecordUndoRedo(57644);
  engine_->ClearStateChanged();
  ASSERT_TRUE(Send(20817));
  EXPECT_FALSE(recording().IsRecordingOn());
  EXPECT_TRUE(engine_->IsStateChanged());
  EXPECT_TRUE(ui_.statusText().empty());
  // The macro text opens with a line break and each statement ends with one, so two statements
  // give three breaks. Comparing the whole vector also proves that the text was saved just once.
  EXPECT_EQ(dialogs_.saved,
            std::vector<std::u16string>{u"\r\nActiveDocument.Undo\r\nActiveDocument.Redo\r\n"});
  EXPECT_EQ(recording().GetStatements(), nullptr);
  EXPECT_FALSE(Shown(Message(3707)));
}

TEST_F(MacroCommandTest, StoppingAnEmptyRecordingSaysSoAndMakesNoMacro) {
  ASSERT_TRUE(Send(20817));
  // The same command toggles: the first call starts the recording and this one stops it with no
  // statement taken.
  ASSERT_TRUE(Send(20817));
  EXPECT_TRUE(dialogs_.saved.empty());
  EXPECT_TRUE(Shown(Message(3707)));
}

TEST_F(MacroCommandTest, SuspensionsCountOnlyWhileRecording) {
  // A bracket open before the start does not silence the recording.
  recording().SuspendRecording();
  ASSERT_TRUE(Send(20817));
  EXPECT_TRUE(recording().IsRecordingMacro());
  // This resume closes the bracket opened before the start. It finds no suspension counted and
  // must not take the count below zero.
  recording().ResumeRecording();
  EXPECT_TRUE(recording().IsRecordingMacro());

  // The count of open suspensions runs 1, 2, 1, 0, 0, 1. The fifth step resumes at zero and
  // changes nothing; had it gone to -1, the sixth step would only reach 0 and recording would
  // wrongly go on.
  const struct {
    bool suspend;
    bool recordingAfter;
  } steps[] = {{true, false}, {true, false}, {false, false}, {false, true}, {false, true}, {true, false}};
  for (const auto& step : steps) {
    if (step.suspend)
      recording().SuspendRecording();
    else
      recording().ResumeRecording();
    EXPECT_EQ(recording().IsRecordingMacro(), step.recordingAfter);
    // A suspension pauses the taking of statements but leaves the recording itself on, so the two
    // queries differ here.
    EXPECT_TRUE(recording().IsRecordingOn());
  }
  // A new start clears the suspension left over.
  ASSERT_TRUE(Send(20817));
  // The call before this one stopped the recording while one suspension was still open; this one
  // starts the next.
  ASSERT_TRUE(Send(20817));
  EXPECT_TRUE(recording().IsRecordingMacro());
}

TEST_F(MacroCommandTest, MacroManagementCommandsAnswerWithAMessage) {
  const struct {
    PVInt32 id;
    const PVWChar* name;
  } cases[] = {{22, u"cChangeMacroName"}, {66, u"cDeleteMacro"}, {292, u"cNewMacro"}};
  for (const auto& c : cases) {
    ui_.clear();
    EXPECT_TRUE(Send(c.id));
    EXPECT_TRUE(Shown(Message(3705, c.name))) << c.id;
  }
}

TEST_F(MacroCommandTest, RunCommandsRunTheMacroTheirValueNames) {
  // A run command without a value still counts as handled, but nothing reaches the script host.
  EXPECT_TRUE(Send(341));
  EXPECT_TRUE(Send(342));
  EXPECT_TRUE(Send(77));
  EXPECT_TRUE(script_.log.empty());

  EXPECT_TRUE(Send(341, u"Fix"));
  EXPECT_TRUE(Send(342, u"Tidy"));
  // The key is given in lower case and still finds Fix, whose key is shown as Ctrl+M.
  EXPECT_TRUE(Send(340, u"ctrl+m"));
  // A macro run by name counts as run, found or not; a key without a macro does not.
  EXPECT_TRUE(Send(341, u"Nowhere"));
  EXPECT_FALSE(Send(340, u"ctrl+q"));
  // An entry reads scope, file, macro: 341 runs in scope 0 and 342 in scope 1. The unknown name
  // and the unknown key leave no entry.
  EXPECT_EQ(script_.log, (std::vector<std::string>{"0:application:Fix", "1:application:Tidy", "0:application:Fix"}));
  EXPECT_TRUE(Send(461));
}

TEST_F(MacroCommandTest, TheMacrosDialogRunsThePickedMacro) {
  EXPECT_TRUE(Send(20815));
  EXPECT_TRUE(script_.log.empty());
  dialogs_.picked = u"Fix";
  EXPECT_TRUE(Send(20815));
  EXPECT_EQ(script_.log, std::vector<std::string>{"0:application:Fix"});
}

TEST_F(MacroCommandTest, AMacroRunDuringRecordingRecordsItsRunAndNoneOfItsSteps) {
  ASSERT_TRUE(Send(20817));
  // Lets the running macro try to record an undo step of its own, which must not reach the
  // recording.
  script_.during = [](const std::string&) { pvRecordUndoRedo(57643); };
  EXPECT_TRUE(Send(341, u"Fix"));
  const PVRecordedStatement* statement = recording().GetStatements();
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(std::u16string(statement->GetText()), u"Application.Run \"Fix\"");
  EXPECT_EQ(statement->GetNext(), nullptr);
  EXPECT_TRUE(recording().IsRecordingMacro());
}

TEST_F(MacroCommandTest, TheChainSaysWhetherATargetTookTheCommand) {
  PVCommand unknown(12345, nullptr);
  // Starts as true so that the false checked below can only come from the call.
  bool taken = true;
  EXPECT_FALSE(pvDispatchToChain(unknown, &taken));
  EXPECT_FALSE(taken);
  EXPECT_TRUE(ui_.shown().empty());
  PVCommand missing(340, nullptr);
  missing.SetString(u"ctrl+q");
  // The result and `taken` are separate answers: a target took this command but found no macro for
  // the key, while nobody took 12345.
  EXPECT_FALSE(pvDispatchToChain(missing, &taken));
  EXPECT_TRUE(taken);
}

// Typing into the active document while recording: one statement for the
// run, ended when the recording stops.
TEST_F(MacroCommandTest, ATypingRunBecomesOneStatementOfTheRecordedMacro) {
  PVDocEditor editor;
  edtest::load(editor, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>xy</p></d>");
  PVNode* p = editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0);
  // Offset 1 puts the caret between x and y.
  editor.SetSelection(PVCaretPos(PVSpan(p, 1, 1), &editor, false));
  editor.SetParent(engine_.get());
  gActiveEditor = &editor;
  ASSERT_TRUE(Send(20817));
  for (char16_t c : std::u16string(u"a]]>b")) {
    PVCommand typed(PVCommand::kTypedCharacter, nullptr);
    typed.SetChar(c);
    EXPECT_TRUE(pvDispatchToChain(typed));
  }
  ASSERT_TRUE(Send(20817));
  // The editor is a local of this test, so the global pointer to it is cleared before it goes out
  // of scope.
  gActiveEditor = nullptr;
  ASSERT_EQ(dialogs_.saved.size(), 1u);
  // The typed "]]>" is split into "]]" and ">" joined by +, so the recorded text holds no sequence
  // that would end a CDATA section when the macro is stored in a macros file.
  EXPECT_EQ(pvToUtf8(dialogs_.saved[0]), "\r\nSelection.PasteStringAsText \"a]]\"+\">\"+\"b\"\r\n");
}

}  // namespace
