// Layout records: document positions both ways, stepping, walks in document
// order, generated texts, list numbers and table queries.
#include "layout/flow/pvformatvisitor.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/boxes/pvlistnumber.h"
#include "layout/tables/pvtablequeries.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "platform/text/pvutf.h"
#include "style/pvstyle.h"

#include <gtest/gtest.h>

namespace {

// The cast is unchecked, so the node must be one that can hold text.
void appendText(PVNode* node, std::u16string_view text) {
  static_cast<PVContentNode*>(node)->AppendText(text.data(), PVUInt32(text.size()));
}

template <class Box, class... Args>
Box* add(PVLayoutBox* parent, Args&&... args) {
  // The parent's list owns the new record and the returned pointer only borrows it. Casting back
  // is sound because the object appended is the Box made on this line.
  return static_cast<Box*>(parent->GetChildList()->Append(std::make_unique<Box>(std::forward<Args>(args)...)));
}

// <sec>ab<em>cd</em>e</sec> and its records: root > block(sec) > run "ab",
// inline(em) > run "cd", run "e".
struct Sample {
  std::unique_ptr<PVDocRoot> doc{new PVDocRoot};
  PVElement* sec = new PVElement(1);
  PVElement* em = new PVElement(2);
  PVElementBox root{kBoxRoot, nullptr, doc.get()};
  PVElementBox* secBox;
  PVElementBox* emBox;
  PVTextRunBox *ab, *cd, *e;

