// The table dialogs and the Edit Table panes without their windows: which
// options the table at the caret allows and where the choice moves, the
// commands they send, the Insert Table values from and to the settings,
// the value maps of the property pages, and one apply from the HTML pane.
#include "../../engine/tests/editor_test_support.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/tables/pvinserttableoperation.h"
#include "model/nodes/pvcontentnode.h"
#include "panes/tables/pvedittablepane.h"
#include "panes/tables/pvinserttabledialog.h"
#include "panes/tables/pvtableoptiondialog.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabledialogstest {

using P = PVTableProperties;
using Option = PVTableOptionDialog;
using Kind = PVTablePageKind;

// One dispatched command as the recorder saw it. The payloads are held as copies, so a test can
// read them whatever becomes of the command and its pointer. For an id other than 20722 and 20707
// both records stay as constructed.
struct Sent {
  PVInt32 id;
  bool hasValue;
  PVInt32 value;
  P applied;           // the applied record of 20722
  PVInsertTableParams params;  // the record of 20707
};
std::vector<Sent> gSent;

// Takes the place of the real dispatcher: it notes the command and leaves the document alone. The
// id alone tells what the untyped pointer refers to, so each cast must stay paired with its id; a
// wrong pairing would be undefined behaviour.
void record(PVDocEditor&, PVCommand& command) {
  Sent sent{command.GetCommandId(), command.HasValue(), command.GetInt(), {}, {}};
  if (sent.id == 20722) sent.applied = *static_cast<PVTablePropsRecords*>(command.GetPointer())->AppliedRecord();
  if (sent.id == 20707) sent.params = *static_cast<PVInsertTableParams*>(command.GetPointer());
  gSent.push_back(sent);
}

void dispatch(PVDocEditor& editor, PVCommand& command) { pvDispatchCommand(editor, command); }

class TableDialogs : public testing::Test {
protected:
  // The list is a global that outlives each test, so it is emptied here; otherwise the size checks
  // would count the commands of an earlier test.
  void SetUp() override { gSent.clear(); }
  // Replaces the editor with a new one. The fixture starts with a null editor, so this has to come
  // before CaretIn, Offered or a direct use of the editor.
  void Open(const char* file) {
    editor = std::make_unique<PVDocEditor>();
    edtest::open(*editor, edtest::testData(file));
  }
  // Puts the caret at offset 1 of the first element of the given type whose own text equals the
  // argument. The index k rises until the search yields null; elements without text are skipped.
  // When nothing matches, FAIL ends this helper but not the calling test, which goes on with the
  // old selection.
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
  // Asks a new dialog each time, so no choice or availability from an earlier question can colour
  // the answer.
  Option::Options Offered(Option::Kind kind) { return Option(kind, &record).Availability(editor.get()); }
  std::unique_ptr<PVDocEditor> editor;
};

TEST_F(TableDialogs, InAOneCellTableMoveAndMergeOfferNothingAndInsertOffersAll) {
  Open("tables/props-cals.xml");
  CaretIn(u"entry", "only");
  const Option::Options none{}, all{true, true, true, true};
  EXPECT_EQ(Offered(Option::Kind::kInsert), all);
  for (Option::Kind kind : {Option::Kind::kMove, Option::Kind::kMerge}) {
    Option dialog(kind, &record);
    // Availability only computes the options; Update is what puts them into the dialog, which
    // GetAvailable and CanApply then report.
    dialog.Update(dialog.Availability(editor.get()));
    EXPECT_EQ(dialog.GetAvailable(), none);
    EXPECT_FALSE(dialog.CanApply());
  }
  // Outside any table nothing at all.
  editor->SetSelection(PVCaretPos(PVSpan(edtest::find(*editor->GetDocument(), u"article"), 0, 0), editor.get(), false));
  EXPECT_EQ(Offered(Option::Kind::kInsert), none);
}

