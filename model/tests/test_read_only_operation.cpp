#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnodekinds.h"
#include "model/editing/pvreadonlyoperation.h"
#include "model/document/pvspan.h"
#include "tree_check.h"

#include <gtest/gtest.h>

namespace {

struct ReadOnlyFixture : ::testing::Test {
  Owned<PVDocRoot> root{new PVDocRoot};
  PVElement* element = new PVElement(1);
  PVSpan selection{element, 0, 0};
  void SetUp() override {
    root->AppendChild(element, 0);
    AppendText(element, u"text");
  }
  bool ReadOnly() const { return element->HasFlags(kNodeReadOnly); }
  // Prepares the command's operation; false when it ended the command silently.
  static bool Prepare(PVReadOnlyOperation& op) {
    PVCommand command(op.GetCommandId(), nullptr);
    try {
      op.ExecuteCommand(command);
      return true;
    } catch (Failure* failure) {
      EXPECT_EQ(failure->GetKind(), 0);
      pvThrowFailure(nullptr);
      return false;
    }
  }
};

TEST_F(ReadOnlyFixture, DoUndoRedoToggleTheFlag) {
  PVReadOnlyOperation op(PVReadOnlyOperation::kMakeReadOnly, nullptr, &selection);
  EXPECT_TRUE(op.changesDocument);
  ASSERT_TRUE(Prepare(op));
  EXPECT_EQ(op.GetNode(), element);
  op.Do();
  EXPECT_TRUE(ReadOnly());
  op.Undo();
  EXPECT_FALSE(ReadOnly());
  op.Redo();
  EXPECT_TRUE(ReadOnly());

  PVReadOnlyOperation back(PVReadOnlyOperation::kMakeWritable, nullptr, &selection);
  ASSERT_TRUE(Prepare(back));
  back.Do();
  EXPECT_FALSE(ReadOnly());
  back.Undo();
  EXPECT_TRUE(ReadOnly());
}

TEST_F(ReadOnlyFixture, ACommandThatChangesNothingEndsSilently) {
  element->SetReadOnly();
  PVReadOnlyOperation again(PVReadOnlyOperation::kMakeReadOnly, nullptr, &selection);
  EXPECT_FALSE(Prepare(again));
  EXPECT_TRUE(ReadOnly());
  element->ClearReadOnly();
  PVReadOnlyOperation writable(PVReadOnlyOperation::kMakeWritable, nullptr, &selection);
  EXPECT_FALSE(Prepare(writable));
  PVSpan nowhere(nullptr, 0, 0);
  PVReadOnlyOperation noNode(PVReadOnlyOperation::kMakeReadOnly, nullptr, &nowhere);
  EXPECT_FALSE(Prepare(noNode));
}

}  // namespace
