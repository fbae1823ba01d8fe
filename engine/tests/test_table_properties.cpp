// The table properties command as an Edit Table pane sends it: the record
// read from the document and the one the sheet collected differ in a few
// fields, the table parts change as the fields say, undo gives the document
// back byte for byte, redo gives the markup of the first time; a row moves
// between head, body and foot where the table allows it; the results stay
// valid against their document types.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/tables/pvtablepropsoperation.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Props = PVTableProperties;

struct Pane : PVTablePropsRecords {
  const PVTableProperties* ShownRecord() const override { return &shown; }
  const PVTableProperties* AppliedRecord() const override { return &applied; }
  PVTableProperties shown, applied;
};

// A field as the reader found it and as the sheet gives it back.
struct Change {
  Props::Field field;
  const char16_t* was;
  const char16_t* now;
};

struct Case {
  const char* name;
  const char* file;
  const char16_t* cellType;
  const char* cell;
  std::vector<Change> changes;
  std::vector<std::string> expected;  // lines of the markup after the command
};

const char kHtml[] = "tables/props-html.xml";
const char kCals[] = "tables/props-cals.xml";

const Case kCases[] = {
    {"a column of data cells becomes a column of header cells with the header cell's colour",
     kHtml, u"td", "a1",
     {{Props::kColumnCellType, u"TD", u"TH"}, {Props::kColumnBgColor, u"", u"#FF0000"}},
     {"<tr><th bgcolor=\"#FF0000\">a1</th><td>a2</td></tr>",
      "<tr><th rowspan=\"2\" bgcolor=\"#FF0000\">b1</th><td>b2</td></tr>", "<tr><td>c2</td></tr>"}},
    {"the table's width with its unit, its border, an alignment matched to the declared value",
     kHtml, u"td", "a2",
     {{Props::kTableWidth, u"", u"50"}, {Props::kTableWidthUnit, u"", u"%"}, {Props::kTableBorder, u"1", u"2"},
      {Props::kCellAlign, u"", u"CENTER"}},
     {"<table border=\"2\" width=\"50%\">", "<tr><td>a1</td><td align=\"center\">a2</td></tr>"}},
    {"a row's colour and height go to each of its cells", kHtml, u"td", "b2",
     {{Props::kRowBgColor, u"", u"yellow"}, {Props::kRowHeight, u"", u"20"}},
     {"<tr><td rowspan=\"2\" bgcolor=\"yellow\" height=\"20\">b1</td><td bgcolor=\"yellow\" height=\"20\">b2</td></tr>"}},
    {"the first body row becomes the head: a head is made before the body", kHtml, u"td", "a1",
     {{Props::kRowSection, u"tbody", u"thead"}},
     {"<thead><tr><td>a1</td><td>a2</td></tr></thead>", "<tbody>"}},
    {"the table's column separator goes on the group and on every entry", kCals, u"entry", "a1",
     {{Props::kTableColSep, u"", u"0"}},
     {"<tgroup cols=\"3\" colsep=\"0\">",
      "<row><entry colsep=\"0\">a1</entry><entry colname=\"c2\" colsep=\"0\">a2</entry><entry colsep=\"0\">a3</entry></row>",
      "<row><entry colsep=\"0\">c1</entry><entry spanname=\"s23\" colsep=\"0\">c23</entry></row>"}},
    {"a renamed column takes its references along", kCals, u"entry", "a2",
     {{Props::kColumnName, u"c2", u"mid"}},
     {"<colspec colname=\"mid\" colwidth=\"1*\"/>", "<spanspec spanname=\"s23\" namest=\"mid\" nameend=\"c3\"/>",
      "<entry colname=\"mid\">a2</entry>", "<entry namest=\"c1\" nameend=\"mid\">b12</entry>"}},
    {"a column's width joins its unit; the frame of the outer table", kCals, u"entry", "a2",
     {{Props::kColumnWidth, u"1", u"2"}, {Props::kColumnWidthUnit, u"*", u"* wide"},
      {Props::kTableFrame, u"all", u"none"}},
     {"<informaltable frame=\"none\">", "<colspec colname=\"c2\" colwidth=\"2*\"/>"}},
    {"the last body row becomes the foot", kCals, u"entry", "c1",
     {{Props::kRowSection, u"tbody", u"tfoot"}, {Props::kRowRowSep, u"", u"1"}},
     {"<tfoot><row rowsep=\"1\"><entry rowsep=\"1\">c1</entry><entry spanname=\"s23\" rowsep=\"1\">c23</entry></row></tfoot>"}},
};