TEST_F(TableDialogs, OptionsFollowTheCellsPlaceAndTheChoiceMovesToItsPartner) {
  Open("tables/props-html.xml");
  CaretIn(u"td", "a1");  // first row, first column
  Option merge(Option::Kind::kMerge, &record);
  // Options pair up as 0 with 1 and 2 with 3. In cell a1 only 1 and 3 are available, so choice 0
  // moves to 1 and, further down, choice 2 moves to 3.
  merge.SetChoice(0);
  merge.Update(merge.Availability(editor.get()));
  EXPECT_EQ(merge.GetAvailable(), (Option::Options{false, true, false, true}));
  EXPECT_EQ(merge.GetChoice(), 1);
  merge.SetChoice(2);
  merge.Update(merge.GetAvailable());
  EXPECT_EQ(merge.GetChoice(), 3);
  // Without the partner the first available option, 3 when it is the only one.
  const struct {
    int from;
    Option::Options available;
    int to;
  } moves[] = {{0, {false, false, true, true}, 2}, {3, {true, false, false, false}, 0}, {1, {false, false, false, true}, 3},
               {5, {false, true, true, false}, 1}};
  // In the first two rows the partner is unavailable too: from 0 the partner 1 is off, so 2 is
  // taken, and from 3 the partner 2 is off, so 0 is taken. Choice 5 lies outside the four options
  // and still lands on the first available one, 1.
  for (const auto& m : moves) {
    merge.SetChoice(m.from);
    merge.Update(m.available);
    EXPECT_EQ(merge.GetChoice(), m.to) << m.from;
  }

  CaretIn(u"td", "b1");  // two rows high: rows 1 and 2 of 3
  EXPECT_EQ(Offered(Option::Kind::kMove), (Option::Options{true, false, false, true}));
}

TEST_F(TableDialogs, InsertRowsSendsTheCountOnlyAboveOneAndEachDialogItsCommands) {
  Open("tables/props-html.xml");
  CaretIn(u"td", "a1");
  Option insert(Option::Kind::kInsert, &record);
  // No count has been set yet, so this first Apply runs with the starting count and its command is
  // expected to carry no value. The second one, with a count of 3, has to carry it.
  insert.SetChoice(1);
  EXPECT_EQ(insert.CountLabelMessage(), 8842);
  ASSERT_TRUE(insert.Apply(editor.get()));
  insert.SetCount(3);
  insert.SetChoice(2);
  EXPECT_EQ(insert.CountLabelMessage(), 8843);
  ASSERT_TRUE(insert.Apply(editor.get()));
  ASSERT_EQ(gSent.size(), 2u);
  EXPECT_EQ(gSent[0].id, 20706);
  EXPECT_FALSE(gSent[0].hasValue);
  EXPECT_EQ(gSent[1].id, 20703);
  EXPECT_EQ(gSent[1].value, 3);
  insert.SetCount(25);
  // A count above the limit is cut rather than refused: 25 becomes 20.
  EXPECT_EQ(insert.GetCount(), 20);
  // Options run from 0 to 3, so 4 names no command and Apply reports false.
  insert.SetChoice(4);
  EXPECT_FALSE(insert.Apply(editor.get()));

  // Both lists are indexed by option number, so their order is part of what is checked: move
  // option 0 must give 20717 and merge option 3 must give 20711.
  const std::vector<PVInt32> move{20717, 20715, 20713, 20714}, merge{20712, 20710, 20709, 20711};
  for (int option = 0; option < 4; ++option) {
    EXPECT_EQ(Option(Option::Kind::kMove, &record).CommandOf(option), move[option]);
    EXPECT_EQ(Option(Option::Kind::kMerge, &record).CommandOf(option), merge[option]);
  }
  EXPECT_EQ(Option(Option::KindOfPane(20), &record).HelpTopic(), 26u);
  EXPECT_EQ(Option(Option::KindOfPane(22), &record).HelpTopic(), 27u);
  EXPECT_EQ(Option(Option::KindOfPane(21), &record).TemplateId(), 366);
}

