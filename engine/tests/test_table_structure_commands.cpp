// The table structure commands as the author sends them, with the caret in
// a cell of an HTML and of a CALS table: each changes the grid and the
// markup as expected, undo gives the document back byte for byte, redo
// gives the markup of the first time; commands that cannot run where the
// caret is refuse with their code and change nothing.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "commands/pvtablegrid.h"
#include "commands/tests/gridlayouttext.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/tables/pvtablecelloperations.h"
#include "engine/tables/pvtablecommandfailure.h"
#include "engine/tables/pvtablecursor.h"
#include "engine/tables/pvtablefailure.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"

#include <memory>
#include <string>

namespace {

// Both fixtures have one table of this shape: h1 | h23 (two columns) in the
// head; a1 two rows high, a2, a3; b23 two columns wide; c1, c2, c3.
constexpr char kShape[] = "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x1 | 0,3 1,3 2,3";

struct Fixture {
  const char* file;
  const char16_t* cellType;
  const char16_t* headType;
};
constexpr Fixture kHtml{"tables/edits-html.xml", u"td", u"th"};
constexpr Fixture kCals{"tables/edits-cals.xml", u"entry", u"entry"};

class TableStructureCommands : public testing::TestWithParam<Fixture> {
protected:
  void SetUp() override { edtest::open(*editor, edtest::testData(GetParam().file)); }
  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }

  PVNode* CellNamed(const std::string& text) {
    for (const char16_t* type : {GetParam().cellType, GetParam().headType}) {
      for (int k = 0; PVNode* cell = edtest::find(Doc(), type, k); ++k) {
        const PVWChar* own = static_cast<PVContentNode*>(cell)->GetText();
        if (own && pvToUtf8(own) == text) return cell;
      }
    }
    return nullptr;
  }
  void CaretIn(const std::string& text) {
    PVNode* cell = CellNamed(text);
    ASSERT_NE(cell, nullptr) << text;
    editor->SetSelection(PVCaretPos(PVSpan(cell, 1, 1), editor.get(), false));
  }
  std::string Shape() {
    PVTableCursor cursor(*editor, edtest::find(Doc(), GetParam().cellType));
    return cursor.GetGrid() ? pvGridLayoutText(*cursor.GetGrid()) : "";
  }
  std::string CaretCellText() {
    PVNode* node = editor->GetSelection()->GetContainerNode();
    const PVWChar* text = node && node->HasText() ? static_cast<PVContentNode*>(node)->GetText() : nullptr;
    return text ? pvToUtf8(text) : "";
  }
  std::string CellOrder() {
    PVTableCursor cursor(*editor, edtest::find(Doc(), GetParam().cellType));
    std::string order;
    for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
      if (!order.empty()) order += " |";
      for (PVNode* cell = cursor.FirstCell(row); cell; cell = cursor.NextCell())
        order += " " + pvToUtf8(static_cast<PVContentNode*>(cell)->GetText());
    }
    return order.substr(1);
  }
  bool Send(PVInt32 id, PVInt32 count = 0) {
    PVCommand command(id, nullptr);
    if (count) command.SetInt(count);
    return pvDispatchCommand(*editor, command);
  }
  // The failure that the command's operation raises on the caret's place
  // (null when it takes the command); the caller discards it.
  Failure* Refusal(PVInt32 id) {
    PVCommand command(id, nullptr);
    std::unique_ptr<PVOperation> operation;
    try {
      operation.reset(editor->CreateOperation(command));
      if (operation) operation->ExecuteCommand(command);
    } catch (Failure* failure) {
      return failure;
    }
    return nullptr;
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

struct Case {
  const char* name;
  PVInt32 id;
  PVInt32 count;
  const char* cell;
  const char* shape;      // the grid after the command
  const char* caretCell;  // the text of the cell the caret goes to
};

const Case kCases[] = {
    {"delete the first column", 20700, 0, "a1", "0,0+2x1 | 0,1 1,1 | 0,2+2x1 | 0,3 1,3", "a2"},
    {"delete the last row", 20701, 0, "c2", "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x1", "b23"},
    {"delete the head row", 20701, 0, "h1", "0,0+1x2 1,0 2,0 | 1,1+2x1 | 0,2 1,2 2,2", "a1"},
    {"insert three rows below", 20706, 3, "c3",
     "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x1 | 0,3 1,3 2,3 | 0,4 1,4 2,4 | 0,5 1,5 2,5 | 0,6 1,6 2,6", ""},
    {"insert a row above the tall cell", 20705, 0, "a1",
     "0,0 1,0+2x1 | 0,1 1,1 2,1 | 0,2+1x2 1,2 2,2 | 1,3+2x1 | 0,4 1,4 2,4", ""},
    {"insert a column right of the last", 20704, 0, "a3",
     "0,0 1,0+2x1 3,0 | 0,1+1x2 1,1 2,1 3,1 | 1,2+2x1 3,2 | 0,3 1,3 2,3 3,3", ""},
    {"insert two columns left of the first", 20703, 2, "c1",
     "0,0 1,0 2,0 3,0+2x1 | 0,1+1x2 1,1+1x2 2,1+1x2 3,1 4,1 | 3,2+2x1 | 0,3 1,3 2,3 3,3 4,3", ""},
    {"contract the wide head cell from the right", 20727, 0, "h23", "0,0 1,0 2,0 | 0,1+1x2 1,1 2,1 | 1,2+2x1 | 0,3 1,3 2,3",
     "h23"},
    {"contract the tall cell from the bottom", 20725, 0, "a1", "0,0 1,0+2x1 | 0,1 1,1 2,1 | 0,2 1,2+2x1 | 0,3 1,3 2,3",
     "a1"},
    {"merge a cell with the one right of it", 20711, 0, "a2",
     "0,0 1,0+2x1 | 0,1+1x2 1,1+2x1 | 1,2+2x1 | 0,3 1,3 2,3", "a2 a3"},
    {"merge a cell with the one left of it", 20709, 0, "a3",
     "0,0 1,0+2x1 | 0,1+1x2 1,1+2x1 | 1,2+2x1 | 0,3 1,3 2,3", "a3 a2"},
    // The row the wide cell leaves has no cell then: it goes, and the tall
    // cell beside it is one row shorter.
    {"merge a wide cell with the two above it", 20712, 0, "b23", "0,0 1,0+2x1 | 0,1 1,1+2x1 | 0,2 1,2 2,2",
     "b23 a2 a3"},
    {"merge a wide cell with the two below it", 20710, 0, "b23",
     "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2+2x2 | 0,3", "b23 c2 c3"},
    {"split a wide cell by column contracts it", 20718, 0, "b23",
     "0,0 1,0+2x1 | 0,1+1x2 1,1 2,1 | 1,2 2,2 | 0,3 1,3 2,3", "b23"},
};

TEST_P(TableStructureCommands, EachCommandChangesTheTableAndUndoAndRedoAreByteExact) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    editor = std::make_unique<PVDocEditor>();
    SetUp();
    ASSERT_EQ(Shape(), kShape);
    const std::string before = Written();
    CaretIn(c.cell);
    ASSERT_TRUE(Send(c.id, c.count));
    const std::string after = Written();
    EXPECT_EQ(Shape(), c.shape) << after;
    if (*c.caretCell) { EXPECT_EQ(CaretCellText(), c.caretCell); }
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
  }
}

