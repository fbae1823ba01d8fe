// The container change of a table cell: another cell type keeps it a table
// part of the new type's model; any other type, or a change of another
// table part, is refused and changes nothing.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

class CellRenameTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData("editing/cells.html"));
    before = Now();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  bool Rename(PVNode* node, const char16_t* name) {
    editor.SetSelection(PVCaretPos(PVSpan(node, 1, 1), &editor, false));
    PVCommand command(20100, nullptr);
    command.SetQName(PVQName(u"", name));
    return pvDispatchCommand(editor, command);
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string before;
};

TEST_F(CellRenameTest, ACellBecomesACellOfTheOtherType) {
  ASSERT_TRUE(Rename(edtest::find(*editor.GetDocument(), u"td"), u"th"));
  EXPECT_NE(Now().find("<tr><th>a1</th><td>b1</td></tr>"), std::string::npos) << Now();
  // A table node stays one, of the new type's role.
  PVNode* th = edtest::find(*editor.GetDocument(), u"th");
  ASSERT_NE(th, nullptr);
  if (th->GetKind() == kKindTableElement) {
    EXPECT_EQ(static_cast<PVTableElement*>(th)->GetRole(), kPVRoleCell);
  }
  PVOpHistory& history = pvHistoryOf(editor);
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  history.Redo(1);
  EXPECT_NE(Now().find("<tr><th>a1</th>"), std::string::npos) << Now();
}

TEST_F(CellRenameTest, OtherChangesOfTablePartsAreRefused) {
  struct Case {
    const char16_t* part;
    const char16_t* to;
  };
  for (const Case c : {Case{u"td", u"p"}, Case{u"td", u"tr"}, Case{u"tr", u"td"}, Case{u"caption", u"td"}}) {
    EXPECT_FALSE(Rename(edtest::find(*editor.GetDocument(), c.part), c.to)) << pvToUtf8(c.part);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
  }
}

}  // namespace

namespace {

class HeaderCellToggleTest : public CellRenameTest {
protected:
  bool Toggle(PVNode* inside) {
    editor.SetSelection(PVCaretPos(PVSpan(inside, 1, 1), &editor, false));
    PVCommand command(20121, nullptr);
    return pvDispatchCommand(editor, command);
  }
};

TEST_F(HeaderCellToggleTest, ADataCellBecomesAHeaderCellAndBackAgain) {
  ASSERT_TRUE(Toggle(edtest::find(*editor.GetDocument(), u"td")));
  EXPECT_NE(Now().find("<tr><th>a1</th><td>b1</td></tr>"), std::string::npos) << Now();
  PVNode* th = edtest::find(*editor.GetDocument(), u"th");
  ASSERT_NE(th, nullptr);
  EXPECT_EQ(editor.GetSelection()->GetContainerNode(), th);
  ASSERT_TRUE(Toggle(th));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 2);
  pvHistoryOf(editor).Undo(1);
  EXPECT_NE(Now().find("<tr><th>a1</th>"), std::string::npos) << Now();
}

TEST_F(HeaderCellToggleTest, OutsideACellNothingChanges) {
  EXPECT_FALSE(Toggle(edtest::find(*editor.GetDocument(), u"p")));
  EXPECT_FALSE(Toggle(edtest::find(*editor.GetDocument(), u"caption")));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
}

}  // namespace
