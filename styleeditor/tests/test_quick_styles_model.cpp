// The quick styles editor without its window, over Debian's DocBook sample
// and a small sheet: what the rows show, how edits of the selected rows
// reach the sheet, and what Apply, Save and Cancel leave in the file.
#include "styleeditor/quickstyles/pvquickstylesmodel.h"
#include "styleeditor/quickstyles/pvquickstylescontrols.h"

#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "style/tests/styletestsupport.h"
#include "../../model/tests/testdoctype.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Model = PVQuickStylesModel;

// Follows edits from the rows to the sheet and on to the file. Open reads the sheet, FillRows
// makes the rows from a document type, and Select decides which rows SetColumnForSelection
// changes. Edits reach the sheet through MergeEditsIntoSheet, or on the way to the file through
// Apply and Save. After Apply a cancel still restores the starting file, after Save it no longer
// does. The last tests derive the button states from the selection and the size cell from number
// and unit.
constexpr const char* kSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
// The cancel test compares the file with exactly this text, and the sorting test counts on two
// rows with 14pt, so a change here changes what they expect.
constexpr const char* kSheet =
    "para { font-weight: bold; display: block }\n"
    "emphasis { font-style: italic }\n"
    "title, subtitle { font-weight: bold; font-size: 14pt }\n";

class QuickStylesModelTest : public testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test meets an empty model.
    if (!std::filesystem::exists(kSample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
    document_ = openDocument(kSample);
    path_ = folder_.Write("quick.css", kSheet);
    ASSERT_TRUE(model_.Open(path_));
    // FillRows returns the row of the element named, so zero or more means that para was found.
    ASSERT_GE(model_.FillRows(document_->GetDocType(), u"para"), 0);
  }
  int RowOf(std::u16string_view name) const {
    // Rows are looked up by name each time because sorting moves them. The name has to be written
    // as the cell shows it, with its escapes.
    for (int row = 0; row < model_.RowCount(); ++row)
      if (model_.Cell(row, Model::kElement) == name) return row;
    ADD_FAILURE() << "no row " << pvToUtf8(name);
    return 0;
  }
  void Select(std::initializer_list<std::u16string_view> names) {
    std::vector<int> rows;
    for (std::u16string_view name : names) rows.push_back(RowOf(name));
    model_.Select(rows);
  }
  // Taken by value so that there is a string whose address can be passed for the length of the
  // call.
  void Set(int column, std::u16string text) { model_.SetColumnForSelection(column, &text); }
  std::string FileText() const { return readText(pvToUtf8(path_)); }
  // The declarations of the sheet's rule of exactly these selectors, as "name:value;".
  std::string Rule(std::u16string_view selectors) const {
    // The selector list must match as a whole: "emphasis" finds nothing once the rule reads
    // "phrase, emphasis".
    const PVCssRuleItem* rule = model_.GetSheet().FindRuleBySelectors(selectors);
    if (!rule) return "<none>";
    std::string text;
    for (int i = 0; i < rule->ChildCount(); ++i)
      text += pvToUtf8(rule->ChildSelector(i)) + ":" + pvToUtf8(rule->Child(i)->ChildSelector(0)) + ";";
    return text;
  }

  // Members are destroyed in reverse order, so the model goes before the document whose type
  // filled its rows.
  std::unique_ptr<PVDocument> document_;
  SheetFolder folder_;
  std::u16string path_;
  Model model_;
};

TEST_F(QuickStylesModelTest, RowsShowTheLastRuleOfEachElementType) {
  EXPECT_GT(model_.RowCount(), 300);
  const int para = RowOf(u"para");
  EXPECT_EQ(model_.Cell(para, Model::kBold), u"bold");
  EXPECT_EQ(model_.Cell(para, Model::kBlock), u"block");
  EXPECT_EQ(model_.Cell(para, Model::kAlign), u"");
  // subtitle has no rule of its own; the size comes from the rule it shares with title.
  EXPECT_EQ(model_.Cell(RowOf(u"subtitle"), Model::kSize), u"14pt");
}

TEST_F(QuickStylesModelTest, MixedBoldHasNoCommonValueAndOneSettingMakesThemAlike) {
  Select({u"para", u"emphasis"});
  // No value means that the rows differ, here bold against empty. An empty string means that they
  // agree on having none.
  EXPECT_EQ(model_.GetCommonValue(Model::kBold), std::nullopt);
  EXPECT_EQ(model_.GetCommonValue(Model::kAlign), u"");
  Set(Model::kBold, u"bold");
  EXPECT_EQ(model_.GetCommonValue(Model::kBold), u"bold");
  EXPECT_FALSE(model_.IsSaved());
  ASSERT_TRUE(model_.Save());
  EXPECT_EQ(Rule(u"emphasis"), "font-style:italic;font-weight:bold;");
}

TEST_F(QuickStylesModelTest, AnEmptiedCellRemovesThePropertyWhenSaved) {
  Select({u"para"});
  // An empty string is a value to set and takes the property out; display is not touched.
  Set(Model::kBold, u"");
  ASSERT_TRUE(model_.Save());
  EXPECT_EQ(Rule(u"para"), "display:block;");
  EXPECT_EQ(FileText().find("font-weight: bold; display"), std::string::npos) << FileText();
}