TEST_P(TableStructureCommands, CommandsThatCannotRunRefuseWithTheirCodeAndMessages) {
  using F = PVTableCommandFailure;
  struct Refused {
    PVInt32 id;
    const char* cell;  // null: the caret outside the table
    F::Family family;
    PVInt32 code;
    PVUInt16 remedy, description;
  };
  const Refused cases[] = {
      {20700, nullptr, F::kColumn, 1, 4990, 4993},
      {20701, nullptr, F::kRow, 1, 5000, 5003},
      {20703, nullptr, F::kInsertColumns, 1, 5030, 5031},
      {20706, nullptr, F::kInsertRows, 1, 5033, 5034},
      {20725, nullptr, F::kContract, 1, 4980, 4981},
  };
  const std::string before = Written();
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.cell) CaretIn(c.cell);
    else editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"title"), 0, 0), editor.get(), false));
    Failure* failure = Refusal(c.id);
    auto* refusal = dynamic_cast<PVTableCommandFailure*>(failure);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetFamily(), c.family);
    EXPECT_EQ(refusal->GetCode(), c.code);
    EXPECT_EQ(std::u16string(refusal->GetRemedy()), pvLoadMessage(c.remedy));
    EXPECT_EQ(std::u16string(refusal->GetDescription()), pvLoadMessage(c.description));
    pvDiscardFailure(failure);
  }
  // A region check refuses a change that would cut a spanning cell.
  const struct {
    PVInt32 id;
    const char* cell;
    PVUInt16 message;
  } cuts[] = {{20700, "a3", 4997}, {20701, "a2", 5008}};
  for (const auto& c : cuts) {
    CaretIn(c.cell);
    Failure* failure = Refusal(c.id);
    auto* cut = dynamic_cast<PVTableFailure*>(failure);
    ASSERT_NE(cut, nullptr) << c.id;
    EXPECT_EQ(std::u16string(cut->GetDescription()), pvLoadMessage(c.message));
    pvDiscardFailure(failure);
  }
  // A cell one row high cannot contract by rows: silently refused.
  CaretIn("c1");
  EXPECT_EQ(Refusal(20725), &gDefaultFailure);
  pvDiscardFailure(&gDefaultFailure);
  EXPECT_EQ(Written(), before);
}