// The settings of one case, in force while it lives.
class Settings : public PVIniValueSource {
public:
  // Copies the pairs into owned strings first and installs itself last, so that a lookup finds the
  // complete list.
  explicit Settings(std::initializer_list<std::pair<const char16_t*, const char16_t*>> values) {
    for (const auto& [name, value] : values) values_.emplace_back(name, value);
    pvSetIniValueSource(this);
  }
  // Leaves no source installed instead of bringing back a previous one, so two of these objects
  // must not overlap in time.
  ~Settings() override { pvSetIniValueSource(nullptr); }
  // Names are compared exactly. An empty optional says that the name is not set, which differs
  // from a name set to an empty text.
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    for (const auto& [n, v] : values_)
      if (n == name) return v;
    return std::nullopt;
  }

private:
  std::vector<std::pair<std::u16string, std::u16string>> values_;
};

TEST_F(TableDialogs, InsertTableStartsFromTheSettingsAndClampsWhatItSends) {
  {
    // The inner block limits how long these settings are in force. The dialog has to be built
    // inside it to start from them, and the border switched off here must reach the parameters as
    // an absent value, not as an empty text.
    const Settings settings{{u"itd_width_units", u"px"}, {u"itd_border_bool", u"false"}, {u"itd_rows", u"5"}};
    const PVInsertHtmlTableDialog dialog(&record);
    EXPECT_FALSE(dialog.GetValues().percent);
    EXPECT_FALSE(dialog.GetValues().withBorder);
    EXPECT_EQ(dialog.GetValues().rows, 5);
    const PVInsertTableParams params = dialog.BuildParams();
    EXPECT_FALSE(params.border.has_value());
  }
  // The block above has ended and taken its settings with it, so this dialog starts from the
  // built-in defaults: percent as the unit and a border of 1.
  PVInsertHtmlTableDialog dialog(&record);
  EXPECT_TRUE(dialog.GetValues().percent);
  EXPECT_TRUE(dialog.GetValues().withBorder);
  EXPECT_EQ(dialog.GetValues().border, u"1");
  auto& values = dialog.GetValues();
  // GetValues returns a reference, so these assignments change the dialog itself. Both numbers lie
  // outside the range on purpose: BuildParams is expected to raise 0 rows to 1 and to cut 200
  // columns to 150.
  values.rows = 0;
  values.columns = 200;
  values.width = u"80";
  values.head = true;
  dialog.Update({true, true, false, false});
  PVInsertTableParams params = dialog.BuildParams();
  EXPECT_EQ(params.rows, 1);
  EXPECT_EQ(params.columns, 150);
  EXPECT_EQ(params.width, u"80");
  EXPECT_EQ(params.widthUnit, u"%");
  EXPECT_EQ(params.border, u"1");
  EXPECT_TRUE(params.head);
  EXPECT_FALSE(params.background.has_value());

  Open("tables/props-html.xml");
  CaretIn(u"td", "a1");
  ASSERT_TRUE(dialog.Apply(editor.get()));
  ASSERT_EQ(gSent.size(), 1u);
  EXPECT_EQ(gSent[0].id, 20707);
  // The command carries the limited number too, so Apply does not send the raw 200 still entered
  // in the dialog.
  EXPECT_EQ(gSent[0].params.columns, 150);
}

// One control of a page, loaded from a field and stored back.
struct MapCase {
  const char* name;
  bool cals;
  Kind page;
  // Index into the Values of the page, so reordering the controls of a page changes which one a
  // case tests.
  std::size_t control;
  std::vector<std::pair<P::Field, const char16_t*>> fields;
  const char16_t* shownText;
  int shownChoice;
  const char16_t* shownOther;
  std::vector<std::pair<P::Field, const char16_t*>> stored;
};