class TableProperties : public testing::Test {
protected:
  void Open(const char* file) {
    editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(file));
  }
  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  void CaretIn(const char16_t* type, const std::string& text) {
    for (int k = 0; PVNode* cell = edtest::find(Doc(), type, k); ++k) {
      const PVWChar* own = static_cast<PVContentNode*>(cell)->GetText();
      if (own && pvToUtf8(own) == text) {
        editor->SetSelection(PVCaretPos(PVSpan(cell, 1, 1), editor.get(), false));
        return;
      }
    }
    FAIL() << text;
  }
  void Give(const std::vector<Change>& changes) {
    pane = Pane{};
    for (const Change& c : changes) {
      pane.shown[c.field] = c.was;
      pane.applied[c.field] = c.now;
    }
  }
  bool Send(PVInt32 id, void* pointer = nullptr) {
    PVCommand command(id, nullptr);
    if (pointer) command.SetPointer(pointer);
    return pvDispatchCommand(*editor, command);
  }
  // The operation the command makes, executed but not done.
  std::unique_ptr<PVTablePropsOperation> Prepared() {
    PVCommand command(PVTablePropsOperation::kCommandId, nullptr);
    command.SetPointer(static_cast<PVTablePropsRecords*>(&pane));
    auto operation = std::make_unique<PVTablePropsOperation>(editor.get());
    operation->ExecuteCommand(command);
    return operation;
  }

  std::unique_ptr<PVDocEditor> editor;
  Pane pane;
};

// Each markup line, without its leading blanks, among the lines written.
void expectLines(const std::string& written, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
}

void keepFirstError(void* why, xmlErrorPtr error) {
  auto& text = *static_cast<std::string*>(why);
  if (error && error->level >= XML_ERR_ERROR && text.empty()) text = error->message ? error->message : "error";
}

// The first error that libxml2's validation against the document type
// finds in the document, prolog and all; empty for a valid document.
std::string firstValidityError(PVDocument& document) {
  PVDocWriter writer(document);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  const std::string text = pvToUtf8(out.GetText());
  std::string why;
  xmlSetStructuredErrorFunc(&why, keepFirstError);
  xmlDocPtr parsed = xmlReadMemory(text.data(), int(text.size()), "edited.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_DTDVALID | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
  xmlFreeDoc(parsed);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return parsed ? why : "not parsed";
}

TEST_F(TableProperties, EachChangeOfTheRecordChangesThePartsAndUndoAndRedoAreByteExact) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(c.file);
    const std::string before = Written();
    CaretIn(c.cellType, c.cell);
    Give(c.changes);
    ASSERT_TRUE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
    const std::string after = Written();
    expectLines(after, c.expected);
    EXPECT_EQ(firstValidityError(Doc()), "");
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), after);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), before);
  }
}

TEST_F(TableProperties, AnUnchangedRecordBuildsNoPairAndDoOnlyRestoresTheSelection) {
  Open(kCals);
  const std::string before = Written();
  CaretIn(u"entry", "b3");
  // The values the document holds, one of them given again in capitals.
  Give({{Props::kTableFrame, u"all", u"ALL"}, {Props::kCellBgColor, u"red", u"RED"}, {Props::kColumnName, u"c3", u"c3"}});
  std::unique_ptr<PVTablePropsOperation> operation = Prepared();
  EXPECT_FALSE(operation->IsPrepared());
  EXPECT_EQ(operation->GetTargetSection(), PVTablePropsOperation::kNoMove);
  operation->Do();
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(pvToUtf8(static_cast<PVContentNode*>(editor->GetSelection()->GetContainerNode())->GetText()), "b3");
}

TEST_F(TableProperties, RowsMayChangeSectionOnlyWhereTheTableAllows) {
  Open(kCals);
  CaretIn(u"entry", "a1");
  Give({});
  std::unique_ptr<PVTablePropsOperation> operation = Prepared();
  using Op = PVTablePropsOperation;
  const struct {
    PVInt32 row, kind;
    bool allowed;
  } cases[] = {
      {0, Op::kHead, true},  {0, Op::kBody, true},   {0, Op::kFoot, false}, {1, Op::kHead, false},
      {2, Op::kFoot, true},  {2, Op::kHead, false},  {1, Op::kFoot, false}, {0, 7, false},
  };
  for (const auto& c : cases) EXPECT_EQ(operation->CanMoveRowToSection(c.row, c.kind), c.allowed) << c.row << " " << c.kind;

  // The only row of a body stays, and the command then changes nothing.
  CaretIn(u"entry", "only");
  const std::string before = Written();
  Give({{Props::kRowSection, u"tbody", u"thead"}});
  operation = Prepared();
  EXPECT_FALSE(operation->CanMoveRowToSection(0, Op::kHead));
  EXPECT_EQ(operation->MoveRowToSection(0, Op::kHead), Op::kNoMove);
  EXPECT_EQ(Written(), before);
}