  Sample() {
    // Positions count a child element as one unit: in sec, "ab" takes 0 and 1, em takes 2 and "e"
    // takes 3. That is why the last run below is made with start 3, and why the end of sec is 4.
    doc->AppendChild(sec, 0);
    appendText(sec, u"ab");
    sec->AppendChild(em, 2);
    appendText(sec, u"e");
    appendText(em, u"cd");
    secBox = add<PVElementBox>(&root, kBoxBlock, nullptr, sec);
    ab = add<PVTextRunBox>(secBox, sec, 0u, 2u);
    emBox = add<PVElementBox>(secBox, kBoxInline, nullptr, em);
    cd = add<PVTextRunBox>(emBox, em, 0u, 2u);
    e = add<PVTextRunBox>(secBox, sec, 3u, 1u);
  }
  // The body runs before any member is destroyed, so the records go while the nodes they point to
  // still exist.
  ~Sample() { root.GetChildList()->Clear(); }
};

TEST(LayoutPositions, DocumentPositionsMapToRecordsAndBack) {
  Sample s;
  // An offset inside a run is counted from the run's start, so place 3 of sec is offset 0 of "e".
  // The end of an element has no record of its own; the element's child list stands for it.
  const struct {
    PVNode* node;
    PVUInt32 offset;
    PVLayoutBox* box;
    PVInt32 boxOffset;
  } cases[] = {
      {s.sec, 0, s.ab, 0},
      {s.sec, 1, s.ab, 1},
      {s.em, 1, s.cd, 1},
      {s.sec, 3, s.e, 0},
      {s.em, 2, s.emBox->GetChildList(), 0},   // end of a container's children
      {s.sec, 4, s.secBox->GetChildList(), 0},
  };
  for (const auto& c : cases) {
    PVLayoutCursor cursor;
    ASSERT_TRUE(s.root.Locate(c.node, c.offset, &cursor)) << c.offset;
    EXPECT_EQ(cursor.box, c.box) << c.offset;
    EXPECT_EQ(cursor.offset, c.boxOffset) << c.offset;
    PVNode* node = nullptr;
    PVUInt32 offset = 0;
    // Going back from the cursor must give the very node and offset it was located from, child
    // lists included.
    ASSERT_TRUE(cursor.box->GetPosition(PVUInt32(cursor.offset), &node, &offset));
    EXPECT_EQ(node, c.node);
    EXPECT_EQ(offset, c.offset);
  }
}

TEST(LayoutPositions, CursorKeepsOffsetsOnlyInText) {
  Sample s;
  PVLayoutCursor cursor;
  // A record that is not text holds its offset at 0, and a negative offset in text is raised to 0.
  cursor.Set(s.emBox, 3);
  EXPECT_EQ(cursor.offset, 0);
  cursor.Set(s.ab, -2);
  EXPECT_EQ(cursor.offset, 0);
  cursor.Set(s.ab, 1);
  EXPECT_EQ(cursor.offset, 1);
}

TEST(LayoutPositions, StepsBackAndForwardThroughContainers) {
  Sample s;
  PVLayoutCursor cursor{s.e, 0};
  // Stepping back from "e" first enters em at its end, then goes through "d" and "c", and reaches
  // em's own record before moving on to "ab". Entering and leaving a container are each a step.
  const PVLayoutCursor back[] = {{s.emBox->GetChildList(), 0}, {s.cd, 1}, {s.cd, 0}, {s.emBox, 0}, {s.ab, 1}, {s.ab, 0}, {s.secBox, 0}};
  for (const PVLayoutCursor& expected : back) {
    ASSERT_TRUE(cursor.StepBack());
    EXPECT_EQ(cursor, expected);
  }
  EXPECT_FALSE(cursor.StepBack());  // the start of the root's children

  // A forward step ends at the next record even when more was asked for: 3 from the start of "ab"
  // moves 2 and lands on em. The return value is the distance really moved, so a caller going
  // further has to call again with the rest.
  cursor = {s.ab, 0};
  EXPECT_EQ(cursor.StepForward(3), 2);
  EXPECT_EQ(cursor, (PVLayoutCursor{s.emBox, 0}));
  EXPECT_EQ(cursor.StepForward(1), 1);
  EXPECT_EQ(cursor, (PVLayoutCursor{s.cd, 0}));
  EXPECT_EQ(cursor.StepForward(5), 2);
  EXPECT_EQ(cursor, (PVLayoutCursor{s.emBox->GetChildList(), 0}));
  EXPECT_EQ(cursor.StepForward(1), 1);
  EXPECT_EQ(cursor, (PVLayoutCursor{s.e, 0}));
}

TEST(LayoutPositions, StepsStayInsideTextAndCells) {
  std::unique_ptr<PVDocRoot> doc{new PVDocRoot};
  appendText(doc.get(), u"hello");
  PVElementBox row{kBoxTableRow, nullptr, nullptr};
  auto* cell = add<PVCellBox>(&row, nullptr, nullptr);
  auto* run = add<PVTextRunBox>(cell, doc.get(), 0u, 5u);
  PVLayoutCursor cursor{run, 0};
  EXPECT_EQ(cursor.StepForward(3), 3);
  EXPECT_EQ(cursor, (PVLayoutCursor{run, 3}));
  cursor = {run, 0};
  // Neither direction crosses the border of a cell: from the start of its text there is no step
  // back, and from its end a step forward moves 0.
  EXPECT_FALSE(cursor.StepBack());
  cursor = {cell->GetChildList(), 0};
  EXPECT_EQ(cursor.StepForward(1), 0);
}

class TraceVisitor : public PVFormatVisitor {
public:
  std::string trace;

protected:
  void VisitText(PVLayoutBox* box, PVInt32 offset, PVInt32 length) override {
    // The text is cut by offset and length, as a walk may begin in the middle of a run.
    trace += "'" + pvToUtf8(std::u16string(box->GetText() + offset, std::size_t(length))) + "' ";
  }
  void EnterInline(PVLayoutBox*) override { trace += "<i "; }
  void LeaveInline(PVLayoutBox*) override { trace += "i> "; }
  void EnterBlock(PVLayoutBox*) override { trace += "<b "; }
  void LeaveBlock(PVLayoutBox*) override { trace += "b> "; }
};

TEST(LayoutPositions, VisitorWalksInDocumentOrder) {
  Sample s;
  TraceVisitor whole;
  whole.VisitRoot(&s.root);
  // The root gives no marks of its own; the outer pair belongs to sec.
  EXPECT_EQ(whole.trace, "<b 'ab' <i 'cd' i> 'e' b> ");
  TraceVisitor rest;
  rest.VisitFrom(PVLayoutCursor{s.cd, 1});
  // A walk from the middle still reports leaving the containers around its start, though it never
  // reported entering them. A visitor that pairs the two calls must be ready for that.
  EXPECT_EQ(rest.trace, "'d' i> 'e' b> ");
}

TEST(LayoutPositions, TextRunsMoveWithEditsOfTheirNode) {
  Sample s;
  // The arguments are the two ends of a range, not a place and a length: 1 to 3 inserts two units
  // and moves the start from 3 to 5. Removing 0 to 2 brings it back to 3.
  s.e->NoteInsertion(1, 3);
  EXPECT_EQ(s.e->GetStart(), 5u);
  s.e->NoteRemoval(0, 2);
  EXPECT_EQ(s.e->GetStart(), 3u);
  s.e->NoteRemoval(2, 4);  // starts inside the removed range: stays
  EXPECT_EQ(s.e->GetStart(), 3u);
}

TEST(LayoutPositions, CountersTextJoinsItsNumbers) {
  // The boxes are given the addresses of these strings, so the strings are declared first and
  // outlive them.
  const std::u16string name = u"c", separator = u".";
  PVCountersBox counters(&name, &separator, 3);
  EXPECT_EQ(std::u16string(counters.GetText()), u"");
  counters.SetValues({2, 1, 4});
  EXPECT_EQ(std::u16string(counters.GetText()), u"2.1.4");
  PVCounterBox counter(&name, 5);
  counter.SetValue(14);
  EXPECT_EQ(std::u16string(counter.GetText()), u"xiv");
}

TEST(LayoutPositions, ListItemsCountFromTheListsStartValue) {
  for (const auto& [start, expected] : {std::pair{0, u"1."}, std::pair{-4, u"1."}, std::pair{3, u"3."}}) {
    // The style is moved into the list, so each start value needs a new one.
    auto style = std::make_unique<PVStyle>();
    style->Set(std::make_shared<PVStyleIntegerValue>(start), true);
    PVElementBox root{kBoxRoot, nullptr, nullptr};
    auto* list = add<PVElementBox>(&root, kBoxBlock, std::move(style), nullptr);
    auto* item = add<PVElementBox>(list, kBoxListItem, nullptr, nullptr);
    EXPECT_EQ(pvListNumberText(item, 3), expected);
    // A second item inside an inserted span counts the first.
    auto* span = add<PVSpanBox>(list, kBoxInsertedSpan, nullptr, nullptr, 0u);
    auto* second = add<PVElementBox>(span, kBoxListItem, nullptr, nullptr);
    // Start values below 1 count as 1, so the second item is "2." for 0 and -4 but "4." for 3. The
    // span around it must not begin a new count.
    EXPECT_EQ(pvListNumberText(second, 3), pvFormatListNumber(std::max(start, 1) + 1, 3) + u".");
    root.GetChildList()->Clear();
  }
}

TEST(LayoutPositions, TablesOfDisplayValuesTakeTheDefaults) {
  PVTableBox table{nullptr, nullptr};
  PVLayoutBox* rows[2];
  for (int r = 0; r < 2; ++r) rows[r] = add<PVElementBox>(&table, kBoxTableRow, nullptr, nullptr);
  for (int c = 0; c < 3; ++c) add<PVCellBox>(rows[0], nullptr, nullptr);
  PVCellBox* last = nullptr;
  for (int c = 0; c < 5; ++c) last = add<PVCellBox>(rows[1], nullptr, nullptr);
  // The rows are uneven on purpose: with 3 and 5 cells the longer one sets the count, and the last
  // cell lies in row 1, column 4.
  EXPECT_EQ(PVTableQueries::ColumnCount(table), 5);
  EXPECT_EQ(PVTableQueries::RowCount(table), 2);
  EXPECT_EQ(PVTableQueries::FirstRow(*last), 1);
  EXPECT_EQ(PVTableQueries::FirstColumn(*last), 4);
  EXPECT_EQ(last->lastColumn, 4);  // cached
  EXPECT_EQ(pvFindTableRecord(last), &table);
  const PVInt32 defaults[] = {PVTableQueries::BorderWidth(table), PVTableQueries::WidthValue(table),
                              PVTableQueries::WidthUnit(table),   PVTableQueries::CellSpacing(table),
                              PVTableQueries::CellPadding(table), PVTableQueries::Frame(table),
                              PVTableQueries::CellHeight(*last),  PVTableQueries::CellVerticalAlignment(*last)};
  EXPECT_EQ(std::vector<PVInt32>(std::begin(defaults), std::end(defaults)),
            (std::vector<PVInt32>{1, -1, 4, 2, 1, 10, -1, 1}));
  EXPECT_EQ(PVTableQueries::Background(table), 0xFFFF);
}

// A long book: <book><chapter>t<para>text</para></chapter>... with a table
// element among the chapters, each chapter's record between the generated
// records of its ::before and ::after, and the book's own around them all,
// as the builders make them.
class LongBook {
public:
  explicit LongBook(int chapters) {
    doc->AppendChild(book, 0);
    bookBox = add<PVElementBox>(&root, kBoxBlock, nullptr, book);
    add<PVGeneratedBox>(bookBox, nullptr, book, true);
    // The book's closing record is made before the chapters, so that each of them can be placed in
    // front of it.
    bookAfter = add<PVGeneratedBox>(bookBox, nullptr, book, false);
    for (int i = 0; i < chapters; ++i) {
      // With 300 chapters the table comes after the first 100, so its anchor is 100 and the
      // chapters behind it are one place further on than their own number.
      if (i == chapters / 3) {
        book->AppendChild(table, book->GetLength());
        tableBox = static_cast<PVTableBox*>(bookBox->GetChildList()->Append(std::make_unique<PVTableBox>(nullptr, table)));
        tableBox->InsertBefore(bookAfter);
      }
      InsertChapter(book->GetLength(), bookAfter);
    }
  }
  ~LongBook() { root.GetChildList()->Clear(); }

