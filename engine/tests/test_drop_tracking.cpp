// Decisions of a drag over a display: which drags are acceptable, image
// links, the drop and drag-over macros of a format, and drag observers.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pvdragoffer.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <set>
#include <string>
#include <vector>

namespace {

// These tests answer the drag code's questions from plain sets and then check what it decided,
// without a real clipboard or window. This context reports formats and macros from offered and
// macros and logs the macros it is told to run; it also reads and changes the shared
// pvDropTracking() state as a running macro would. Later tests pass a drag record along a chain of
// observers, or run whole selection drags between two editors: begin the drag, drop, finish, then
// compare the written markup with the text loaded at the start.
class FakeContext : public PVDropContext {
public:
  bool Offers(std::u16string_view format) const override { return offered.count(std::u16string(format)) > 0; }
  bool HasMacro(std::u16string_view name) const override { return macros.count(std::u16string(name)) > 0; }
  void RunMacro(std::u16string_view name) override {
    ran.emplace_back(name);
    // Sampled during the run because the data is current just for that time; by the time the test
    // can look, the pointer is null again.
    sawCurrentData = pvDropTracking().currentData != nullptr;
    if (name == clearsAccepted) pvDropTracking().dragOverAccepted = false;
  }
  std::vector<PVDropFormat> EditorFormats() const override { return {{u"application/x-part", u"Part"}}; }
  std::vector<PVDropFormat> DefaultFormats() const override { return {{u"text/uri-list", u"Files"}}; }