TEST_F(TableProperties, ARowCoveredByATallCellStaysAndAHeadRowGoesBackToTheBody) {
  Open(kHtml);
  CaretIn(u"td", "c2");
  Give({});
  std::unique_ptr<PVTablePropsOperation> operation = Prepared();
  EXPECT_FALSE(operation->CanMoveRowToSection(2, PVTablePropsOperation::kFoot));
  EXPECT_FALSE(operation->CanMoveRowToSection(1, PVTablePropsOperation::kHead));

  // A row made a head row and sent back again leaves the markup as it was,
  // but for the emptied head, which goes.
  CaretIn(u"td", "a1");
  Give({{Props::kRowSection, u"tbody", u"thead"}});
  ASSERT_TRUE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
  const std::string headed = Written();
  CaretIn(u"td", "a1");
  Give({{Props::kRowSection, u"thead", u"tbody"}});
  ASSERT_TRUE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
  EXPECT_EQ(Written().find("<thead"), std::string::npos) << Written();
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), headed);
}

TEST_F(TableProperties, WithoutItsRecordsTheCommandFailsAndRecordsNothing) {
  Open(kHtml);
  CaretIn(u"td", "a1");
  auto operation = std::make_unique<PVTablePropsOperation>(editor.get());
  PVCommand command(PVTablePropsOperation::kCommandId, nullptr);
  EXPECT_THROW(operation->ExecuteCommand(command), Failure*);
  pvSetFailure(nullptr);
  // Outside a table the pane's records find no table.
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(Doc(), u"title"), 0, 0), editor.get(), false));
  Give({{Props::kTableBorder, u"1", u"2"}});
  const std::string before = Written();
  EXPECT_FALSE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
  pvSetFailure(nullptr);
  EXPECT_EQ(Written(), before);
}

}  // namespace

namespace {

// Over a multi-cell selection the command runs once per cell, as one step.
TEST_F(TableProperties, OverSeveralCellsEachCellChangesInOneStep) {
  Open(kHtml);
  const std::string before = Written();
  CaretIn(u"td", "a2");
  for (const char* text : {"a2", "b2"}) {
    for (int k = 0; PVNode* cell = edtest::find(Doc(), u"td", k); ++k)
      if (pvToUtf8(static_cast<PVContentNode*>(cell)->GetText()) == text)
        editor->GetMultiCellRanges().push_back(std::make_unique<PVSpan>(cell, 0, cell->GetLength()));
  }
  Give({{Props::kCellBgColor, u"", u"silver"}});
  ASSERT_TRUE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
  expectLines(Written(), {"<td bgcolor=\"silver\">a2</td>", "<td bgcolor=\"silver\">b2</td>", "<td>a1</td>"});
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), before);
}

}  // namespace

namespace {

// The sample DocBook document: its first body row becomes a head row, its
// column separators and frame change, and the result stays valid.
TEST_F(TableProperties, TheSampleDocBookDocumentStaysValid) {
  editor = std::make_unique<PVDocEditor>();
  edtest::open(*editor, "/usr/share/doc/docbook-xml/examples/test-4.5.xml");
  ASSERT_EQ(firstValidityError(Doc()), "");
  const std::string before = Written();
  CaretIn(u"entry", "foo");
  Give({{Props::kRowSection, u"tbody", u"thead"}, {Props::kTableColSep, u"", u"0"}, {Props::kTableFrame, u"", u"none"}});
  ASSERT_TRUE(Send(PVTablePropsOperation::kCommandId, static_cast<PVTablePropsRecords*>(&pane)));
  expectLines(Written(), {"<informaltable frame=\"none\">", "<tgroup cols=\"1\" colsep=\"0\">",
                          "<thead><row>\n<entry colsep=\"0\">foo</entry></row></thead>"});
  EXPECT_EQ(firstValidityError(Doc()), "");
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), before);
}

}  // namespace
