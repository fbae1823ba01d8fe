/*
 * Drives the results pane with a recording face in place of a window, then checks the text
 * printing and paging helpers without a pane. The fixture connects the pane to its face and loads
 * an invalid document whose validation errors become rows; the tests then change the active
 * editor, the selected row or the document and look at what the face was told. The active editor,
 * the user interface and the source view service are globals that the fixture clears, because they
 * point at objects belonging to a test. Rows are copies of the messages, and several tests rest on
 * that: the list behind them may be gone.
 */
#include "panes/tests/panes_fixture.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/panes/pvresultspane.h"
#include "shell/views/pvtextpages.h"

#include <gtest/gtest.h>

namespace {

// The face as a list: what the pane put in, and a selection set by the test.
class RecordingFace : public PVResultsFace {
public:
  void ShowFace(bool show) override { shown = show; }
  // 2 records that the window is to be destroyed too, 1 that it is not, and 0 that the call did
  // not come.
  void OnPaneDeleted(bool destroyWindow) override { deleted = destroyWindow ? 2 : 1; }
  void DeleteAllRows() override {
    rows.clear();
    // A fill starts by clearing, so counting the clears shows a refill even when the new rows
    // equal the old ones or there are none.
    ++fills;
  }
  void AddRow(const PVResultsRow& row) override { rows.push_back(row); }
  // The test sets the selection directly, so the pane hears of it through OnRowStateChanged or
  // IdleUpdate and not from here.
  int GetSelectedRow() const override { return selected; }
  void EnableGoTo(bool enable) override { goTo = enable; }
  bool PrintText(const std::u16string& text) override {
    printed = text;
    return true;
  }

  std::vector<PVResultsRow> rows;
  int fills = 0;
  int selected = -1;
  bool shown = false;
  bool goTo = false;
  int deleted = 0;
  std::u16string printed;
};

class ResultsPaneTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvInstallValidationRun();
    pane.SetFace(&face);
  }
  void TearDown() override {
    // The editors are locals of the test bodies and are destroyed before this runs, so the global
    // must not keep pointing at one. The source view service below is a local of its test as well.
    gActiveEditor = nullptr;
    pane.SetFace(nullptr);
    pvSetUserInterface(nullptr);
    pvSetSourceViewService(nullptr);
  }
  // The invalid notes, opened without a check and then validated.
  void OpenInvalid(PVDocEditor& editor) {
    // A failing ASSERT in this helper leaves the helper alone; the calling test goes on.
    edtest::loadCatalogs();
    auto* document = new PVDocument;
    editor.SetDocument(document);
    PVDocTypeBuilder builder(false);
    const std::u16string path = pvFromUtf8(panestest::fixturePath("invalid.xml"));
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    ASSERT_TRUE(builder.ParseStream(document, stream, path.c_str()));
    // False is the expected answer here, since the document breaks its rules; the errors it leaves
    // behind are what the pane lists.
    EXPECT_FALSE(document->Validate(path.c_str(), false, nullptr, nullptr, true));
    ASSERT_NE(document->GetValidationErrors(), nullptr);
    ASSERT_GT(document->GetValidationErrors()->Count(), 0);
  }

  PVHeadlessUserInterface ui{false};
  RecordingFace face;
  PVResultsPane pane;
};

TEST_F(ResultsPaneTest, TheActiveDocumentsMessagesAreListedWithTheirSeverityAndVisited) {
  PVDocEditor editor;
  OpenInvalid(editor);
  gActiveEditor = &editor;
  pane.Update(false);
  const PVValidationErrors& list = *editor.GetDocument()->GetValidationErrors();
  ASSERT_EQ(face.rows.size(), static_cast<std::size_t>(list.Count()));
  EXPECT_EQ(face.rows[0].severity, list.Item(0)->level);
  EXPECT_EQ(face.rows[0].text, list.Item(0)->message);
  EXPECT_FALSE(face.goTo);  // no row selected

  face.selected = 0;
  pane.OnRowStateChanged();
  EXPECT_TRUE(face.goTo);
  int activated = 0;
  // Adds 1 just when the editor handed over is this very one, so a call with another editor would
  // not count.
  pane.SetViewActivator([&](PVDocEditor& target) { activated += &target == &editor; });
  pane.HandleCommand(PVResultsPane::kCmdGoTo);
  EXPECT_EQ(activated, 1);
  // The caret stands at the message's place.
  const PVSpan& place = *list.Item(0)->place;
  // The caret is compared by container node and offset with the start of the message's place.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), place.GetContainer());
  EXPECT_EQ(editor.GetSelection()->GetStart(), place.GetStart());
}