  std::set<std::u16string> offered, macros;
  std::vector<std::u16string> ran;
  std::u16string clearsAccepted;
  bool sawCurrentData = false;
};

TEST(DropTrackingTest, TextIsAcceptedAndOtherFormatsOnlyWithADropMacro) {
  FakeContext context;
  context.offered = {kFileListFormat};
  EXPECT_FALSE(pvIsAcceptableDrag(context));  // a file list alone is refused
  context.macros = {u"On_Drop_Files"};
  EXPECT_TRUE(pvIsAcceptableDrag(context));
  FakeContext text;
  text.offered = {kTextFormat};
  EXPECT_TRUE(pvIsAcceptableDrag(text));
}

TEST(DropTrackingTest, TheDropMacroOfTheFirstOfferedFormatRunsWithTheDataCurrent) {
  FakeContext context;
  // One format comes from EditorFormats and one from DefaultFormats, and both have a macro, so the
  // log shows which list wins: Part runs and Files does not.
  context.offered = {u"application/x-part", u"text/uri-list"};
  context.macros = {u"On_Drop_Part", u"On_Drop_Files"};
  EXPECT_TRUE(pvRunFormatDropMacro(context));
  EXPECT_EQ(context.ran, std::vector<std::u16string>{u"On_Drop_Part"});
  EXPECT_TRUE(context.sawCurrentData);
  EXPECT_EQ(pvDropTracking().currentData, nullptr);
  context.macros = {u"On_Drop_Files"};  // the first offered format has none: no other is tried
  EXPECT_FALSE(pvRunFormatDropMacro(context));
}

TEST(DropTrackingTest, ADragOverMacroThatClearsTheFlagRefusesThisPositionOnly) {
  FakeContext context;
  context.offered = {u"application/x-part"};
  context.macros = {u"On_Drag_Over_Part"};
  // A macro that leaves the flag alone lets the proposed effect through unchanged.
  EXPECT_EQ(pvDragOverMacroEffect(context, kDropMove), unsigned(kDropMove));
  context.clearsAccepted = u"On_Drag_Over_Part";
  EXPECT_EQ(pvDragOverMacroEffect(context, kDropMove), unsigned(kDropNone));
  EXPECT_TRUE(pvDropTracking().dragOverAccepted);  // set again for the next position
  context.clearsAccepted.clear();
  EXPECT_EQ(pvDragOverMacroEffect(context, kDropCopy), unsigned(kDropCopy));
  // Three calls found the macro, for the move, the refusal and the copy, so a refused position
  // does not stop the macro from running at the next one.
  EXPECT_EQ(context.ran.size(), 3u);
  FakeContext none;
  none.offered = {kTextFormat};
  EXPECT_EQ(pvDragOverMacroEffect(none, kDropCopy), unsigned(kDropCopy));
  EXPECT_TRUE(none.ran.empty());
}

TEST(DropTrackingTest, LinksAreImagesByTheirPathsExtension) {
  EXPECT_TRUE(pvIsImageUrl(u"http://example.org/pics/cat.PNG"));
  // The query and the fragment are cut off before the extension is read, leaving a.jpg.
  EXPECT_TRUE(pvIsImageUrl(u"https://example.org/a.jpg?size=2#top"));
  EXPECT_FALSE(pvIsImageUrl(u"http://example.org/page.html"));
  // The closing slash leaves an empty last segment, so the .png of the directory does not count.
  EXPECT_FALSE(pvIsImageUrl(u"http://example.org/dir.png/"));
  EXPECT_FALSE(pvIsImageUrl(u""));
}

// Counts its calls and, if told to take the drag, marks the record taken with the link effect. A
// passing observer returns before touching the record, so a changed effect can be traced to the
// taker.
class TakingObserver : public PVDragObserver {
public:
  explicit TakingObserver(bool take) : take_(take) {}
  void OnDragOver(PVDragRecord& record) override {
    ++calls;
    if (!take_) return;
    record.taken = true;
    record.effect = kDropLink;
  }
  int calls = 0;

private:
  bool take_;
};

TEST(DropTrackingTest, TheFirstObserverThatTakesTheDragSetsItsEffect) {
  PVDocEditor editor;
  TakingObserver passes(false), takes(true), later(true);
  PVDragRecord record;
  // Starts as a move so that the link effect expected below can have come from nobody but the
  // taking observer.
  record.effect = kDropMove;
  EXPECT_FALSE(pvOfferToDragObservers(editor, record));
  editor.GetObservers().drag.Add(&passes);
  editor.GetObservers().drag.Add(&takes);
  editor.GetObservers().drag.Add(&later);
  EXPECT_TRUE(pvOfferToDragObservers(editor, record));
  EXPECT_EQ(record.effect, unsigned(kDropLink));
  EXPECT_EQ(passes.calls, 1);
  // The offer stops at the taker, so observers registered after it are not asked.
  EXPECT_EQ(later.calls, 0);
}

struct DragEngineHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

// Dragging a selection of the program's own: a drop in a document window
// carries the move out itself; a move dropped outside deletes the range.
class SelectionDragTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // Both editors load the same file, so the one text in before is the base of the expected
    // result for source and target alike.
    edtest::open(*source, edtest::testData("editing/ops.xml"));
    edtest::open(*target, edtest::testData("editing/ops.xml"));
    before = edtest::written(*source->GetDocument());
  }
  void TearDown() override {
    // A failed ASSERT can leave a drag open. It is ended as no move, so nothing is deleted, and
    // while the user interface is still installed.
    pvFinishSelectionDrag(engine, false);
    pvSetUserInterface(nullptr);
  }
  bool Drop(PVDocEditor& into, const PVDropHit& hit, bool move) {
    return pvDropDraggedSelection(engine.GetSelectionDrag(), into, hit, move);
  }
  PVDocEditor* DragSource() const { return engine.GetSelectionDrag().GetSource(); }
  // The root's first child is the article. Text is not counted as a child: index 0 is the title, 1
  // the paragraph starting with "First " and 2 "Second para".
  static PVNode* Para(PVDocEditor& editor, PVUInt32 index) {
    return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(index);
  }
  // Offsets count one for a character and one for a child element, however much it holds: "First "
  // is 0 to 6, the emphasis 6 to 7 and the space after it 7 to 8.
  void Select(PVDocEditor& editor, PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
  }
  std::string Written(PVDocEditor& editor) { return edtest::written(*editor.GetDocument()); }
  // Replaces the first match. When from is missing, the result is a message naming it, so the
  // comparison fails readably instead of replace throwing on npos.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "(no " + from + ")" : text.replace(at, from.size(), to);
  }

  PVHeadlessUserInterface ui{false};
  DragEngineHost host;
  // Declared after the host it points to and before the editors, so the editors are destroyed
  // first, then the engine, then the host.
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> source = std::make_unique<PVDocEditor>();
  std::unique_ptr<PVDocEditor> target = std::make_unique<PVDocEditor>();
  std::string before;
};

