// Inserting an HTML table (20707) from its parameters: the table's parts in
// markup order, its attributes, at least one body row, the first cell
// selected, undo and redo exact, and the recorded statement with its eight
// arguments, every text a literal of the macro language.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/commands/pvscriptquote.h"
#include "base/memory/pvheap.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/tables/pvinserttableoperation.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"

#include <memory>
#include <string>

namespace {

class InsertTable : public testing::Test {
protected:
  void SetUp() override {
    edtest::open(*editor, edtest::testData("tables/xhtml-widths.xml"));
    PVNode* paragraph = edtest::find(Doc(), u"p");
    editor->SetSelection(PVCaretPos(PVSpan(paragraph, 2, 2), editor.get(), false));
  }
  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  bool Insert(const PVInsertTableParams& params) {
    PVCommand command(PVInsertTableOperation::kCommandId, const_cast<PVInsertTableParams*>(&params), nullptr);
    return pvDispatchCommand(*editor, command);
  }
  // The markup of the new table: the first table of the document.
  std::string NewTable() {
    const std::string all = Written();
    const std::size_t start = all.find("<table");
    return all.substr(start, all.find("</table>", start) + 8 - start);
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(InsertTable, HeadBodyAndFootComeInMarkupOrderAndTheHeadsFirstCellIsSelected) {
  const std::string before = Written();
  PVInsertTableParams params;
  params.rows = 2;
  params.columns = 3;
  params.width = u"50";
  params.widthUnit = u"%";
  params.border = u"1";
  params.head = params.foot = true;
  ASSERT_TRUE(Insert(params));
  const std::string table = NewTable();
  EXPECT_EQ(table,
            "<table width=\"50%\" border=\"1\"><thead><tr><td></td><td></td><td></td></tr></thead>"
            "<tfoot><tr><td></td><td></td><td></td></tr></tfoot>"
            "<tbody><tr><td></td><td></td><td></td></tr><tr><td></td><td></td><td></td></tr></tbody></table>");
  // The table stands beside the paragraph, not inside it.
  EXPECT_NE(Written().find("25%:</p><table width=\"50%\""), std::string::npos) << Written();
  PVNode* selected = editor->GetSelection()->GetContainerNode();
  EXPECT_EQ(selected, edtest::find(Doc(), u"td"));
  const std::string after = Written();
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
  EXPECT_EQ(Written(), before);
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kRedoCommand, nullptr)));
  EXPECT_EQ(Written(), after);
}

TEST_F(InsertTable, NoRowsStillGiveOneBodyRowAndAUnitWithoutAWidthSetsNoWidth) {
  PVInsertTableParams params;
  params.columns = 2;
  params.widthUnit = u"%";
  ASSERT_TRUE(Insert(params));
  EXPECT_EQ(NewTable(), "<table><tr><td></td><td></td></tr></table>");
}

TEST_F(InsertTable, TheStatementHasEightArgumentsAndQuotesEveryTextAsALiteral) {
  PVInsertTableParams params;
  params.rows = 3;
  params.columns = 2;
  params.background = u"red\":MsgBox 1:\"";
  params.width = u"200";
  PVCommand command(PVInsertTableOperation::kCommandId, &params, nullptr);
  std::unique_ptr<PVOperation> operation(editor->CreateOperation(command));
  ASSERT_NE(operation, nullptr);
  operation->ExecuteCommand(command);
  PVWChar* statement = operation->GetScriptText();
  ASSERT_NE(statement, nullptr);
  const std::string text = pvToUtf8(statement);
  pvFree(statement);
  EXPECT_EQ(text.rfind("Selection.InsertTable 3, 2, ", 0), 0u) << text;
  // The colour's quote cannot close its literal: it is written as the
  // macro language's literal writes it.
  PVWChar* colour = pvScriptStringLiteral(params.background->c_str(), true);
  EXPECT_NE(text.find(pvToUtf8(colour)), std::string::npos) << text;
  EXPECT_NE(pvToUtf8(colour), "\"red\":MsgBox 1:\"\"");
  pvFree(colour);
  EXPECT_NE(text.find("\"200\", \"\", \"\", \"\", \"\""), std::string::npos) << text;
}

// 20702 gives the table around the caret an empty caption, first, with
// the caret in it; a second time only takes the caret there.
TEST_F(InsertTable, ACaptionGoesFirstIntoTheTableAndTheCaretIntoIt) {
  const std::string before = Written();
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"td"), 0, 0), editor.get(), false));
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(20702, nullptr)));
  EXPECT_NE(Written().find("<table width=\"80%\" border=\"1\" cellpadding=\"4\"><caption></caption>"),
            std::string::npos)
      << Written();
  PVNode* caption = edtest::find(Doc(), u"caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(editor->GetSelection()->GetContainerNode(), caption);
  const std::string after = Written();
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"td"), 0, 0), editor.get(), false));
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(20702, nullptr)));
  EXPECT_EQ(Written(), after);
  EXPECT_EQ(editor->GetSelection()->GetContainerNode(), caption);
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
  EXPECT_EQ(Written(), before);
}

}  // namespace
