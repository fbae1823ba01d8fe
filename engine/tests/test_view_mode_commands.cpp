// Revalidating (31): an undo entry that validates the whole document again,
// made only where the structure may be edited.
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

namespace {

bool send(PVDocEditor& editor, PVInt32 id) {
  PVCommand command(id, nullptr);
  return pvDispatchCommand(editor, command);
}

TEST(ViewModeCommands, RevalidatingValidatesTheDocumentAgainAsAnUndoStep) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  pvInstallValidationRun();
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("valid/xhtml.xml"));
  ASSERT_TRUE(editor.IsStructureEditable());
  editor.GetDocument()->SetValidated(false);
  ASSERT_TRUE(send(editor, 31));
  EXPECT_TRUE(editor.GetDocument()->IsValidated());
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 1);
  EXPECT_FALSE(editor.IsModified());
  editor.GetDocument()->SetValidated(false);
  ASSERT_TRUE(send(editor, PVOperation::kUndoCommand));
  EXPECT_TRUE(editor.GetDocument()->IsValidated());
  pvSetUserInterface(nullptr);
}

}  // namespace
