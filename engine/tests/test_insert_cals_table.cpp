// Inserting a CALS table (206): the table element or the tgroup alone,
// colspecs and entries named col1..coln, head, body and foot rows, the
// limits of the shape, generated values for required attributes, the
// caret in the first entry, undo exact, and the recorded statement.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/memory/pvheap.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/tables/pvcalstableinsertion.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"

#include <memory>
#include <string>

namespace {

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

class InsertCalsTable : public testing::Test {
protected:
  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  void CaretInFirst(const char16_t* type) {
    PVNode* node = edtest::find(Doc(), type);
    editor->SetSelection(PVCaretPos(PVSpan(node, 3, 3), editor.get(), false));
  }
  static void Fill(PVCommand& command, PVInt32 rows, PVInt32 columns, const PVWChar* element, bool head, bool foot) {
    command.AddIntArg(rows);
    command.AddIntArg(columns);
    command.AddStringArg(element);
    command.AddBoolArg(head);
    command.AddBoolArg(foot);
  }
  bool Insert(PVInt32 rows, PVInt32 columns, const PVWChar* element, bool head, bool foot) {
    PVCommand command(PVInsertCALSTableOperation::kCommandId, nullptr);
    Fill(command, rows, columns, element, head, foot);
    return pvDispatchCommand(*editor, command);
  }

  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

TEST_F(InsertCalsTable, ATableWithHeadAndFootNamesItsColumnsAndTheCaretGoesToTheFirstEntry) {
  edtest::open(*editor, edtest::testData("tables/insert-cals.xml"));
  const std::string before = Written();
  CaretInFirst(u"para");
  ASSERT_TRUE(Insert(2, 3, u"informaltable", true, true));
  const std::string after = Written();
  // A DocBook paragraph may hold an informal table where the caret is.
  EXPECT_NE(after.find("<para>Bef<informaltable><tgroup cols=\"3\"><colspec colnum=\"1\" colname=\"col1\" colwidth=\"*\"/>"),
            std::string::npos)
      << after;
  // Head, foot and body rows, each with its three entries named by column.
  EXPECT_EQ(count(after, "<row>"), 4u);
  EXPECT_EQ(count(after, "<entry colname=\"col3\"/>") + count(after, "<entry colname=\"col3\"></entry>"), 4u) << after;
  const std::size_t head = after.find("<thead>"), foot = after.find("<tfoot>"), body = after.find("<tbody>");
  EXPECT_TRUE(head < foot && foot < body) << after;
  EXPECT_EQ(editor->GetSelection()->GetContainerNode(), edtest::find(Doc(), u"entry"));
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
  EXPECT_EQ(Written(), before);
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kRedoCommand, nullptr)));
  EXPECT_EQ(Written(), after);
}

TEST_F(InsertCalsTable, TheStatementNamesTheShapeAndTheElementAsALiteral) {
  edtest::open(*editor, edtest::testData("tables/insert-cals.xml"));
  CaretInFirst(u"para");
  PVCommand command(PVInsertCALSTableOperation::kCommandId, nullptr);
  Fill(command, 3, 2, u"informaltable", true, false);
  std::unique_ptr<PVOperation> operation(editor->CreateOperation(command));
  ASSERT_NE(operation, nullptr);
  operation->ExecuteCommand(command);
  PVWChar* statement = operation->GetScriptText();
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(pvToUtf8(statement), "Selection.InsertCALSTable 3, 2, \"informaltable\", true, false");
  pvFree(statement);
}

TEST_F(InsertCalsTable, TheShapeKeepsToItsLimits) {
  edtest::open(*editor, edtest::testData("tables/insert-cals.xml"));
  const struct {
    PVInt32 rows, columns;
    std::size_t colspecs, rowsBuilt;
  } cases[] = {{0, 0, 1, 1}, {400, 2, 2, 150}, {1, 200, 150, 1}};
  for (const auto& c : cases) {
    PVCalsTableShape shape;
    shape.rows = c.rows;
    shape.columns = c.columns;
    const std::string text = pvToUtf8(pvBuildCalsTableText(Doc(), shape));
    EXPECT_EQ(count(text, "<colspec"), c.colspecs) << c.rows << "x" << c.columns;
    EXPECT_EQ(count(text, "<row>"), c.rowsBuilt);
    EXPECT_EQ(count(text, "<entry"), c.rowsBuilt * c.colspecs);
  }
}