  // A chapter at a place of the book, its record before another record.
  void InsertChapter(PVUInt32 place, PVLayoutBox* before) {
    // A chapter has length 2: "t" at 0 and the paragraph at 1. It is filled before it goes into
    // the book.
    auto* chapter = new PVElement(2);
    auto* para = new PVElement(3);
    appendText(chapter, u"t");
    chapter->AppendChild(para, 1);
    appendText(para, u"some words");
    book->InsertChild(chapter, place);
    auto* chapterBox = static_cast<PVElementBox*>(
        bookBox->GetChildList()->Append(std::make_unique<PVElementBox>(kBoxBlock, nullptr, chapter)));
    // Appending gives the record to the list as its last child; this then moves it to its place,
    // which has to match the node's place in the book.
    chapterBox->InsertBefore(before);
    // The generated "1. " has no place in the document, so offset 0 of the chapter must be found
    // in the run after it. The checks step from record to record, so the order made here (before,
    // run, paragraph, after) must stay.
    add<PVGeneratedBox>(chapterBox, nullptr, chapter, true)->GetChildList()->Append(std::make_unique<PVFixedTextBox>(u"1. "));
    add<PVTextRunBox>(chapterBox, chapter, 0u, 1u);
    add<PVTextRunBox>(add<PVElementBox>(chapterBox, kBoxBlock, nullptr, para), para, 0u, para->GetLength());
    add<PVGeneratedBox>(chapterBox, nullptr, chapter, false);
  }

