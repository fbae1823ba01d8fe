// The readers of the table properties record: what the Edit Table panes
// show of the table, column, row and cell at the caret, which pages the
// record asks for and which sections the row may move to.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/tables/pvtablepropsreaders.h"
#include "model/nodes/pvcontentnode.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Props = PVTableProperties;

// Each test opens its own document, puts the caret in a cell found by its text and then builds a
// record from the editor. The readers take nothing but the editor, so the selection alone decides
// which table, column, row and cell the record describes.
class TablePropsReaders : public testing::Test {
protected:
  void Open(const char* file) {
    editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(file));
  }
  // Walks the elements of the type in turn until find gives null. A cell may have no text of its
  // own, so the pointer is tested before it is converted. FAIL leaves only this helper: after a
  // miss the test runs on with the old selection.
  void CaretIn(const char16_t* type, const std::string& text) {
    for (int k = 0; PVNode* cell = edtest::find(*editor->GetDocument(), type, k); ++k) {
      const PVWChar* own = static_cast<PVContentNode*>(cell)->GetText();
      if (own && pvToUtf8(own) == text) {
        editor->SetSelection(PVCaretPos(PVSpan(cell, 1, 1), editor.get(), false));
        return;
      }
    }
    FAIL() << text;
  }
  std::unique_ptr<PVDocEditor> editor;
};

struct FieldCase {
  Props::Field field;
  const char16_t* value;
};

// EXPECT rather than ASSERT, so one run reports every field that differs, each with its number.
void expectFields(const Props& record, std::initializer_list<FieldCase> cases) {
  for (const FieldCase& c : cases) EXPECT_EQ(record[c.field], c.value) << "field " << c.field;
}

// A length takes two fields. The table's width reads as 50 with the unit %, while the cell's 120
// has an empty unit because a bare number names none.
TEST_F(TablePropsReaders, HtmlRecordSplitsLengthsAndMergesColumnAndRowValuesIgnoringCase) {
  Open("tables/props-read.xml");
  CaretIn(u"td", "a1");
  const Props record = pvBuildHtmlTableProps(editor.get());
  expectFields(record, {{Props::kTableWidth, u"50"},        {Props::kTableWidthUnit, u"%"},
                        {Props::kTableBorder, u"2"},        {Props::kCellPadding, u"3"},
                        {Props::kCellSpacing, u"4"},        {Props::kTableBgColor, u"#FFFFE0"},
                        {Props::kCaptionVAlign, u""}, {Props::kCellWidth, u"120"},
                        {Props::kCellWidthUnit, u""},       {Props::kCellAlign, u"justify"},
                        {Props::kCellType, u"td"},          {Props::kColumnBgColor, u"red"},
                        {Props::kRowBgColor, u""},          {Props::kRowSection, u"tbody"}});
  // These four flags are set and the one for a second cell page is clear, which goes with the page
  // count of four below.
  for (Props::Flag flag : {Props::kTableFound, Props::kShowColumnPage, Props::kShowRowPage, Props::kShowCellPage})
    EXPECT_TRUE(record.flags[flag]) << flag;
  EXPECT_FALSE(record.flags[Props::kShowSecondCellPage]);
  EXPECT_TRUE(record.flags[Props::kMayBecomeHeadRow]);
  EXPECT_EQ(pvTablePropsPageCount(record), 4);
  // CALS readers see no CALS table here.
  EXPECT_FALSE(pvBuildCalsTableProps(editor.get()).flags[Props::kTableFound]);
}

// The cell's own type is th while the column's type field stays empty, because the column's cells
// disagree. An empty column or row field therefore doesn't mean that the cell at the caret has no
// value.
TEST_F(TablePropsReaders, HtmlCellTakesItsRowsValueAndTheSecondColumnDisagrees) {
  Open("tables/props-read.xml");
  CaretIn(u"th", "b2");
  const Props record = pvBuildHtmlTableProps(editor.get());
  expectFields(record, {{Props::kCellBgColor, u"#C0C0FF"}, {Props::kCellType, u"th"},
                        {Props::kColumnBgColor, u""},      {Props::kColumnCellType, u""},
                        {Props::kRowBgColor, u""},         {Props::kRowHeight, u""}});
}