// A required attribute without a default gets "name-value", the first of
// its allowed values, or for an entity name the first data entity by name;
// the required content of the table is made too.
TEST_F(InsertCalsTable, RequiredAttributesAndContentGetGeneratedValues) {
  edtest::load(*editor, R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p | table)*>
<!ELEMENT p (#PCDATA)>
<!ELEMENT table (title, tgroup)>
<!ATTLIST table frame CDATA #REQUIRED pgwide (yes | no) #REQUIRED orient CDATA #IMPLIED>
<!ELEMENT title (#PCDATA)>
<!ATTLIST title logo ENTITY #REQUIRED>
<!NOTATION png SYSTEM "png">
<!ENTITY zlogo SYSTEM "z.png" NDATA png>
<!ENTITY alogo SYSTEM "a.png" NDATA png>
<!ENTITY text "not data">
<!ELEMENT tgroup (colspec*, thead?, tfoot?, tbody)>
<!ATTLIST tgroup cols CDATA #REQUIRED>
<!ELEMENT colspec EMPTY>
<!ATTLIST colspec colnum CDATA #IMPLIED colname CDATA #IMPLIED colwidth CDATA #IMPLIED>
<!ELEMENT thead (row+)>
<!ELEMENT tfoot (row+)>
<!ELEMENT tbody (row+)>
<!ELEMENT row (entry+)>
<!ELEMENT entry (#PCDATA)>
<!ATTLIST entry colname CDATA #IMPLIED>
]>
<doc><p>Text</p></doc>)");
  CaretInFirst(u"p");
  ASSERT_TRUE(Insert(1, 1, u"table", false, false));
  EXPECT_NE(Written().find(
                "<table frame=\"frame-value\" pgwide=\"yes\"><title logo=\"alogo\"></title><tgroup cols=\"1\">"),
            std::string::npos)
      << Written();
}

// In an empty entry, without a table element, the entry becomes an entry
// table that keeps its column and span names; undo gives the entry back.
TEST_F(InsertCalsTable, AnEntryBecomesAnEntryTableThatKeepsItsColumnNames) {
  edtest::open(*editor, edtest::testData("tables/entrytbl-cals.xml"));
  const std::string before = Written();
  PVNode* entry = edtest::find(Doc(), u"entry", 1);
  editor->SetSelection(PVCaretPos(PVSpan(entry, 0, 0), editor.get(), false));
  ASSERT_TRUE(Insert(1, 2, u"", false, false));
  EXPECT_NE(Written().find("<entry>a1</entry><entrytbl namest=\"c2\" nameend=\"c3\" cols=\"2\"><colspec colnum=\"1\""),
            std::string::npos)
      << Written();
  ASSERT_TRUE(pvDispatchCommand(*editor, *std::make_unique<PVCommand>(PVOperation::kUndoCommand, nullptr)));
  EXPECT_EQ(Written(), before);
}

}  // namespace

// A table element the caret's place does not take, or one the document
// type lacks, is refused silently: nothing changes, and the validator talks
// to the author as before once the checks are over.
TEST_F(InsertCalsTable, ARefusedElementChangesNothingAndLeavesTheMessageLevel) {
  edtest::open(*editor, edtest::testData("tables/insert-cals.xml"));
  CaretInFirst(u"para");
  const std::string before = Written();
  const PVInt32 level = editor->GetValidator().GetMessageLevel();
  for (const PVWChar* element : {u"entry", u"nosuchelement"}) {
    EXPECT_FALSE(Insert(2, 2, element, false, false)) << pvToUtf8(element);
    EXPECT_EQ(editor->GetValidator().GetMessageLevel(), level);
  }
  EXPECT_EQ(Written(), before);
}