// Loading and storing are not mirror images. The width "2.5*" is split and stored as "2.5" and "*"
// in two fields, and "30 pt" loses its blank. Keywords match in any case but are stored in one
// spelling: "Char" becomes "char" and "th" becomes "TH". Some values are stored as empty text: an
// unknown keyword such as "baseline", the unit "px", and a border that was missing although the
// control shows 1.
const MapCase kMaps[] = {
    {"CALS width in stars", true, Kind::kColumn, 4, {{P::kColumnWidth, u"2.5*"}}, u"2.5", -1, u"*",
     {{P::kColumnWidth, u"2.5"}, {P::kColumnWidthUnit, u"*"}}},
    {"CALS width in points with a blank", true, Kind::kColumn, 4, {{P::kColumnWidth, u"30 pt"}}, u"30", -1, u"pt",
     {{P::kColumnWidth, u"30"}, {P::kColumnWidthUnit, u"pt"}}},
    {"CALS character alignment", true, Kind::kCell, 2, {{P::kCellAlign, u"Char"}}, u"", 4, u"", {{P::kCellAlign, u"char"}}},
    {"CALS unknown vertical alignment stores nothing", true, Kind::kRow, 1, {{P::kRowVAlign, u"baseline"}}, u"", -1,
     u"", {{P::kRowVAlign, u""}}},
    {"HTML justify is the other alignment", false, Kind::kCell, 5, {{P::kCellAlign, u"justify"}}, u"", 3, u"justify",
     {{P::kCellAlign, u"justify"}}},
    {"HTML vertical middle", false, Kind::kRow, 2, {{P::kRowVAlign, u"MIDDLE"}}, u"", 1, u"", {{P::kRowVAlign, u"middle"}}},
    {"a missing section shows the body", false, Kind::kRow, 5, {}, u"", 1, u"", {{P::kRowSection, u"tbody"}}},
    {"a header cell", false, Kind::kCell, 6, {{P::kCellType, u"th"}}, u"", 0, u"", {{P::kCellType, u"TH"}}},
    {"pixels store no unit", false, Kind::kTable, 2, {{P::kTableWidthUnit, u"px"}}, u"", 1, u"", {{P::kTableWidthUnit, u""}}},
    {"no border shows one and stores none", false, Kind::kTable, 3, {}, u"1", 1, u"", {{P::kTableBorder, u""}}},
    {"a border of twelve", false, Kind::kTable, 3, {{P::kTableBorder, u"12"}}, u"12", 0, u"", {{P::kTableBorder, u"12"}}},
};

TEST(TablePages, ValueMapsShowTheRecordAndStoreItBack) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(c.name);
    PVTablePage page(c.cals, c.page);
    // This local hides the function of the same name, so within the loop the name means the table
    // record.
    P record;
    for (const auto& [field, text] : c.fields) record[field] = text;
    page.Load(record);
    const PVTableControlValue& value = page.Values()[c.control];
    EXPECT_EQ(value.text, c.shownText);
    EXPECT_EQ(value.choice.index, c.shownChoice);
    EXPECT_EQ(value.choice.other, c.shownOther);
    // Stored into a new record, so that what is compared comes from the page and not from the
    // fields loaded above.
    P stored;
    page.Store(stored);
    for (const auto& [field, text] : c.stored) EXPECT_EQ(stored[field], text) << field;
  }
  // A border of 12 adds an entry of its own to the list, making 12 entries, while an empty border
  // leaves the 11 standard ones.
  EXPECT_EQ(pvtablemaps::BorderList(u"12").size(), 12u);
  EXPECT_EQ(pvtablemaps::BorderList(u"").size(), 11u);
}

TEST(TablePages, EnablingFollowsTheAttributesAndTheSectionFlags) {
  PVTablePage row(true, Kind::kRow);
  P record;
  record.flags[P::kMayBecomeBodyRow] = record.flags[P::kMayBecomeFootRow] = true;
  // The callback answers for each attribute whether it may be set; here it refuses just "valign",
  // which disables control 1. The section choices follow the flags instead: body and foot are
  // allowed, so choice 0 stays disabled.
  row.EnableControls(true, record, [](PVTablePartLevel, std::u16string_view attribute) { return attribute != u"valign"; });
  EXPECT_TRUE(row.Values()[0].enabled);
  EXPECT_FALSE(row.Values()[1].enabled);
  EXPECT_EQ(row.Values()[2].choiceEnabled, (std::vector<bool>{false, true, true}));
  row.Load(record);  // loading keeps what is enabled
  EXPECT_FALSE(row.Values()[1].enabled);
  EXPECT_EQ(row.Values()[2].choiceEnabled[0], false);
}