TEST_P(TableStructureCommands, InsertedRowsRecordTheirCountAndRedoBringsBackTheSameRows) {
  CaretIn("c3");
  PVCommand command(20706, nullptr);
  command.SetInt(3);
  std::unique_ptr<PVOperation> operation(editor->CreateOperation(command));
  ASSERT_NE(operation, nullptr);
  operation->ExecuteCommand(command);
  PVWChar* statement = operation->GetScriptText();
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(pvToUtf8(statement), "Selection.InsertRowsBelow 3");
  pvFree(statement);
  operation.reset();

  ASSERT_TRUE(Send(20706, 3));
  PVTableCursor cursor(*editor, CellNamed("c3"));
  ASSERT_TRUE(cursor.GoToRow(4));
  PVNode* firstNew = cursor.CurrentRow();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Shape(), kShape);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  PVTableCursor again(*editor, CellNamed("c3"));
  ASSERT_TRUE(again.GoToRow(4));
  EXPECT_EQ(again.CurrentRow(), firstNew);
}

// The cells of the first body row, in their order.
std::vector<PVNode*> cellsOfRow(PVTableCursor& cursor, PVInt32 row) {
  std::vector<PVNode*> cells;
  if (!cursor.GoToRow(row)) return cells;
  for (PVNode* cell = cursor.FirstCell(); cell; cell = cursor.NextCell()) cells.push_back(cell);
  return cells;
}

TEST_P(TableStructureCommands, RedoOfInsertedColumnsBringsBackTheSameCells) {
  CaretIn("a3");
  ASSERT_TRUE(Send(20704, 2));
  const std::string inserted = Written();
  std::vector<PVNode*> before;
  {
    PVTableCursor cursor(*editor, CellNamed("a3"));
    before = cellsOfRow(cursor, 3);
  }
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Shape(), kShape);
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_EQ(Written(), inserted);
  PVTableCursor again(*editor, CellNamed("a3"));
  EXPECT_EQ(cellsOfRow(again, 3), before);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Shape(), kShape);
}

// Rows and columns without spans change places with their neighbours; the
// text of the first cell of each row after the move, row by row.
TEST_P(TableStructureCommands, RowsAndColumnsMoveAndUndoPutsEveryPartBack) {
  const std::string moves = GetParam().cellType == kHtml.cellType ? "tables/moves-html.xml" : "tables/moves-cals.xml";
  const struct {
    PVInt32 id;
    const char* cell;
    const char* order;  // each row's cells after the move
  } cases[] = {
      {20714, "a1", "h2 h1 h3 | a2 a1 a3 | b2 b1 b3"},
      {20713, "b3", "h1 h3 h2 | a1 a3 a2 | b1 b3 b2"},
      {20715, "a2", "h1 h2 h3 | b1 b2 b3 | a1 a2 a3"},
      {20717, "a1", "a1 a2 a3 | h1 h2 h3 | b1 b2 b3"},  // into the head, the head row into the body
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(moves));
    const std::string before = Written();
    CaretIn(c.cell);
    ASSERT_TRUE(Send(c.id));
    EXPECT_EQ(CellOrder(), c.order);
    EXPECT_EQ(CaretCellText(), c.cell);
    const std::string after = Written();
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
  }
  // At the edges the moves refuse with their codes.
  using F = PVTableCommandFailure;
  const struct {
    PVInt32 id;
    const char* cell;
    F::Family family;
    PVInt32 code;
  } edges[] = {{20713, "a1", F::kColumn, 5}, {20714, "a3", F::kColumn, 8}, {20717, "h1", F::kRow, 5},
               {20715, "b1", F::kRow, 8}};
  for (const auto& c : edges) {
    CaretIn(c.cell);
    Failure* failure = Refusal(c.id);
    auto* refusal = dynamic_cast<PVTableCommandFailure*>(failure);
    ASSERT_NE(refusal, nullptr) << c.id;
    EXPECT_EQ(refusal->GetFamily(), c.family);
    EXPECT_EQ(refusal->GetCode(), c.code);
    pvDiscardFailure(failure);
  }
}

INSTANTIATE_TEST_SUITE_P(HtmlAndCals, TableStructureCommands, testing::Values(kHtml, kCals),
                         [](const testing::TestParamInfo<Fixture>& info) {
                           return std::string(info.param.cellType == kHtml.cellType ? "Html" : "Cals");
                         });

// The merged content must be allowed in the cell: two entries of one
// paragraph each stay apart, an entry and an empty one merge.
TEST(TableMergeValidity, AMergeWhoseContentTheCellCannotHoldFailsSilently) {
  auto editor = std::make_unique<PVDocEditor>();
  edtest::open(*editor, edtest::testData("tables/merge-validity.xml"));
  PVDocument& document = *editor->GetDocument();
  const std::string before = edtest::written(document);
  auto mergeRightAt = [&](int para) {
    editor->SetSelection(PVCaretPos(PVSpan(edtest::find(document, u"para", para), 0, 0), editor.get(), false));
    PVCommand command(PVMergeCellOperation::kRight, nullptr);
    return pvDispatchCommand(*editor, command);
  };
  EXPECT_FALSE(mergeRightAt(0));
  pvSetFailure(nullptr);
  EXPECT_EQ(edtest::written(document), before);
  EXPECT_TRUE(mergeRightAt(1));
  EXPECT_NE(edtest::written(document).find("<entry namest=\"c2\" nameend=\"c3\"><para>b</para></entry>"),
            std::string::npos)
      << edtest::written(document);
}

}  // namespace
