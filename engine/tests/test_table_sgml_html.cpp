// The table commands on an HTML 4.01 Transitional page read as SGML through
// the system catalogs: a new table, then rows and columns around its cells;
// after each command the page, saved and read again, is valid under its
// DTD, and undo gives back the text before the command.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvtextencoder.h"
#include "base/streams/pvfilestream.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditorsave.h"
#include "engine/tables/pvinserttableoperation.h"
#include "engine/tables/pvtablecolumnoperations.h"
#include "engine/tables/pvtablerowoperations.h"
#include "model/doctype/pvvalidationerrors.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr char kLooseDtd[] = "/usr/share/sgml/html/dtd/4.01/loose.dtd";

// The fixture opens an SGML page that is valid under its DTD and gives the test two ways to judge
// a command: the markup as text, compared around undo and redo, and the parser's error count after
// a save and a fresh read.
class TableSgmlHtml : public testing::Test {
protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so a machine without the DTD reports a
    // skip and not a failure.
    if (!std::filesystem::exists(kLooseDtd)) GTEST_SKIP() << "no HTML 4.01 DTD";
    edtest::open(*editor, edtest::testData("tables/html401-loose.html"));
    ASSERT_NE(Doc().GetDocType(), nullptr);
    // The page must start without errors; otherwise a later count couldn't be blamed on a table
    // command.
    EXPECT_EQ(ErrorCount(Doc()), 0);
    Doc().SetOutputEncoding(PVTextEncoder::kUtf8);
  }
  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  // A document without an error list counts as having no errors.
  static PVInt32 ErrorCount(const PVDocument& document) {
    const PVValidationErrors* errors = document.GetValidationErrors();
    return errors ? errors->ErrorCount() : 0;
  }
  // A count of 0 adds no argument, and the command then inserts a single row or column.
  bool Send(PVInt32 id, PVInt32 count = 0) {
    PVCommand command(id, nullptr);
    if (count) command.SetInt(count);
    return pvDispatchCommand(*editor, command);
  }
  // The page saved to a file of its own and read again under its DTD: the
  // parser's error count.
  PVInt32 ErrorsWhenSavedAndReadAgain() {
    // The running number gives each save its own name within the test. A failed save is reported
    // but doesn't stop the helper.
    const std::string file = ::testing::TempDir() + "table-sgml-html-" + std::to_string(++saved_) + ".html";
    int error = 0;
    EXPECT_TRUE(pvSaveEditorDocument(*editor, pvFromUtf8(file), &error)) << error;
    // The page is parsed into a separate document, so the edited one keeps its selection and its
    // undo steps.
    PVDocument again;
    PVDocTypeBuilder builder(true);
    const std::u16string path = pvFromUtf8(file);
    PVFileStream in(path.c_str(), PVStream::kReadBinary);
    builder.ParseStream(&again, in, path.c_str());
    std::filesystem::remove(file);
    return ErrorCount(again);
  }
  void CaretIn(PVNode* node) { editor->SetSelection(PVCaretPos(PVSpan(node, 0, 0), editor.get(), false)); }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  int saved_ = 0;
};

TEST_F(TableSgmlHtml, TableRowAndColumnCommandsKeepThePageValidAndUndoGivesTheTextBack) {
  CaretIn(edtest::find(Doc(), u"P"));
  PVInsertTableParams params;
  params.rows = 2;
  params.columns = 2;
  params.border = u"1";
  const std::string original = Written();
  {
    PVCommand insert(PVInsertTableOperation::kCommandId, &params, nullptr);
    ASSERT_TRUE(pvDispatchCommand(*editor, insert));
  }
  std::string now = Written();
  // The paragraph is closed before the table and another opens after it, because HTML 4.01 allows
  // no table inside a P.
  EXPECT_NE(now.find("</P><TABLE BORDER=\"1\"><TBODY><TR><TD></TD><TD></TD></TR><TR><TD></TD><TD></TD></TR>"
                     "</TBODY></TABLE><P>"),
            std::string::npos)
      << now;
  EXPECT_EQ(ErrorsWhenSavedAndReadAgain(), 0) << now;

  struct Step {
    const char* name;
    PVInt32 id;
    PVInt32 count;
    int cells;  // the cells of the table after the command
  };
  // The steps build on each other from the 2 by 2 table: two rows add 4 cells for 8, one row adds
  // 2 for 10, then each column adds one cell to all 5 rows, for 15 and 20. Changing the order
  // changes the counts.
  const Step steps[] = {{"two rows below", PVInsertRowsOperation::kBelow, 2, 8},
                        {"a row above", PVInsertRowsOperation::kAbove, 0, 10},
                        {"a column right", PVInsertColumnsOperation::kRight, 0, 15},
                        {"a column left", PVInsertColumnsOperation::kLeft, 0, 20}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The first TD is looked up afresh each time, since a row above or a column to the left puts a
    // new cell in front of the old one.
    CaretIn(edtest::find(Doc(), u"TD"));
    const std::string before = Written();
    ASSERT_TRUE(Send(step.id, step.count));
    const std::string after = Written();
    // Used as the number of cells to skip, so when the lookup finds nothing more it equals the
    // number of TD elements on the page.
    int cells = 0;
    while (edtest::find(Doc(), u"TD", cells)) ++cells;
    EXPECT_EQ(cells, step.cells) << after;
    EXPECT_EQ(ErrorsWhenSavedAndReadAgain(), 0) << after;
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
    // Redo also leaves the command applied, which the next step's cell count relies on.
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), after);
  }
  // The bound is inclusive on purpose: with four steps the loop undoes five times, the fifth
  // taking back the inserted table itself. The undo and redo inside each step cancel out, so one
  // undo step remains for each command.
  for (std::size_t i = 0; i <= std::size(steps); ++i) ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), original) << "every step taken back";
}

}  // namespace
