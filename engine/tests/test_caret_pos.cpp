// Caret positions: line starts, the binding to revision marks, the stops at
// deletion marks and the change navigation of the editor.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "model/nodes/pvcontentnode.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

#include <memory>

namespace {

// An element takes one position in its parent. The first paragraph has "Hello " at 0-5, em at 6
// and " world" at 7-12; in pre the line feed is at 2, so its second line starts at 3. No white
// space stands between the children of doc, which keeps Child(n) simple.
const std::string kDoc =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (p|pre)*><!ELEMENT p (#PCDATA|em)*>"
    "<!ELEMENT pre (#PCDATA)><!ELEMENT em (#PCDATA)>]>"
    "<doc><p>Hello <em>big</em> world</p><pre>ab\ncd</pre><p>tail</p></doc>";

// Text of pre elements counts as preformatted.
class Editor : public PVDocEditor {
public:
  bool IsPreformattedText(const PVNode* node) const override {
    // The name is a copy the caller frees, and it can be null. The comparison has to be finished
    // before pvFree, because the string view points into that memory.
    PVWChar* name = GetDocument()->GetElementName(node);
    const bool pre = name && std::u16string_view(name) == u"pre";
    pvFree(name);
    return pre;
  }
};

class CaretPosTest : public testing::Test {
protected:
  void SetUp() override {
    // The marks below are made in bob's name while alice is the user, so they belong to somebody
    // else. The name is static, hence the reset in TearDown, without which it would reach later
    // tests.
    PVRevisionMark::SetUserName(u"alice");
    edtest::load(editor, kDoc);
  }
  void TearDown() override { PVRevisionMark::SetUserName(nullptr); }
  PVNode* Doc() { return editor.GetDocument()->GetRoot()->GetFirstChild(); }
  // n must be 0 to 2: the first paragraph, pre, and the last paragraph. There is no check for the
  // end of the list.
  PVNode* Child(int n) {
    PVNode* c = Doc()->GetFirstChild();
    while (n-- > 0) c = c->GetNext();
    return c;
  }
  PVCaretPos At(PVNode* node, PVUInt32 start, PVUInt32 end, bool affinity = false) {
    return PVCaretPos(PVSpan(node, start, end), &editor, affinity);
  }
  static PVRevisionMark* Insertion(PVNode* node, PVUInt32 a, PVUInt32 b) {
    PVMarkAdjuster adjuster(node, nullptr, true);
    return PVRevisionMarks::CreateMark(adjuster, PVSpan(node, a, b), u"bob", 1000);
  }
  // A deletion mark holding the first n characters of the first paragraph.
  PVRevisionMark* Deletion(PVNode* node, PVUInt32 at, PVUInt32 n) {
    // The text is copied, so the first paragraph stays as it is. The mark itself covers the empty
    // span at to at and takes no room in the node; its text lives in the held document, which the
    // mark takes over.
    std::unique_ptr<PVDocument> held = pvCopySpanToNewDocument(PVSpan(Child(0), 0, n));
    PVMarkAdjuster adjuster(node, nullptr, true);
    return PVRevisionMarks::CreateDeletionMark(adjuster, PVSpan(node, at, at), std::move(held), u"bob", 1000);
  }

  Editor editor;
};

TEST_F(CaretPosTest, LineStartsInPreformattedTextFollowTheLineFeedsElseTheAffinity) {
  PVNode* pre = Child(1);
  PVNode* p = Child(0);
  struct Case {
    PVNode* node;
    PVUInt32 start, end;
    bool affinity;
    // Expected results of IsAtLineStart, StartIsAtLineStart and EndIsAtLineStart. For the range 1
    // to 4 only the first follows the affinity; the start gives true and the end false either way.
    bool active, start_, end_;
  } cases[] = {
      {pre, 0, 0, false, true, true, true},    // offset 0 always starts a line
      {pre, 3, 3, false, true, true, true},    // right after the line feed
      {pre, 2, 2, true, false, false, false},  // before it, whatever the affinity
      {p, 2, 2, true, true, true, true},       // soft break: the affinity decides
      {p, 2, 2, false, false, false, false},
      {p, 1, 4, false, false, true, false},    // a range starts a line and does not end one
      {p, 1, 4, true, true, true, false},
  };
  for (const Case& c : cases) {
    const PVCaretPos pos = At(c.node, c.start, c.end, c.affinity);
    EXPECT_EQ(pos.IsAtLineStart(), c.active) << c.start << "," << c.end;
    EXPECT_EQ(pos.StartIsAtLineStart(), c.start_) << c.start << "," << c.end;
    EXPECT_EQ(pos.EndIsAtLineStart(), c.end_) << c.start << "," << c.end;
  }
  PVCaretPos range = At(p, 1, 4, true);
  // Active end 0 is the start of the range and 1 its end, so the answer changes from true to false
  // while span and affinity stay the same.
  range.SetActiveEnd(0);
  EXPECT_TRUE(range.ActiveEndIsAtLineStart());
  range.SetActiveEnd(1);
  EXPECT_FALSE(range.ActiveEndIsAtLineStart());
}

TEST_F(CaretPosTest, ThreeDeletionMarksAtOneOffsetGiveTheStopsInOrder) {
  PVNode* p = Child(2);
  // The marks hold one, two and three characters but all sit at offset 2. Their order there is the
  // order of creation, which the check for m1 below relies on.
  PVRevisionMark* m1 = Deletion(p, 2, 1);
  PVRevisionMark* m2 = Deletion(p, 2, 2);
  PVRevisionMark* m3 = Deletion(p, 2, 3);
  ASSERT_TRUE(m1 && m2 && m3);
  PVCaretPos pos = At(p, 2, 2);
  EXPECT_FALSE(pos.StepToMarkEnd()) << "no goal, no stop";
  pos.BindMark(PVRevisionMarks(p).FirstDeletionAt(2), PVCaretGoal::kBefore);
  ASSERT_EQ(pos.GetGoal()->mark, m1);
  std::vector<std::pair<PVRevisionMark*, PVInt32>> stops{{m1, 1}};
  // Forward through the stops as the caret steps: side 1 to 2, side 2 to the
  // next mark's side 1 (its side 3 is replaced at once), the last to side 3.
  while (true) {
    // The goal is fetched anew in each round, because StepToMarkEnd can move on to another mark.
    PVCaretGoal* goal = pos.GetGoal();
    // From side 1 the goal steps by itself, within its mark. From side 2 the position has to step,
    // since only it can go on to the next mark at the offset.
    if (goal->side == PVCaretGoal::kBefore) goal->StepForward();
    else if (!pos.StepToMarkEnd()) break;
    stops.emplace_back(pos.GetGoal()->mark, pos.GetGoal()->side);
    if (pos.GetGoal()->side == PVCaretGoal::kAfter) break;
  }
  const std::vector<std::pair<PVRevisionMark*, PVInt32>> expected{{m1, 1}, {m1, 2}, {m2, 1}, {m2, 2},
                                                                  {m3, 1}, {m3, 2}, {m3, 3}};
  EXPECT_EQ(stops, expected);
  EXPECT_FALSE(pos.StepToMarkEnd()) << "the eighth step leaves the offset";
  // Going back by mark skips side 2: (m3, 3) leads straight to (m3, 1). The next two calls reach
  // m2 and m1, and the fourth finds no earlier mark and leaves the goal on m1.
  EXPECT_TRUE(pos.StepToMarkStart());
  EXPECT_EQ(pos.GetGoal()->mark, m3);
  EXPECT_EQ(pos.GetGoal()->side, PVCaretGoal::kBefore);
  EXPECT_TRUE(pos.StepToMarkStart());
  EXPECT_EQ(pos.GetGoal()->mark, m2);
  EXPECT_TRUE(pos.StepToMarkStart());
  EXPECT_FALSE(pos.StepToMarkStart());
  EXPECT_EQ(pos.GetGoal()->mark, m1);
}

TEST_F(CaretPosTest, ABoundDeletionMarkCountsBeforeAndOnItButNotAfter) {
  PVNode* p = Child(2);
  PVRevisionMark* mark = Deletion(p, 1, 4);
  PVCaretPos pos = At(p, 1, 1);
  for (PVInt32 side : {1, 2, 3}) {
    pos.BindMark(mark, side);
    // On side 3 the goal still names the mark, but the mark no longer counts as current. The caret
    // bar is hidden on side 2 alone, where the caret is on the mark itself.
    EXPECT_EQ(pos.PeekCurrentMark(), side == 3 ? nullptr : mark) << side;
    EXPECT_EQ(pos.ShowsCaretBar(), side != 2) << side;
  }
  // The copy is made while the goal is on side 3 and must carry it along. Clearing the goal of pos
  // afterwards also leaves it without a current mark.
  PVCaretPos copy(pos);
  EXPECT_EQ(copy.GetGoal()->mark, mark);
  pos.SetGoal(nullptr);
  EXPECT_EQ(pos.GetGoal(), nullptr);
  EXPECT_EQ(pos.PeekCurrentMark(), nullptr);
}

TEST_F(CaretPosTest, ACaretInsideAnInsertionIsBoundToItAndOneAtItsEndIsNot) {
  PVNode* p = Child(2);
  PVRevisionMark* mark = Insertion(p, 1, 3);
  PVCaretPos inside = At(p, 2, 2);
  inside.BindToInsertionMark();
  EXPECT_EQ(inside.GetCurrentMark(), mark);
  EXPECT_EQ(inside.GetGoal(), nullptr) << "an insertion mark never becomes the goal";
  // The mark covers 1 to 3, and offset 3 is its end, so a caret there is already outside.
  PVCaretPos atEnd = At(p, 3, 3);
  atEnd.BindToInsertionMark();
  EXPECT_EQ(atEnd.GetCurrentMark(), nullptr);
  // Offset 4 is beyond the mark, and the binding must go without another call to
  // BindToInsertionMark.
  inside.Set(4, 4, p);
  EXPECT_EQ(inside.GetCurrentMark(), nullptr) << "a caret that left the mark drops it";
}

TEST_F(CaretPosTest, ChangeNavigationWalksTheMarksInDocumentOrder) {
  PVCaretPos none = At(Child(0), 0, 0);
  EXPECT_FALSE(editor.SelectNextChange(&none));
  EXPECT_FALSE(editor.SelectPreviousChange(&none));
  EXPECT_EQ(none.GetStart(), 0u);

  // The marks are made in the reverse of document order, so a list in order of creation would
  // fail. The em is at offset 6 of the first paragraph, after early's 0 to 2, which puts inner
  // second although it starts at 0 in its own node.
  PVRevisionMark* late = Insertion(Child(2), 0, 2);
  PVRevisionMark* inner = Insertion(Child(0)->GetFirstChild(), 0, 1);  // inside the em
  PVRevisionMark* early = Insertion(Child(0), 0, 2);
  const std::vector<PVRevisionMark*> marks = editor.CollectMarks();
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks, (std::vector<PVRevisionMark*>{early, inner, late}));

  PVCaretPos pos = At(Child(0), 0, 0);
  // The caret stands at the very start of early, and that mark still counts as the next one. The
  // result is read from the editor's selection, which the call sets.
  EXPECT_TRUE(editor.SelectNextChange(&pos));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), early->GetContainer());
  EXPECT_EQ(editor.GetSelection()->GetEnd(), early->GetEnd());
  // Offset 3 lies past late, which ends at 2, so nothing follows; going back from there selects
  // late.
  PVCaretPos last = At(Child(2), 3, 3);
  EXPECT_FALSE(editor.SelectNextChange(&last));
  EXPECT_EQ(last.GetStart(), 3u) << "nothing after: the span stays and the binding goes";
  EXPECT_EQ(last.PeekBoundMark(), nullptr);
  EXPECT_TRUE(editor.SelectPreviousChange(&last));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Child(2));
}

}  // namespace