TEST_F(ResultsPaneTest, WithoutAnEditorTheHandedListStaysAndGoToIsOff) {
  PVDocEditor editor;
  OpenInvalid(editor);
  pane.SetMessageList(editor.GetDocument()->GetValidationErrors());
  // The count is taken now, because the list no longer exists once the editor lets go of its
  // document.
  const std::size_t count = static_cast<std::size_t>(editor.GetDocument()->GetValidationErrors()->Count());
  editor.SetDocument(nullptr);  // the list goes with its document: the rows keep their copies
  pane.Refresh();
  ASSERT_EQ(face.rows.size(), count);
  face.selected = 0;
  // A row is selected, but gActiveEditor is null, so there is no document to go to.
  pane.IdleUpdate(0);
  EXPECT_FALSE(face.goTo);
  pane.HandleCommand(PVResultsPane::kCmdGoTo);  // nothing happens
  pane.HandleCommand(PVResultsPane::kCmdPrint);
  EXPECT_EQ(face.printed, pvResultsPrintText(face.rows));
}

TEST_F(ResultsPaneTest, AnotherDocumentRefillsAtIdleAndTheSameOneOnlyWhenForced) {
  PVDocEditor first, second;
  OpenInvalid(first);
  panestest::open(second, "notes.xml");
  gActiveEditor = &first;
  pane.IdleUpdate(0);
  // The first idle call has filled the list for the first document. From this base an idle call
  // with the same document adds 0, the forced refresh 1, and the change to the second document 1
  // more, which makes fills + 2.
  const int fills = face.fills;
  pane.IdleUpdate(0);
  EXPECT_EQ(face.fills, fills);
  pane.Refresh();
  EXPECT_EQ(face.fills, fills + 1);
  gActiveEditor = &second;
  pane.IdleUpdate(0);
  EXPECT_EQ(face.fills, fills + 2);
  // The second document has no messages, so its refill clears the rows and adds none.
  EXPECT_TRUE(face.rows.empty());
}

TEST_F(ResultsPaneTest, AClearedListIsNeverReachedThroughItsRows) {
  PVDocEditor editor;
  OpenInvalid(editor);
  gActiveEditor = &editor;
  pane.Update(false);
  face.selected = 0;
  // The document stays active while its errors go, so row 0 still stands in the face with no
  // message behind it. Both the button state and GoTo must look at the present list before using
  // the row number.
  editor.GetDocument()->ClearValidationErrors();
  pane.OnRowStateChanged();
  EXPECT_FALSE(face.goTo);
  pane.GoTo();  // the stale row does nothing
}

TEST_F(ResultsPaneTest, InSourceModeGoToNeedsTheSourceView) {
  // ShowPlace counts its calls and reports success, which lets the test tell a jump through the
  // service from one that moves the editor's own caret.
  struct SourceView : PVSourceViewService {
    bool TakeDocument(PVDocEditor&) override { return true; }
    PVOperation* CreateOperation(PVDocEditor&, const PVSourceRequest&, PVCommand&) override { return nullptr; }
    bool ShowPlace(PVDocEditor&, const PVSpan&) override { return ++shown > 0; }
    int shown = 0;
  } view;
  PVDocEditor editor;
  OpenInvalid(editor);
  editor.SetSourceMode(true);
  gActiveEditor = &editor;
  pane.Update(true);
  face.selected = 0;
  pane.OnRowStateChanged();
  // With the editor in source mode and no service registered there is nothing that could show the
  // place. Registering one does not change the button by itself; the row state is reported again
  // first.
  EXPECT_FALSE(face.goTo);
  pvSetSourceViewService(&view);
  pane.OnRowStateChanged();
  EXPECT_TRUE(face.goTo);
  pane.GoTo();
  EXPECT_EQ(view.shown, 1);
}

