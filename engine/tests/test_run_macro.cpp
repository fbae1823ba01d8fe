// Running macros (77, 340, 341, 342): the macro's edits as one undo step
// with the selections around it, the change count, the recorded statement,
// and a macro that did not run or closed its document.
#include "base/commands/pvoperation.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvinputevent.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/macros/pvmacrosource.h"
#include "engine/operations/pvophistory.h"
#include "engine/tests/engine_startup_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {

constexpr PVInt32 kInsertElement = 20304;

// Runs C++ callbacks as macros: by macro name, or for a prepared script by
// its text; a macro without a callback runs and does nothing.
class CallbackScriptHost : public PVScriptRunHost {
public:
  // The run is noted before the callback starts, and a macro listed in failing still runs its
  // callback first. It therefore reports failure after its edits are made, which is what the
  // rollback test needs.
  bool Run(const PVMacroSource& request) override {
    const std::u16string key = request.macroName.empty() ? request.script : request.macroName;
    ran.push_back(pvToUtf8(request.language + u":" + key));
    if (const auto found = macros.find(key); found != macros.end()) found->second();
    return !failing.contains(key);
  }
  std::map<std::u16string, std::function<void()>> macros;
  std::set<std::u16string> failing;
  std::vector<std::string> ran;
};

// Refuses a single macro name, giving the tests one keyed macro that is found but may not run.
class KeyedMacroHost : public FakeEngineHost {
public:
  bool IsMacroEnabled(std::u16string_view name) override { return name != u"Refused"; }
};

// Joins an engine, one open document and the callback host. Macro files supply names and keys,
// while the work of a macro is the callback stored under its name.
class RunMacroTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
    engine_->GetMacros().SetScriptHost(&scripts_);
    const std::string file = dir_ + "/macros.mcr";
    // The temporary stream is destroyed at the end of this statement, so the file is closed and
    // complete before LoadAppMacros reads it. ThreeParas appears twice, plain and with a key, and
    // both entries reach the same callback.
    std::ofstream(file) << "<Macros><Macro name=\"ThreeParas\" lang=\"JScript\">x</Macro>"
                           "<Macro name=\"Nothing\" lang=\"JScript\">x</Macro>"
                           "<Macro name=\"Close\" lang=\"JScript\">x</Macro>"
                           "<Macro name=\"ThreeParas\" key=\"Ctrl+F5\" lang=\"JScript\">x</Macro>"
                           "<Macro name=\"Refused\" key=\"Ctrl+F6\" lang=\"JScript\">x</Macro></Macros>";
    engine_->GetMacros().LoadAppMacros({{pvFromUtf8(file), false}});
    editor_ = std::make_unique<PVDocEditor>();
    edtest::load(*editor_, "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>a</p></d>");
    engine_->AddDocumentTarget(editor_.get());
    gActiveEditor = editor_.get();
    // Offsets in the root count child elements, so 1,1 is the place after the single paragraph.
    Select(Root(), 1, 1);
    before_ = Now();
    // Inserts a paragraph at the caret and then moves behind it: the selections are 2,2, then 3,3,
    // then 4,4, leaving four paragraphs. A failed ASSERT leaves the lambda, not the test that runs
    // it.
    scripts_.macros[u"ThreeParas"] = [this] {
      for (int i = 0; i < 3; ++i) {
        PVCommand insert(kInsertElement, nullptr);
        insert.SetQNameFromText(u"p");
        ASSERT_TRUE(pvDispatchCommand(*editor_, insert));
        Select(Root(), i + 2, i + 2);
      }
    };
  }
  // Both objects are released here and not by the member destructors, which run after the base
  // class has already torn down.
  void TearDown() override {
    gActiveEditor = nullptr;
    editor_.reset();
    engine_.reset();
    EngineStartupTest::TearDown();
  }

  PVNode* Root() { return editor_->GetDocument()->GetRoot()->ChildAt(0); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor_->SetSelection(PVCaretPos(PVSpan(node, start, end), editor_.get(), false));
  }
  std::string Selection() {
    const PVCaretPos& s = *editor_->GetSelection();
    return std::to_string(s.GetStart()) + "," + std::to_string(s.GetEnd());
  }
  // Goes through the engine, whereas Send goes through the document's editor. The string is a
  // macro name or a key, depending on the command.
  bool Run(PVInt32 id, const PVWChar* name) {
    PVCommand command(id, nullptr);
    command.SetString(name);
    return pvDispatchCommand(*engine_, command);
  }
  // The strings are taken in order: language, script text and, if present, the statement to
  // record.
  bool RunScript(std::vector<const PVWChar*> strings) {
    PVCommand command(77, nullptr);
    for (const PVWChar* s : strings) command.AddStringArg(s);
    return pvDispatchCommand(*engine_, command);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor_, command);
  }
  std::string Now() { return edtest::written(*editor_->GetDocument()); }
  std::vector<std::string> Statements() {
    std::vector<std::string> list;
    for (const PVRecordedStatement* s = engine_->GetMacroRecording().GetStatements(); s; s = s->GetNext())
      list.push_back(pvToUtf8(s->GetText()));
    return list;
  }
  PVOpHistory& History() { return pvHistoryOf(*editor_); }

  // This host and the script host are declared before engine_, which is given their addresses, so
  // they outlive it.
  KeyedMacroHost host_;
  CallbackScriptHost scripts_;
  std::unique_ptr<PVEngine> engine_;
  std::unique_ptr<PVDocEditor> editor_;
  std::string before_;
};