TEST(TablePages, AnExistingColumnNameIsRefusedWithAWarning) {
  PVTablePage column(true, Kind::kColumn);
  P record;
  record[P::kColumnName] = u"c2";
  column.Load(record);
  const std::vector<std::u16string> names{u"c1", u"c2", u"c3"};
  // The last argument is the position of the column being renamed. "c3" belongs to position 2,
  // another column, so the change is refused, the text stays "c2" and the page stays unmodified.
  const auto warning = column.ChangeColumnName(0, u"c3", names, 1);
  ASSERT_TRUE(warning.has_value());
  EXPECT_NE(warning->find(u"c3"), std::u16string::npos);
  EXPECT_NE(warning->find(u"3"), std::u16string::npos);
  EXPECT_EQ(column.Values()[0].text, u"c2");
  EXPECT_FALSE(column.IsModified());
  EXPECT_FALSE(column.ChangeColumnName(0, u"C3", names, 1).has_value());  // names match with case
  // "c2" is in the list, but at position 1, the column's own place, so it is no clash.
  EXPECT_FALSE(column.ChangeColumnName(0, u"c2", names, 1).has_value());  // its own name
  EXPECT_EQ(column.Values()[0].text, u"c2");
  // The flag tells that a change was accepted, not that the text differs from what was loaded:
  // going from "c2" to "C3" and back leaves it set.
  EXPECT_TRUE(column.IsModified());
}

TEST(TableSheet, PagesFollowTheRecordsFlags) {
  PVTableSheet sheet(false);
  P record;
  // The result turns true when the pages in use change. The empty record brings up the table page,
  // the added flags bring a second page, and loading the same record once more gives false.
  EXPECT_TRUE(sheet.LoadRecord(record, nullptr));
  EXPECT_EQ(sheet.PagesInUse(), std::vector<Kind>{Kind::kTable});
  EXPECT_FALSE(sheet.CanApply());
  // Without a found table the page is still listed, but its controls are disabled and nothing can
  // be applied.
  EXPECT_FALSE(sheet.Page(Kind::kTable).Values()[0].enabled);
  // With both cell flags set, the variant page appears in place of the ordinary cell page, not
  // beside it.
  record.flags[P::kTableFound] = record.flags[P::kShowCellPage] = record.flags[P::kShowSecondCellPage] = true;
  EXPECT_TRUE(sheet.LoadRecord(record, nullptr));
  EXPECT_EQ(sheet.PagesInUse(), (std::vector<Kind>{Kind::kTable, Kind::kCellVariant}));
  EXPECT_TRUE(sheet.CanApply());
  EXPECT_FALSE(sheet.LoadRecord(record, nullptr));
}

TEST_F(TableDialogs, TheHtmlPaneAppliesTheCellColourAsOneUndoableCommand) {
  Open("tables/props-html.xml");
  CaretIn(u"td", "a2");
  // The written document is kept so that the undo can be compared with it as a whole, not just at
  // the changed cell.
  const std::string before = edtest::written(*editor->GetDocument());
  // Uses the real dispatcher, so Apply changes the document. The pane gets the editor through a
  // callback rather than a pointer.
  PVEditTablePane pane(false, &dispatch, [this] { return editor.get(); });
  pane.Show(true);
  ASSERT_EQ(pane.GetSheet().PagesInUse().size(), 4u);
  EXPECT_EQ(pane.RememberedPage(), 3);  // four pages start on the cell page
  pane.PageChanged(1);
  EXPECT_EQ(pane.RememberedPage(), 1);
  // Sets the control's value directly, as typing would; Apply has to gather it from the page.
  pane.GetSheet().Page(Kind::kCell).Values()[0].text = u"#00FF00";
  ASSERT_TRUE(pane.Apply());
  EXPECT_EQ((*pane.AppliedRecord())[P::kCellBgColor], u"#00FF00");
  const std::string after = edtest::written(*editor->GetDocument());
  EXPECT_NE(after.find("<td bgcolor=\"#00FF00\">a2</td>"), std::string::npos) << after;
  // A single undo must bring back the exact earlier text. If applying were split into several undo
  // steps, some of the change would remain.
  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(*editor, undo));
  EXPECT_EQ(edtest::written(*editor->GetDocument()), before);
}

