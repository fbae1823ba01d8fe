// The document editor object: made for an owner below the engine, opened
// on a real document, carrying the history commands, and torn down in order.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/operations/pvophistory.h"
#include "engine_fakes.h"
#include "editor_test_support.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using edtest::RecordingDisplay;
using edtest::RecordingOwner;

// Notes in the shared log when the history lets its operation go.
class LoggedOp : public PVOperation {
public:
  // The flags make the history keep the operation and count it as a change. The teardown test
  // relies on this, as it adds the operation without ever running it.
  LoggedOp(std::vector<std::string>& log, PVCmdTarget* target) : PVOperation(40, target), log_(log) {
    changesDocument = true;
    keptInHistory = true;
  }
  ~LoggedOp() override { log_.push_back("operation released"); }

private:
  // Held by reference, so the log has to outlive the history that releases the operation.
  std::vector<std::string>& log_;
};

// The log stands before the owner that writes into it, so it is destroyed after it. The editors
// are locals of the tests and are gone before TearDown takes the user interface away.
class DocEditorTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVHeadlessUserInterface ui{false};
  std::vector<std::string> log;
  RecordingOwner owner{log};
};

TEST_F(DocEditorTest, AnEditorJoinsTheEngineAndItsOwnerAndLeavesBothWhenItCloses) {
  PVEngineBase engine(nullptr);
  // Nothing hands the engine over: the editor finds the existing one and takes it as its parent.
  // The engine is declared first and so outlives the editor.
  std::unique_ptr<PVDocEditor> editor(pvCreateDocEditor(&owner));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->GetParent(), &engine);
  EXPECT_EQ(editor->GetHistoryHolder(), editor.get());
  ASSERT_TRUE(editor->GetHistory());
  EXPECT_EQ(editor->GetEditorKind(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"announced"});
  engine.AddDocumentTarget(editor.get());
  // Closing takes the editor out of the engine's documents, where -1 means not found, and
  // announces a second time to the owner.
  editor->NotifyClosing(nullptr);
  EXPECT_EQ(engine.FindDocumentTarget(editor.get()), -1);
  EXPECT_EQ(log, (std::vector<std::string>{"announced", "announced"}));
}

TEST_F(DocEditorTest, ADocumentOpenedByTheCoreIsEditedUndoneAndRedoneThroughCommands) {
  PVDocEditor editor(&owner);
  edtest::open(editor, edtest::testData("style/docbook.xml"));
  ASSERT_TRUE(editor.GetDocument()->GetRules());
  ASSERT_TRUE(editor.GetSelection());
  // A freshly opened document has its selection in the root element.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), editor.GetDocument()->GetRoot());
  EXPECT_EQ(editor.GetTitle(), u"docbook.xml");

  OpCounts counts;
  auto* op = new CountedOp(counts, &editor, 40);
  op->Do();
  pvHistoryOf(editor).Add(op);
  EXPECT_EQ(editor.GetChangeCount(), 1);
  PVCommand undo(PVDocCmdTarget::kCmdUndo, nullptr);
  EXPECT_TRUE(pvDispatchCommand(editor, undo));
  EXPECT_EQ(editor.GetChangeCount(), 0);
  PVCommand redo(PVDocCmdTarget::kCmdRedo, nullptr);
  EXPECT_TRUE(pvDispatchCommand(editor, redo));
  EXPECT_EQ(counts.redos, 1);
  EXPECT_EQ(editor.GetChangeCount(), 1);
}

TEST_F(DocEditorTest, TeardownTellsTheOwnerOfUnsavedChangesBeforeTheHistoryGoes) {
  auto editor = std::make_unique<PVDocEditor>(&owner);
  editor->SetFileName(u"/tmp/chapter.xml");
  editor->SetMainDisplay(std::make_unique<RecordingDisplay>(log));
  pvHistoryOf(*editor).Add(new LoggedOp(log, editor.get()));
  // Drops what was logged while the editor was made, so that the lines compared below come from
  // the teardown alone.
  log.clear();
  editor.reset();
  // The order matters: the owner hears of the unsaved changes while the history still exists, and
  // the display is detached last.
  EXPECT_EQ(log, (std::vector<std::string>{"unsaved /tmp/chapter.xml", "operation released", "detached"}));
}

TEST_F(DocEditorTest, TeardownWithoutChangesTellsNothingAndDeletesThePreviewFile) {
  const std::filesystem::path preview = std::filesystem::temp_directory_path() / "qn-editor-preview-test.html";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // editor gets its path.
  std::ofstream(preview) << "<html/>";
  {
    PVDocEditor editor(&owner);
    editor.SetPreviewPath(pvFromUtf8(preview.string()));
    log.clear();
  }
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(std::filesystem::exists(preview));
}

// The editor has no owner here. Its destructor must clear the global pointer, which would
// otherwise point at a destroyed object.
TEST_F(DocEditorTest, TheActiveEditorIsForgottenWhenItGoes) {
  {
    PVDocEditor editor;
    gActiveEditor = &editor;
  }
  EXPECT_EQ(gActiveEditor, nullptr);
}

}  // namespace