// Three insertions count as one history entry and one change. Undo has to return to the selection
// from before the run, redo to the one the macro left.
TEST_F(RunMacroTest, AMacrosEditsAreOneUndoStepWithTheSelectionsAroundIt) {
  engine_->GetMacroRecording().StartRecording();
  ASSERT_TRUE(Run(341, u"ThreeParas"));
  const std::string after = Now();
  const std::string selectedAfter = Selection();
  EXPECT_EQ(Root()->ChildCount(), 4u);
  EXPECT_EQ(History().DoneCount(), 1);
  EXPECT_EQ(editor_->GetChangeCount(), 1);
  // Only the run is recorded, not the three insertions.
  EXPECT_EQ(Statements(), std::vector<std::string>{"Application.Run \"ThreeParas\""});

  // Moves the selection elsewhere first, so finding 1,1 after undo proves that it came from the
  // history entry and was not simply left alone.
  Select(Root(), 0, 0);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Now(), before_);
  EXPECT_EQ(Selection(), "1,1");
  EXPECT_EQ(editor_->GetChangeCount(), 0);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Now(), after);
  EXPECT_EQ(Selection(), selectedAfter);
}

// The run succeeds, but its group ends empty and is dropped. GetCount covers undone entries as
// well as done ones, and IsGrouping shows that the group was closed.
TEST_F(RunMacroTest, AMacroThatChangesNothingLeavesNoEntryAndTheDocumentUnmodified) {
  ASSERT_TRUE(Run(341, u"Nothing"));
  EXPECT_FALSE(editor_->IsModified());
  EXPECT_EQ(History().GetCount(), 0);
  EXPECT_FALSE(editor_->IsGrouping());
}

TEST_F(RunMacroTest, AKeyedMacroRecordsItsKey) {
  engine_->GetMacroRecording().StartRecording();
  ASSERT_TRUE(Run(340, u"Ctrl+F5"));
  EXPECT_EQ(History().DoneCount(), 1);
  // Without a value the key pressed names the macro.
  PVInputEvent key;
  key.kind = PVInputEvent::kTypedCharacter;
  key.charCode = 0x74;  // F5
  key.modifiers = PVInputEvent::kPress | PVInputEvent::kCtrl;
  // Carries the key event as its argument and no string, so the macro is found from the event. It
  // is a second run and thus a second undo step, recorded with the same key text.
  PVCommand pressed(340, &key);
  ASSERT_TRUE(pvDispatchCommand(*editor_, pressed));
  EXPECT_EQ(History().DoneCount(), 2);
  EXPECT_EQ(Statements(), (std::vector<std::string>{"Application.RunKeyedMacro \"Ctrl+F5\"",
                                                    "Application.RunKeyedMacro \"Ctrl+F5\""}));
}