TEST_F(QuickStylesModelTest, AnElementOfAGroupGetsItsOwnRuleAndTheGroupKeepsTheOthers) {
  Select({u"subtitle"});
  Set(Model::kItalic, u"italic");
  model_.MergeEditsIntoSheet();
  // The new rule starts with copies of the group's two declarations and adds the italic one, so
  // subtitle loses nothing by leaving the group.
  EXPECT_EQ(Rule(u"subtitle"), "font-weight:bold;font-size:14pt;font-style:italic;");
  EXPECT_EQ(Rule(u"title"), "font-weight:bold;font-size:14pt;");
}

TEST_F(QuickStylesModelTest, ElementsGivenEqualDeclarationsShareOneRule) {
  // phrase has no rule in the sheet, so italic alone makes it equal to emphasis and the two are
  // joined.
  Select({u"phrase"});
  Set(Model::kItalic, u"italic");
  model_.MergeEditsIntoSheet();
  const PVCssRuleItem* shared = model_.GetSheet().FindRuleBySelectors(u"phrase, emphasis");
  ASSERT_NE(shared, nullptr) << pvToUtf8(model_.GetSheet().Text());
  EXPECT_EQ(Rule(u"phrase, emphasis"), "font-style:italic;");  // the last rule takes the selectors
  EXPECT_EQ(Rule(u"emphasis"), "<none>");
}

TEST_F(QuickStylesModelTest, ApplyThenCancelPutsBackTheStartingBytes) {
  Select({u"para", u"title"});
  Set(Model::kAlign, u"center");
  ASSERT_TRUE(model_.Apply());
  EXPECT_NE(FileText(), kSheet);
  EXPECT_TRUE(model_.RestoreOnCancel());
  // The file must match byte for byte, not just hold equal rules.
  EXPECT_EQ(FileText(), kSheet);
}

TEST_F(QuickStylesModelTest, SaveThenCancelKeepsTheSavedFile) {
  Select({u"para"});
  Set(Model::kSize, u"12pt");
  ASSERT_TRUE(model_.Apply());
  ASSERT_TRUE(model_.Save());
  const std::string saved = FileText();
  // False because Save has made the file final and nothing is left to put back.
  EXPECT_FALSE(model_.RestoreOnCancel());
  EXPECT_EQ(FileText(), saved);
  EXPECT_EQ(Rule(u"para"), "font-weight:bold;display:block;font-size:12pt;");
}

TEST_F(QuickStylesModelTest, SortingBySizePutsEmptySizesLastAscending) {
  Select({u"para"});
  Set(Model::kSize, u"9pt");
  model_.SortBy(Model::kSize);
  // Sizes are ordered as text, not as numbers: "14pt" comes before "9pt" because 1 sorts before 9.
  // Title and subtitle fill rows 0 and 1, para is row 2, and the empty cells follow.
  EXPECT_EQ(model_.Cell(0, Model::kSize), u"14pt");
  EXPECT_EQ(model_.Cell(2, Model::kSize), u"9pt");
  EXPECT_EQ(model_.Cell(3, Model::kSize), u"");
  EXPECT_EQ(model_.Cell(model_.RowCount() - 1, Model::kSize), u"");
  model_.SortBy(Model::kSize);  // again: descending, the empty ones first
  EXPECT_EQ(model_.Cell(0, Model::kSize), u"");
  EXPECT_EQ(model_.Cell(model_.RowCount() - 1, Model::kSize), u"14pt");
}

TEST_F(QuickStylesModelTest, DoubleClickTogglesOnlyTheKeywordColumns) {
  const int emphasis = RowOf(u"emphasis");
  // The result is the new state of the cell: emphasis was italic, so the toggle clears it and
  // returns false. Columns that cannot toggle return false as well.
  EXPECT_FALSE(model_.ToggleCell(emphasis, Model::kItalic));
  EXPECT_EQ(model_.Cell(emphasis, Model::kItalic), u"");
  EXPECT_TRUE(model_.ToggleCell(emphasis, Model::kBlock));
  EXPECT_EQ(model_.Cell(emphasis, Model::kBlock), u"block");
  EXPECT_FALSE(model_.ToggleCell(emphasis, Model::kSize));
  EXPECT_FALSE(model_.ToggleCell(emphasis, Model::kAlign));
  EXPECT_TRUE(model_.GetRow(emphasis).edited);
}

TEST(QuickStylesModel, NamesWithADotAreShownEscapedAndTheSelectedRowFound) {
  PVTestDocType doctype;
  doctype.Declare(u"a.b");
  doctype.Declare(u"c");
  // The second declaration of the same name must not make a second row, so two rows are expected
  // below.
  doctype.Declare(u"a.b");
  SheetFolder folder;
  Model model;
  ASSERT_TRUE(model.Open(folder.Write("dots.css", "a\\.b { display: block }\n")));
  // The row is asked for by the plain name but shown with a backslash, since a bare dot would
  // start a class selector.
  EXPECT_EQ(model.FillRows(&doctype, u"a.b"), 0);
  ASSERT_EQ(model.RowCount(), 2);
  EXPECT_EQ(model.Cell(0, Model::kElement), u"a\\.b");
  EXPECT_EQ(model.Cell(0, Model::kBlock), u"block");
  EXPECT_FALSE(model.Open(u""));
}

