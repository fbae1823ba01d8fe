// Border drags of the views as undoable attribute changes: a column width
// (356) over HTML cells and table widths and over CALS colspecs, a row
// height (371), a cell width (382) and the table marker (46); undo
// restores the markup byte for byte, redo applies again.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvoperation.h"
#include "commands/pvtableresize.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/tables/pvtablecommandfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "style/pvunits.h"

#include <cstdio>

#include <memory>
#include <string>

namespace {

class TableSizeOperations : public testing::Test {
protected:
  void Open(const std::string& name) { edtest::open(*editor, edtest::testData(name)); }
  PVDocument& Doc() { return *editor->GetDocument(); }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor, command);
  }
  bool Resize(const PVColumnResize& request) {
    PVCommand command(356, const_cast<PVColumnResize*>(&request), nullptr);
    return pvDispatchCommand(*editor, command);
  }
  std::string Written() { return edtest::written(Doc()); }
  bool Has(const std::string& text) { return Written().find(text) != std::string::npos; }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(TableSizeOperations, CalsColumnsKeepProportionsAndUnitsAndUndoRestoresTheMarkup) {
  Open("tables/cals-widths.xml");
  const std::string before = Written();
  PVColumnResize request;
  request.table = edtest::find(Doc(), u"tgroup");
  request.widths = {50, 100, 150, 96};
  request.column = 0;
  request.newWidth = 75;  // the second column gives 25 pixels
  ASSERT_TRUE(Resize(request));
  EXPECT_TRUE(Has("colname=\"a\" colwidth=\"1.00*\"")) << Written();
  EXPECT_TRUE(Has("colname=\"b\" colwidth=\"1.00*\""));
  EXPECT_TRUE(Has("colname=\"c\" colwidth=\"2.00*\""));
  // The fixed column keeps its unit: 96 pixels in inches at the screen's resolution.
  char inches[32];
  std::snprintf(inches, sizeof inches, "colname=\"d\" colwidth=\"%.2fin\"", 96.0 / pvUnitDpi(false));
  EXPECT_TRUE(Has(inches)) << Written();
  EXPECT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(before, Written());
  EXPECT_TRUE(Send(PVOperation::kRedoCommand));
  EXPECT_TRUE(Has("colname=\"c\" colwidth=\"2.00*\""));
}

TEST_F(TableSizeOperations, RefusalsChangeNothing) {
  Open("tables/cals-widths.xml");
  const std::string before = Written();
  PVColumnResize request;
  request.table = edtest::find(Doc(), u"tgroup");
  request.widths = {50, 100, 150, 96};
  struct Case {
    PVInt32 column, width;
  };
  // The last CALS column is never resized; a column past the table is no
  // column; widths that would total nothing are refused.
  for (const Case c : {Case{3, 120}, Case{4, 30}, Case{-1, 30}}) {
    request.column = c.column;
    request.newWidth = c.width;
    EXPECT_FALSE(Resize(request)) << c.column;
  }
  request.widths = {0, 0, 0, 0};
  request.column = 0;
  request.newWidth = 0;
  EXPECT_FALSE(Resize(request));
  request.table = nullptr;
  EXPECT_FALSE(Resize(request));
  EXPECT_EQ(before, Written());
}

TEST_F(TableSizeOperations, HtmlCellsTakeTheirColumnsWidthAsPixelsOrPercent) {
  Open("tables/xhtml-widths.xml");
  // The 300-pixel table: "Fixed" (100) and "Automatic" in the first row.
  PVColumnResize request;
  request.table = edtest::find(Doc(), u"table", 1);
  request.tableWidth = 300;
  request.correction = 10;
  request.widths = {110, 90, 100};
  request.column = 0;
  request.newWidth = 140;
  ASSERT_TRUE(Resize(request));
  EXPECT_TRUE(Has("<td width=\"130\">Fixed</td>")) << Written();
  EXPECT_TRUE(Has("<td width=\"50\">Automatic</td>")) << Written();
  EXPECT_TRUE(Has("<td width=\"50\">y</td>"));
  EXPECT_TRUE(Has("<table width=\"300\""));  // not the last column
  EXPECT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_TRUE(Has("<td width=\"100\">Fixed</td>"));
  EXPECT_TRUE(Has("<td>Automatic</td>"));

  // The last column of the 80% table: the percent cell is rewritten and so
  // is the table's width, as a share of the reference width.
  request.table = edtest::find(Doc(), u"table", 0);
  request.tableWidth = 400;
  request.referenceWidth = 500;
  request.correction = 0;
  request.widths = {100, 300};
  request.column = 1;
  request.newWidth = 350;
  ASSERT_TRUE(Resize(request));
  EXPECT_TRUE(Has("<th width=\"22%\">Quarter</th>")) << Written();
  EXPECT_TRUE(Has("<table width=\"90%\""));
}