TEST_F(ResultsPaneTest, PrintedRowsCarryTheirSeverityPrefix) {
  const std::u16string error = pvLoadMessage(3717), warning = pvLoadMessage(3718), info = pvLoadMessage(3719);
  // Severity 0 prints as information, 1 as a warning, and both 2 and 3 as an error with two tabs
  // in place of one. Severity 7 has no prefix, so the text stands alone.
  const std::vector<PVResultsRow> rows = {{0, u"a", 0}, {1, u"b", 1}, {2, u"c", 2}, {3, u"d", 3}, {7, u"e", 4}};
  EXPECT_EQ(pvResultsPrintText(rows),
            info + u":\ta\n" + warning + u":\tb\n" + error + u":\t\tc\n" + error + u":\t\td\ne\n");
}

TEST_F(ResultsPaneTest, TheLayoutKeepsTheGivenMargins) {
  // The boxes are left, top, width, height. Close starts at 400 - 80 - 15 = 305, and each button
  // to its left is 80 + 18 = 98 further on: 207, then 109. The list ends at 11 + 244 = 255, 10
  // above the buttons at 265.
  const PVResultsLayout layout = pvResultsLayout(400, 300, 80, 25);
  EXPECT_EQ(layout.list, (PVResultsLayout::Box{11, 11, 375, 244}));
  EXPECT_EQ(layout.close, (PVResultsLayout::Box{305, 265, 80, 25}));
  EXPECT_EQ(layout.print, (PVResultsLayout::Box{207, 265, 80, 25}));
  EXPECT_EQ(layout.goTo, (PVResultsLayout::Box{109, 265, 80, 25}));
}

TEST_F(ResultsPaneTest, DeletingThePaneTellsItsFace) {
  // Declared outside the block so that it outlives the pane, whose destructor calls it.
  RecordingFace other;
  {
    PVResultsPane doomed;
    doomed.SetFace(&other);
    // With a window set, the pane's end must ask for the window to be destroyed, which the face
    // records as 2.
    doomed.window = &other;
  }
  EXPECT_EQ(other.deleted, 2);
}

// Every character is 10 wide, lines 10 high.
class FixedMeasure : public PVTextMeasure {
public:
  int TextWidth(std::u16string_view text) const override { return static_cast<int>(text.size()) * 10; }
  int LineHeight() const override { return 10; }
};

TEST(TextPages, WrappingBreaksAtSpacesExpandsTabsAndBreaksLongWords) {
  const FixedMeasure measure;
  // Tab stops lie 8 characters apart: "ab" gets 6 spaces and "c" gets 7.
  EXPECT_EQ(pvExpandTabs(u"ab\tc\t"), u"ab      c       ");
  // A width of 80 holds 8 characters: "one two" takes 7, and "three" would not fit after it. The
  // empty line is kept, while the final line break adds no line of its own.
  EXPECT_EQ(pvWrapText(u"one two three\n\nfour\n", 80, measure),
            (std::vector<std::u16string>{u"one two", u"three", u"", u"four"}));
  EXPECT_EQ(pvWrapText(u"abcdefghij", 40, measure), (std::vector<std::u16string>{u"abcd", u"efgh", u"ij"}));
  // The tab is expanded before wrapping: "x", 7 spaces and "y" are 9 characters, 90 wide, within
  // 200.
  EXPECT_EQ(pvWrapText(u"x\ty", 200, measure), (std::vector<std::u16string>{u"x       y"}));
}

TEST(TextPages, PagesTakeTheLongestFittingPrefixAndLoseNothing) {
  const FixedMeasure measure;
  const std::u16string text = u"alpha beta\ngamma delta epsilon\nzeta\n";
  // Two lines of 10 characters a page.
  const std::vector<PVTextPage> pages = pvPaginateText(text, 100, 20, measure);
  ASSERT_GE(pages.size(), 2u);
  // Each page must start where the one before ended and hold at least one character, so nothing is
  // skipped or repeated and paging comes to an end. The first page is 21 long: 11 for "alpha beta"
  // with its line break, then the 10 of "gamma delt".
  std::size_t next = 0;
  for (const PVTextPage& page : pages) {
    EXPECT_EQ(page.start, next);
    EXPECT_GE(page.length, 1u);
    EXPECT_LE(pvWrapText(std::u16string_view(text).substr(page.start, page.length), 100, measure).size(), 2u);
    next = page.start + page.length;
  }
  EXPECT_EQ(next, text.size());
  // The first page ends at the last character that fits, inside a word: one
  // more would send "delta" to a third line.
  EXPECT_EQ(pages[0], (PVTextPage{0, 21}));
  // A page too small for one line still takes a character.
  EXPECT_EQ(pvPaginateText(u"abc", 100, 5, measure).size(), 3u);
}

}  // namespace