  // Every place of the book and where it is located: the record of the
  // element that starts there, the text run holding it, the generated
  // record after a chapter's content at its end, a list's end.
  void ExpectEveryPlaceLocated() {
    const auto expect = [&](const PVNode* node, PVUInt32 offset, PVLayoutBox* box, PVInt32 boxOffset) {
      PVLayoutCursor at;
      // The assertion leaves only the lambda, so a place that is not located does not stop the
      // checks of those after it.
      ASSERT_TRUE(root.Locate(node, offset, &at));
      EXPECT_EQ(at, (PVLayoutCursor{box, boxOffset})) << "anchor " << node->GetAnchor() << ", offset " << offset;
    };
    PVLayoutBox* first = bookBox->GetChildList()->First()->GetNext();  // after the book's ::before
    for (PVLayoutBox* box = first; box != bookAfter; box = box->GetNext()) {
      PVNode* element = box->GetNode();
      if (box == tableBox) {
        // The place before a table is the next record's, not the table's.
        expect(book, element->GetAnchor(), box->GetNext(), 0);
        expect(table, 0, tableBox->GetChildList(), 0);
        continue;
      }
      expect(book, element->GetAnchor(), box, 0);
      PVLayoutBox* run = box->GetChildList()->First()->GetNext();
      PVLayoutBox* paraBox = run->GetNext();
      expect(element, 0, run, 0);
      expect(element, 1, paraBox, 0);
      expect(element, 2, paraBox->GetNext(), 0);
      PVNode* para = paraBox->GetNode();
      // Offsets 0 to 9 of "some words" lie in the run. Offset 10 is the end and goes to the
      // paragraph's list, as a paragraph has no closing generated record, whereas a chapter's end
      // goes to its own.
      for (PVUInt32 k = 0; k < para->GetLength(); ++k) expect(para, k, paraBox->GetChildList()->First(), PVInt32(k));
      expect(para, para->GetLength(), paraBox->GetChildList(), 0);
    }
    expect(book, book->GetLength(), bookAfter, 0);
  }