TEST(QuickStylesModel, ANewSheetThatApplyMadeGoesOnCancelAndAFailedWriteKeepsTheEdits) {
  PVTestDocType doctype;
  doctype.Declare(u"p");
  SheetFolder folder;
  // Writing x serves to learn the folder's path; no file called new exists there.
  const std::u16string fresh =
      pvFromUtf8(std::filesystem::path(pvToUtf8(folder.Write("x", ""))).parent_path().string() + "/new");
  Model model;
  ASSERT_TRUE(model.Open(fresh));
  EXPECT_EQ(model.GetSheetPath(), fresh + u".css");
  model.FillRows(&doctype, u"");
  model.Select({0});
  const std::u16string bold = u"bold";
  model.SetColumnForSelection(Model::kBold, &bold);
  ASSERT_TRUE(model.Apply());
  EXPECT_TRUE(std::filesystem::exists(pvToUtf8(model.GetSheetPath())));
  // There was no file at the start, so restoring means deleting the one that Apply wrote.
  EXPECT_TRUE(model.RestoreOnCancel());
  EXPECT_FALSE(std::filesystem::exists(pvToUtf8(model.GetSheetPath())));

  // Under a file, where nothing can be written.
  Model blocked;
  // plain is an ordinary file, so no path below it can be created. Open still succeeds, and the
  // failure comes only with Apply.
  ASSERT_TRUE(blocked.Open(folder.Write("plain", "") + u"/sheet.css"));
  blocked.FillRows(&doctype, u"");
  blocked.Select({0});
  blocked.SetColumnForSelection(Model::kBold, &bold);
  EXPECT_FALSE(blocked.Apply());
  EXPECT_FALSE(blocked.IsSaved());
  EXPECT_TRUE(blocked.GetRow(0).edited);
  EXPECT_FALSE(blocked.WasApplied());
}

}  // namespace

namespace {

// The order matters: the tests expect inherit as entry 0 and points as entry 3.
const std::vector<std::u16string> kSizes{u"inherit", u"x-small", u"medium", u"pt (points)", u"% (percent)"};

TEST_F(QuickStylesModelTest, TheButtonsShowTheSelectionsCommonValues) {
  Select({u"para", u"emphasis"});
  PVQuickStylesControls mixed = pvQuickStylesControls(model_, kSizes);
  EXPECT_TRUE(mixed.enabled);
  // Each of the two rows has one of the properties, para bold and emphasis italic, so neither
  // button has a clear state.
  EXPECT_EQ(mixed.bold, PVToggleState::kIndeterminate);
  EXPECT_EQ(mixed.italic, PVToggleState::kIndeterminate);
  EXPECT_EQ(mixed.align, (std::array<bool, 3>{}));
  EXPECT_EQ(mixed.sizeEntry, 0) << "no size counts as inherit";
  EXPECT_FALSE(mixed.sizeNumberEnabled);

  Select({u"title", u"subtitle"});
  // The capital letter shows that the alignment is matched without regard to case.
  Set(Model::kAlign, u"Center");
  const PVQuickStylesControls alike = pvQuickStylesControls(model_, kSizes);
  EXPECT_EQ(alike.bold, PVToggleState::kChecked);
  EXPECT_EQ(alike.block, PVToggleState::kUnchecked);
  EXPECT_EQ(alike.align, (std::array<bool, 3>{false, true, false}));
  // "14pt" is taken apart: pt finds the entry "pt (points)" and 14 goes to the number box.
  EXPECT_EQ(alike.sizeEntry, 3);
  EXPECT_TRUE(alike.sizeNumberEnabled);
  EXPECT_EQ(alike.sizeNumber, u"14");

  model_.Select({});
  EXPECT_FALSE(pvQuickStylesControls(model_, kSizes).enabled);
}

TEST(QuickStylesSize, TheNumberAndTheEntryMakeTheCell) {
  // Of a unit entry only the part before the space joins the number. A keyword stands alone,
  // inherit gives an empty cell, which means no size, and a blank entry gives no value at all.
  EXPECT_EQ(pvQuickStylesSizeValue(u"12", u"pt (points)"), u"12pt");
  EXPECT_EQ(pvQuickStylesSizeValue(u"", u"x-small"), u"x-small");
  EXPECT_EQ(pvQuickStylesSizeValue(u"", u"inherit"), u"");
  EXPECT_EQ(pvQuickStylesSizeValue(u"", u" "), std::nullopt);
  EXPECT_EQ(pvQuickStylesSizeValue(u"", u""), std::nullopt);
  for (std::u16string_view keyword : {u"", u"inherit", u"medium", u"x-small", u"larger"})
    EXPECT_FALSE(pvSizeEntryTakesNumber(keyword)) << pvToUtf8(keyword);
  EXPECT_TRUE(pvSizeEntryTakesNumber(u"em (font size)"));
}

}  // namespace