TEST_F(SelectionDragTest, TheDraggedTextIsTheRangesMarkupKeptToTheEndOfTheDrag) {
  Select(*source, Para(*source, 1), 0, 8);  // "First ", the emphasis "stress" and " "
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  EXPECT_EQ(DragSource(), source.get());
  EXPECT_EQ(engine.GetDragText(), u"First <emphasis>stress</emphasis> ");
  Select(*source, Para(*source, 2), 0, 7);  // the drop caret moves the selection: the text stays
  EXPECT_EQ(engine.GetDragText(), u"First <emphasis>stress</emphasis> ");
  engine.EndDragFrom();
  EXPECT_EQ(DragSource(), nullptr);
  EXPECT_EQ(engine.GetDragText(), u"");

  Select(*source, Para(*source, 1), 3, 3);
  EXPECT_FALSE(engine.BeginDragFrom(*source));  // a caret drags nothing
  EXPECT_EQ(DragSource(), nullptr);
}

TEST_F(SelectionDragTest, AMoveToAnotherDocumentInsertsThereAndDeletesHere) {
  Select(*source, Para(*source, 2), 0, 7);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  Select(*source, Para(*source, 1), 0, 0);  // the drop caret moved the selection meanwhile
  // Offset 11 is the end of "Second para". The source must lose the range recorded at the start of
  // the drag, not whatever is selected now.
  ASSERT_TRUE(Drop(*target, {Para(*target, 2), 11}, true));
  // The drop has already carried the move out, so finishing it as a move must not delete a second
  // time.
  pvFinishSelectionDrag(engine, true);
  EXPECT_EQ(Written(*target), Replaced(before, "<para>Second para</para>", "<para>Second paraSecond </para>"));
  EXPECT_EQ(Written(*source), Replaced(before, "<para>Second para</para>", "<para>para</para>"));
}

// The dragged range's elements arrive as elements, not as their text.
TEST_F(SelectionDragTest, AMovedRangeKeepsItsMarkup) {
  const std::string dragged = "First <emphasis>stress</emphasis> ";
  Select(*source, Para(*source, 1), 0, 8);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  ASSERT_TRUE(Drop(*target, {Para(*target, 2), 11}, true));
  pvFinishSelectionDrag(engine, true);
  EXPECT_EQ(Written(*target),
            Replaced(before, "<para>Second para</para>", "<para>Second para" + dragged + "</para>"));
  EXPECT_EQ(Written(*source), Replaced(before, "<para>" + dragged, "<para>"));

  edtest::open(*source, edtest::testData("editing/ops.xml"));
  Select(*source, Para(*source, 1), 0, 8);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  ASSERT_TRUE(Drop(*source, {Para(*source, 2), 11}, true));  // within one document
  pvFinishSelectionDrag(engine, true);
  // The inner call takes the range out of the first paragraph and the outer one adds it to the
  // second, so the expected text has it exactly once.
  EXPECT_EQ(Written(*source), Replaced(Replaced(before, "<para>" + dragged, "<para>"), "<para>Second para</para>",
                                       "<para>Second para" + dragged + "</para>"));
}