  std::unique_ptr<PVDocRoot> doc{new PVDocRoot};
  PVElement* book = new PVElement(1);
  PVElement* table = new PVElement(4);
  PVElementBox root{kBoxRoot, nullptr, doc.get()};
  PVElementBox* bookBox;
  PVGeneratedBox* bookAfter;
  PVTableBox* tableBox = nullptr;
};

TEST(LayoutPositions, EveryPlaceOfALongListIsLocatedBeforeAndAfterEdits) {
  LongBook b(300);
  // Locating every place before the edits as well lets the second round notice anything kept from
  // the first that the edits made out of date.
  b.ExpectEveryPlaceLocated();
  // A chapter in the middle, the first one gone, text at the end of the last.
  PVLayoutBox* middle = b.bookBox->GetChildList()->First();
  // The list begins with the generated record and has the table at index 101, so 150 steps reach
  // the 149th chapter, whose anchor is 149. The insertion thus falls behind the table.
  for (int i = 0; i < 150; ++i) middle = middle->GetNext();
  b.InsertChapter(middle->GetNode()->GetAnchor(), middle);
  PVLayoutBox* firstChapter = b.bookBox->GetChildList()->First()->GetNext();
  // Removing the node does not remove its record here, so the test does both to keep the two trees
  // alike. The record is looked up first and unlinked before it is deleted, so that the list no
  // longer holds it.
  b.book->DeleteRange(0, 1);
  firstChapter->Unlink();
  delete firstChapter;
  // The last chapter's own last child is its closing generated record, so the paragraph is the one
  // before it.
  PVLayoutBox* lastPara = b.bookAfter->GetPrev()->GetChildList()->Last()->GetPrev();
  static_cast<PVContentNode*>(lastPara->GetNode())->InsertText(3, u"xyz", 3);
  auto* lastRun = static_cast<PVTextRunBox*>(lastPara->GetChildList()->First());
  // The run is lengthened by hand, from 10 to 13 units; otherwise the last three places of the
  // paragraph would lie in no run.
  lastRun->SetRange(0, lastRun->GetLength() + 3);
  b.ExpectEveryPlaceLocated();
}

}  // namespace