TEST_F(TablePropsReaders, CalsRecordReadsTheColumnSpecGroupFrameAndItsAllowedValues) {
  Open("tables/props-cals.xml");
  CaretIn(u"entry", "a2");
  const Props record = pvBuildCalsTableProps(editor.get());
  expectFields(record, {{Props::kColumnName, u"c2"}, {Props::kColumnWidth, u"1"}, {Props::kColumnWidthUnit, u"*"},
                        {Props::kTableFrame, u"all"}, {Props::kRowSection, u"tbody"}});
  // The allowed values are optional, so the test must stop here when they are absent; the search
  // below dereferences them. The row of a2 is the first of its body, hence it may become a head
  // row but not a foot row.
  ASSERT_TRUE(record.frameValues.has_value());
  EXPECT_NE(std::find(record.frameValues->begin(), record.frameValues->end(), u"topbot"), record.frameValues->end());
  EXPECT_TRUE(record.flags[Props::kMayBecomeHeadRow]);
  EXPECT_FALSE(record.flags[Props::kMayBecomeFootRow]);
  EXPECT_FALSE(pvBuildHtmlTableProps(editor.get()).flags[Props::kTableFound]);

  // The only row of a body may go nowhere else.
  CaretIn(u"entry", "only");
  // The caret is now in another table, so the record must be built again. Its frame field is empty
  // where the first table's was "all".
  const Props single = pvBuildCalsTableProps(editor.get());
  EXPECT_FALSE(single.flags[Props::kMayBecomeHeadRow]);
  EXPECT_EQ(single[Props::kTableFrame], u"");
}

// The caret stands in the article element itself. A null editor is accepted too and gives the same
// flags as a caret outside tables.
TEST_F(TablePropsReaders, OutsideATableTheRecordIsEmpty) {
  Open("tables/props-cals.xml");
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(*editor->GetDocument(), u"article"), 0, 0), editor.get(), false));
  const Props record = pvBuildCalsTableProps(editor.get());
  EXPECT_FALSE(record.flags[Props::kTableFound]);
  EXPECT_EQ(pvBuildCalsTableProps(nullptr).flags, record.flags);
}

// A table length keeps only leading digits and knows only the percent unit: "2.5cm" stops at the
// point, giving 2, and the rest is dropped. Text without leading digits gives two empty strings.
TEST(TableLengths, WidthsSplitAsTheRecordKeepsThem) {
  const struct {
    const char16_t *text, *number, *unit;
  } cases[] = {{u"50%", u"50", u"%"}, {u"120", u"120", u""}, {u"2.5cm", u"2", u""}, {u"", u"", u""}, {u"wide", u"", u""}};
  for (const auto& c : cases) {
    const auto [number, unit] = pvSplitTableLength(c.text);
    EXPECT_EQ(number, c.number) << pvToUtf8(c.text);
    EXPECT_EQ(unit, c.unit) << pvToUtf8(c.text);
  }
  // A column width is split by looser rules: the fraction in "2.5*" survives, the blank in "30 pt"
  // goes, and a lone "*" is a unit without a number.
  const struct {
    const char16_t *text, *number, *unit;
  } widths[] = {{u"2.5*", u"2.5", u"*"}, {u"30 pt", u"30", u"pt"}, {u"*", u"", u"*"}, {u"12", u"12", u""}};
  for (const auto& c : widths) {
    const auto [number, unit] = pvSplitColumnWidth(c.text);
    EXPECT_EQ(number, c.number) << pvToUtf8(c.text);
    EXPECT_EQ(unit, c.unit) << pvToUtf8(c.text);
  }
}

}  // namespace
