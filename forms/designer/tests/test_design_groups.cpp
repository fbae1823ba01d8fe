// Groups in the design view: the group commands, the selection spreading
// over a group with its leader current, and pasted groups renumbered.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/framework/larkgroupinfo.h"
#include "forms/framework/larkstrings.h"

namespace cmd = LarkDesignCommand;

namespace {

class DesignGroupTest : public DesignViewTest {
protected:
  LarkCommandState State(PVUInt32 id) { return view_.QueryDesignCommand(id).value_or(LarkCommandState{}); }
  std::vector<CLarkOb*> MakeGroup() {
    a_ = Add("A", {0, 0, 20, 20});
    b_ = Add("B", {30, 10, 50, 40});
    c_ = Add("C", {60, 5, 70, 15});
    // The order matters: the first object selected becomes the leader and holds the group's
    // record. The record's rectangle is the union of the members: right edge 70 from C, bottom 40
    // from B, hence {0, 0, 70, 40}.
    Select({a_, b_, c_});
    EXPECT_TRUE(State(cmd::kGroup).enabled);
    view_.OnDesignCommand(cmd::kGroup);
    return {a_, b_, c_};
  }
  CLarkOb *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_F(DesignGroupTest, GroupingMakesTheFirstObjectTheLeaderOfANamedGroup) {
  // Read before grouping, since the new group takes the next id and the check needs the old value.
  const PVInt32 last = view_.GetLastGroupId();
  MakeGroup();
  const PVInt32 id = last + 1;
  for (CLarkOb* object : {a_, b_, c_}) EXPECT_EQ(object->m_nGroupID, id);
  ASSERT_TRUE(a_->m_pGroupInfo);
  EXPECT_FALSE(b_->m_pGroupInfo || c_->m_pGroupInfo);
  EXPECT_EQ(a_->m_pGroupInfo->m_rect, (LarkRect{0, 0, 70, 40}));
  EXPECT_EQ(a_->m_pGroupInfo->m_strName, LarkString(27232) + std::to_string(id));
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoGroup);
  EXPECT_FALSE(State(cmd::kGroup).enabled) << "already one group";
  EXPECT_TRUE(State(cmd::kUngroup).enabled);
}

TEST_F(DesignGroupTest, RegroupingBringsBackTheGroupWithItsRecord) {
  MakeGroup();
  // The address is kept to show later that the regroup hands back this very record. A newly made
  // one would have lost the name and the flag that are changed here.
  CGroupInfo* record = a_->m_pGroupInfo.get();
  record->m_strName = "Toolbar";
  record->m_flags[1] = 0;  // deleting not allowed
  view_.OnDesignCommand(cmd::kUngroup);
  for (CLarkOb* object : {a_, b_, c_}) EXPECT_FALSE(object->IsGrouped());
  EXPECT_TRUE(State(cmd::kRegroup).enabled);

  view_.OnDesignCommand(cmd::kRegroup);
  ASSERT_TRUE(a_->m_pGroupInfo);
  EXPECT_EQ(a_->m_pGroupInfo.get(), record) << "the record the ungroup kept";
  EXPECT_EQ(record->m_strName, "Toolbar");
  EXPECT_FALSE(record->CanDelete());
  EXPECT_EQ(b_->m_nGroupID, a_->m_nGroupID);
  EXPECT_EQ(view_.GetCurrentObject(), a_);
  EXPECT_FALSE(State(cmd::kRegroup).enabled);

  // This ungroup makes a regroup possible again, as the first one did, so the order change that
  // follows is what turns the command off.
  view_.OnDesignCommand(cmd::kUngroup);
  view_.OnDesignCommand(cmd::kBringToFront);
  EXPECT_FALSE(State(cmd::kRegroup).enabled) << "an order change forgets the ungrouped objects";
}

TEST_F(DesignGroupTest, SelectingOneMemberSelectsTheGroupWithTheLeaderCurrent) {
  MakeGroup();
  Add("Loose", {200, 200, 220, 220});
  Select({c_});
  EXPECT_EQ(view_.GetCurrentObject(), a_) << "the leader";
  EXPECT_EQ(view_.GetSelection().size(), 3u);
  for (CLarkOb* member : {a_, b_, c_}) EXPECT_TRUE(member->IsMarkedSelected());
}

TEST_F(DesignGroupTest, ALockedGroupTurnsTheGroupCommandsOff) {
  MakeGroup();
  a_->m_pGroupInfo->m_nSymbol = 1;
  EXPECT_FALSE(State(cmd::kUngroup).enabled);
  CLarkOb* loose = Add("Loose", {200, 200, 220, 220});
  // A group with a loose object beside it is no longer just one group, so it is the lock that
  // keeps grouping off here.
  Select({a_, b_, c_, loose});
  EXPECT_FALSE(State(cmd::kGroup).enabled);
}

TEST_F(DesignGroupTest, EachPasteOfAGroupGetsFreshIds) {
  MakeGroup();
  const PVInt32 original = a_->m_nGroupID;
  // Clones the leader and one member of the original group for each paste, so both pastes start
  // from the same id and have to be told apart by the view.
  const auto pasteCopy = [&] {
    std::vector<CLarkOb*> copies{a_->Clone(), b_->Clone()};
    EXPECT_TRUE(view_.PasteObjects(copies, nullptr));
    return copies;
  };
  const std::vector<CLarkOb*> first = pasteCopy();
  const std::vector<CLarkOb*> second = pasteCopy();
  EXPECT_NE(first[0]->m_nGroupID, original);
  EXPECT_NE(second[0]->m_nGroupID, original);
  // Compared with each other as well as with the original: renumbering by a fixed amount would
  // pass the two checks above and still merge both pastes into one group.
  EXPECT_NE(first[0]->m_nGroupID, second[0]->m_nGroupID);
  EXPECT_EQ(first[1]->m_nGroupID, first[0]->m_nGroupID) << "members stay together";
  EXPECT_EQ(a_->m_nGroupID, original) << "the copied group keeps its id";
  ASSERT_TRUE(second[0]->m_pGroupInfo);
  EXPECT_EQ(second[0]->m_pGroupInfo->m_strName, LarkString(27232) + std::to_string(second[0]->m_nGroupID));
}

}  // namespace