TEST_F(TableDialogs, TheCalsPaneSendsItselfWithTheCollectedRecord) {
  Open("tables/props-cals.xml");
  CaretIn(u"entry", "a2");
  // With the recording dispatcher the document stays as it was, so the test sees just what the
  // pane would send.
  PVEditTablePane pane(true, &record, [this] { return editor.get(); });
  pane.Show(true);
  // "c3" is already a column of this table and yields a warning, while "mid" is free and is taken
  // over into the page.
  EXPECT_TRUE(pane.ChangeColumnName(0, u"c3").has_value());
  EXPECT_FALSE(pane.ChangeColumnName(0, u"mid").has_value());
  ASSERT_TRUE(pane.Apply());
  ASSERT_EQ(gSent.size(), 1u);
  EXPECT_EQ(gSent[0].id, 20722);
  EXPECT_EQ(gSent[0].applied[P::kColumnName], u"mid");
  EXPECT_EQ(gSent[0].applied[P::kColumnWidth], u"1");
  EXPECT_EQ(gSent[0].applied[P::kColumnWidthUnit], u"*");
  // Applying fills a separate record: the shown one keeps the name "c2" while the sent one says
  // "mid".
  EXPECT_EQ((*pane.ShownRecord())[P::kColumnName], u"c2");
}

}  // namespace tabledialogstest

namespace tabledialogstest {

// Finds the control by its kind, relying on the page's values and the controls of its
// specification sharing one index. ADD_FAILURE is used because FAIL returns without a value and
// would not compile in a function that returns bool.
bool columnNameEnabled(PVEditTablePane& pane) {
  const PVTablePage& page = pane.GetSheet().Page(Kind::kColumn);
  for (std::size_t i = 0; i < page.Values().size(); ++i)
    if (page.GetSpec().controls[i].kind == PVTableControlKind::kColumnName) return page.Values()[i].enabled;
  ADD_FAILURE() << "no column name control";
  return false;
}

// A selection over cells of several columns cannot give them one name.
TEST_F(TableDialogs, TheColumnNameIsDisabledWhenTheSelectionSpansColumns) {
  Open("tables/props-cals.xml");
  CaretIn(u"entry", "a2");
  PVEditTablePane pane(true, &record, [this] { return editor.get(); });
  pane.Show(true);
  // Checked first with a plain caret, so that the disabled state below can be put down to the
  // added ranges.
  EXPECT_TRUE(columnNameEnabled(pane));
  // Every cell of the first table, as the mouse selects them.
  auto& ranges = editor->GetMultiCellRanges();
  for (int k = 0; k < 7; ++k) {
    PVNode* cell = edtest::find(*editor->GetDocument(), u"entry", k);
    ranges.push_back(std::make_unique<PVSpan>(cell, 0, cell->GetLength()));
  }
  // The ranges were added behind the pane's back, so it has to be told to read the selection
  // again.
  pane.Update();
  // The column page must still be in use; otherwise a disabled name control would say nothing
  // about the selection spanning columns.
  ASSERT_TRUE(pane.ShownRecord()->flags[P::kShowColumnPage]);
  EXPECT_FALSE(columnNameEnabled(pane));
}

}  // namespace tabledialogstest