TEST_F(TableSizeOperations, RowHeightGoesToTheRowsCellsAndUndoRemovesIt) {
  Open("tables/xhtml-widths.xml");
  PVCommand command(371, nullptr);
  command.AddObjectArg(edtest::find(Doc(), u"table", 1));
  command.AddIntArg(1);
  command.AddIntArg(40);
  ASSERT_TRUE(pvDispatchCommand(*editor, command));
  EXPECT_TRUE(Has("<td height=\"40\">x</td><td height=\"40\">y</td>")) << Written();
  EXPECT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_TRUE(Has("<td>x</td><td>y</td>"));
}

TEST_F(TableSizeOperations, CellWidthBecomesAShareOfTheTableOrStaysInPixelsAndZeroRemovesIt) {
  Open("tables/xhtml-widths.xml");
  const std::string before = Written();
  const auto setWidth = [&](const char16_t* type, int skip, PVInt32 width) {
    PVCommand command(382, nullptr);
    command.AddObjectArg(edtest::find(Doc(), type, skip));
    command.AddIntArg(width);
    command.AddIntArg(480);
    return pvDispatchCommand(*editor, command);
  };
  const struct {
    const char16_t* type;
    int skip;
    PVInt32 width;
    const char* markup;
  } cases[] = {
      {u"th", 0, 120, "<th width=\"25%\">Quarter</th>"},  // a percentage stays one
      {u"td", 0, 120, "<td width=\"25%\">a</td>"},        // no width: a share
      {u"td", 3, 120, "<td width=\"120\">Fixed</td>"},    // pixels stay pixels
      {u"th", 0, 0, "<th>Quarter</th>"},                    // 0 removes it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const std::string was = Written();
    ASSERT_TRUE(setWidth(c.type, c.skip, c.width));
    EXPECT_TRUE(Has(c.markup)) << Written();
    EXPECT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), was);
    EXPECT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_TRUE(Has(c.markup));
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), before);
}

TEST_F(TableSizeOperations, TheTableMarkerAddsOneUndoStepThatChangesNoNode) {
  Open("tables/xhtml-widths.xml");
  const std::string before = Written();
  const PVInt32 changes = editor->GetChangeCount();
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"td"), 0, 0), editor.get(), false));
  ASSERT_TRUE(Send(46));
  EXPECT_EQ(Written(), before);
  EXPECT_NE(editor->GetChangeCount(), changes);
  EXPECT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(editor->GetChangeCount(), changes);
  EXPECT_EQ(Written(), before);

  // Outside a table it refuses with the table failure.
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"p"), 0, 0), editor.get(), false));
  PVCommand command(46, nullptr);
  std::unique_ptr<PVOperation> operation(editor->CreateOperation(command));
  ASSERT_NE(operation, nullptr);
  try {
    operation->ExecuteCommand(command);
    ADD_FAILURE() << "no failure";
  } catch (Failure* failure) {
    auto* refusal = dynamic_cast<PVTableCommandFailure*>(failure);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(std::u16string(refusal->GetRemedy()), pvLoadMessage(4982));
    EXPECT_EQ(std::u16string(refusal->GetDescription()), pvLoadMessage(4983));
    pvDiscardFailure(failure);
  }
}

}  // namespace