TEST_F(SelectionDragTest, ACopyKeepsTheSourceAndAMoveInOneTextLandsWhereItWasDropped) {
  Select(*source, Para(*source, 2), 0, 7);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  ASSERT_TRUE(Drop(*target, {Para(*target, 2), 0}, false));
  pvFinishSelectionDrag(engine, false);
  EXPECT_EQ(Written(*source), before);
  EXPECT_EQ(Written(*target), Replaced(before, "<para>Second para</para>", "<para>Second Second para</para>"));

  // Both cases swap the two words. In the first, removing 0 to 7 turns drop offset 11 into 4, the
  // end of "para"; in the second, the text arrives before its own range and moves it along by 4.
  struct Case {
    PVUInt32 start, end, drop;
    std::string after;
  } cases[] = {
      {0, 7, 11, "<para>paraSecond </para>"},  // after the range
      {7, 11, 0, "<para>paraSecond </para>"},  // before it
  };
  for (const Case& c : cases) {
    edtest::open(*source, edtest::testData("editing/ops.xml"));
    Select(*source, Para(*source, 2), c.start, c.end);
    ASSERT_TRUE(engine.BeginDragFrom(*source));
    ASSERT_TRUE(Drop(*source, {Para(*source, 2), c.drop}, true));
    pvFinishSelectionDrag(engine, true);
    EXPECT_EQ(Written(*source), Replaced(before, "<para>Second para</para>", c.after)) << c.drop;
  }
}

TEST_F(SelectionDragTest, ADropIntoTheDraggedRangeOnlySelects) {
  Select(*source, Para(*source, 2), 2, 7);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  // Offset 4 lies inside the range 2 to 7. The drop counts as handled, but it just puts the caret
  // there.
  EXPECT_TRUE(Drop(*source, {Para(*source, 2), 4}, true));
  EXPECT_EQ(source->GetSelection()->GetStart(), 4u);
  EXPECT_TRUE(source->GetSelection()->IsCollapsed());
  EXPECT_TRUE(Drop(*source, {Para(*source, 2), 7}, true));  // a move's range ends count
  pvFinishSelectionDrag(engine, true);  // dropped inside the program: nothing deleted
  EXPECT_EQ(Written(*source), before);

  Select(*source, Para(*source, 1), 0, 8);  // a drop inside the selected emphasis selects it
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  PVNode* emphasis = Para(*source, 1)->FirstChildAtOrAfter(0);
  EXPECT_TRUE(Drop(*source, {emphasis, 2}, true));
  EXPECT_EQ(source->GetSelection()->GetContainer(), Para(*source, 1));
  // The emphasis follows the six characters of "First ", so the selection becomes 6 to 7 in the
  // paragraph: the element as a whole, not a caret at offset 2 inside it.
  EXPECT_EQ(source->GetSelection()->GetStart(), emphasis->GetAnchor());
  EXPECT_EQ(source->GetSelection()->GetEnd(), emphasis->GetAnchor() + 1);
  pvFinishSelectionDrag(engine, true);
  EXPECT_EQ(Written(*source), before);
}

TEST_F(SelectionDragTest, AnElementDroppedOnItsOwnStartTagIsSelected) {
  PVNode* article = source->GetDocument()->GetRoot()->ChildAt(0);
  PVNode* para = Para(*source, 2);
  // Selects the paragraph as a unit from its parent, one position wide, so the dragged range lies
  // in the article and not in the paragraph.
  Select(*source, article, para->GetAnchor(), para->GetAnchor() + 1);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  Select(*source, para, 3, 3);
  // The third member of the hit names the element whose start tag was hit; here it is the dragged
  // paragraph itself, so the drop selects it again.
  EXPECT_TRUE(Drop(*source, {para, 0, para}, true));
  EXPECT_EQ(source->GetSelection()->GetContainer(), article);
  EXPECT_EQ(source->GetSelection()->GetStart(), para->GetAnchor());
  // Another element's start tag takes nothing.
  EXPECT_FALSE(Drop(*source, {Para(*source, 1), 0, Para(*source, 1)}, true));
  pvFinishSelectionDrag(engine, true);
  EXPECT_EQ(Written(*source), before);
}

TEST_F(SelectionDragTest, AMoveDroppedInAnotherProgramDeletesTheRange) {
  Select(*source, Para(*source, 2), 0, 7);
  ASSERT_TRUE(engine.BeginDragFrom(*source));
  // No Drop comes first, which is how a drop outside the program looks from here, so finishing the
  // move has to delete the range itself.
  pvFinishSelectionDrag(engine, true);
  EXPECT_EQ(Written(*source), Replaced(before, "<para>Second para</para>", "<para>para</para>"));
  EXPECT_EQ(DragSource(), nullptr);
}

}  // namespace