// Covers a refusal before the run and a failure after it. In the second case three paragraphs were
// already inserted, so text, selection and modified state must all be taken back, with no entry
// left to redo.
TEST_F(RunMacroTest, AMacroThatDoesNotRunLeavesNothingAndFailsSilently) {
  engine_->GetMacroRecording().StartRecording();
  // Refused by the host; then a macro whose run failed after its edits.
  EXPECT_FALSE(Run(340, u"Ctrl+F6"));
  // Failures are listed by macro name, although the run below is started by its key.
  scripts_.failing.insert(u"ThreeParas");
  EXPECT_FALSE(Run(340, u"Ctrl+F5"));
  EXPECT_EQ(Now(), before_);
  EXPECT_EQ(Selection(), "1,1");
  EXPECT_FALSE(editor_->IsModified());
  EXPECT_EQ(History().GetCount(), 0);
  EXPECT_FALSE(editor_->IsGrouping());
  EXPECT_TRUE(Statements().empty());
  EXPECT_TRUE(ui_.shown().empty());
}

TEST_F(RunMacroTest, APreparedScriptRecordsItsThirdStringAsItStands) {
  // Stored under the script's text, since a prepared script has no macro name for the host to look
  // up.
  scripts_.macros[u"three()"] = scripts_.macros[u"ThreeParas"];
  engine_->GetMacroRecording().StartRecording();
  ASSERT_TRUE(RunScript({u"JScript", u"three()", u"Selection.InsertElement \"p\" ' as typed"}));
  EXPECT_EQ(scripts_.ran, std::vector<std::string>{"JScript:three()"});
  EXPECT_EQ(Statements(), std::vector<std::string>{"Selection.InsertElement \"p\" ' as typed"});
  EXPECT_EQ(History().DoneCount(), 1);
  // No callback is stored for this text, so the script runs successfully without doing anything.
  ASSERT_TRUE(RunScript({u"JScript", u"nothing"}));
  EXPECT_EQ(Statements().size(), 1u);  // no third string: nothing recorded
}

// The command fails when nothing can run the script, and must not leave an undo group open on the
// document.
TEST_F(RunMacroTest, APreparedScriptWithoutAScriptHostDoesNotRun) {
  engine_->GetMacros().SetScriptHost(nullptr);
  EXPECT_FALSE(RunScript({u"JScript", u"three()"}));
  EXPECT_FALSE(editor_->IsGrouping());
}

TEST_F(RunMacroTest, AMacroThatClosesItsDocumentMakesNoEntry) {
  // Closes the document in the middle of the run, so whatever finishes the run can't count on the
  // target it started with. The command still succeeds and no active editor remains.
  scripts_.macros[u"Close"] = [this] { engine_->CloseDocumentTarget(editor_.get()); };
  ASSERT_TRUE(Run(341, u"Close"));
  EXPECT_EQ(engine_->GetDocumentTargetCount(), 0);
  EXPECT_EQ(gActiveEditor, nullptr);
}

// Same lookup by name and same single undo step as 341, but even with recording on it adds no
// statement.
TEST_F(RunMacroTest, TheMacroFilesRunAMacroByNameWithoutAStatement) {
  engine_->GetMacroRecording().StartRecording();
  ASSERT_TRUE(Run(342, u"ThreeParas"));
  EXPECT_EQ(History().DoneCount(), 1);
  EXPECT_TRUE(Statements().empty());
}

}  // namespace
