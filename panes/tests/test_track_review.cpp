/*
 * Tests the review logic on a real editor with a document loaded afresh for each test, while a
 * recording function takes the place of the dispatcher. What is shown depends on the mark bound to
 * the editor's selection, so the tests set a selection first and then bind a mark or leave it out.
 * Button presses are judged by the command ids they leave in the global list.
 */
#include "panes_fixture.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "model/revisions/pvmarkadjuster.h"
#include "model/revisions/pvrevisionmarks.h"
#include "panes/trackreview/pvtrackreview.h"

#include <gtest/gtest.h>

namespace trackreviewtest {

std::vector<PVInt32> gCommands;

void record(PVDocEditor&, PVCommand& command) { gCommands.push_back(command.GetCommandId()); }

class TrackReviewTest : public testing::Test {
protected:
  void SetUp() override {
    panestest::open(editor, "inspect.xml");
    gCommands.clear();
  }
  PVNode* Para() { return edtest::find(*editor.GetDocument(), u"para"); }

  PVDocEditor editor;
  // Keeps a reference to the editor, so it must stay declared after it and be destroyed before it.
  PVTrackReview review{editor, &record};
};

TEST_F(TrackReviewTest, WithoutABoundChangeNothingCanBeDecided) {
  editor.SetSelection(PVCaretPos(PVSpan(Para(), 0, 0), &editor, false));
  const PVTrackReviewView view = review.Current();
  EXPECT_EQ(view.author, u"No change selected");
  EXPECT_TRUE(view.kind.empty());
  EXPECT_TRUE(view.time.empty());
  EXPECT_FALSE(view.canDecide);
}

TEST_F(TrackReviewTest, TheBoundChangeShowsItsAuthorKindAndTime) {
  PVNode* para = Para();
  PVMarkAdjuster adjuster(para, nullptr, true);
  PVRevisionMark* mark = PVRevisionMarks::CreateMark(adjuster, PVSpan(para, 0, 2), u"bob", 1000);
  ASSERT_NE(mark, nullptr);
  PVCaretPos position(PVSpan(para, 0, 2), &editor, false);
  editor.SetSelection(position);
  // Binds to the selection the editor now holds, so this must follow SetSelection.
  editor.GetSelection()->BindMark(mark, PVCaretGoal::kOn);
  const PVTrackReviewView view = review.Current();
  EXPECT_EQ(view.author, u"bob");
  EXPECT_EQ(view.kind, u"'Insertion'");
  EXPECT_FALSE(view.time.empty());
  EXPECT_TRUE(view.canDecide);
}

TEST_F(TrackReviewTest, ButtonsDispatchTheNavigationAndDecisionCommands) {
  // 400 and 407 lie just outside the button range, so eight presses leave six commands.
  for (PVUInt16 button = 400; button <= 407; ++button) review.Press(button);
  EXPECT_EQ(gCommands, (std::vector<PVInt32>{20850, 20849, 20851, 20852, 20853, 20854}));
}

}  // namespace trackreviewtest
