/*
 * Drives the running view's UpdateData against a fake data server and checks the order of the
 * exchange, the groups saved and the state left behind. A test builds a small form, starts it with
 * Run, calls UpdateData and then reads the shared event log, the server's records or the view's
 * flags. Two of the tests also require the server's lock depth to be back at zero, one of them
 * after an exchange that was cut short.
 */
#include "forms/framework/variables/larkserver.h"
#include "forms/runtime/view/tests/larkruntestform.h"

namespace {

// A data server that records its locks and the groups it saves.
class RecordingServer : public CLarkServer {
public:
  // depth follows the balance of locks and unlocks while locks only grows, so a test can tell a
  // released lock from one never taken.
  void Lock() override { ++depth, ++locks; }
  void Unlock() override { --depth; }
  bool SaveLoadFile(PVInt32 group, bool load) override {
    saved.push_back({group, load});
    return true;
  }
  int depth = 0;
  int locks = 0;
  std::vector<std::pair<PVInt32, bool>> saved;
};

class Exchange : public LarkRunFormTest {
protected:
  void SetUp() override {
    LarkRunFormTest::SetUp();
    server_ = new RecordingServer;
    view_.SetServer(server_);
  }
  void TearDown() override {
    LarkRunFormTest::TearDown();
    // The fixture owns the server, so the view must let go of the pointer before the delete.
    view_.SetServer(nullptr);
    delete server_;
  }
  RecordingServer* server_ = nullptr;
};

TEST_F(Exchange, AFormWithoutControlsExchangesNothingAndClearsTheModifiedFlag) {
  Add("Box");
  ASSERT_TRUE(view_.Run(false));
  view_.SetModified(true);
  EXPECT_TRUE(view_.UpdateData(true));
  EXPECT_FALSE(view_.IsModified());
  EXPECT_TRUE(server_->saved.empty());
}

TEST_F(Exchange, ControlsAreExchangedLastToFirstAndADisabledOneIsSkipped) {
  AddControl("A");
  AddControl("B")->SetEnable(0);
  AddControl("C");
  Add("Box");
  AddControl("AfterTheBlock");
  ASSERT_TRUE(view_.Run(false));
  log_.clear();
  EXPECT_TRUE(view_.UpdateData(true));
  // AfterTheBlock is enabled yet missing here: the Box, which is no control, ends the block of
  // controls that takes part. The notifications wait until the exchanges are through.
  EXPECT_EQ(log_, (std::vector<std::string>{"exchange C", "exchange A", "notify C", "notify A"}));
  EXPECT_EQ(server_->depth, 0);
  EXPECT_GE(server_->locks, 2);
}

TEST_F(Exchange, ChangedGroupsRebindOnceAndSaveGroupByGroup) {
  AddControl("A")->groups = 1;
  AddControl("B")->groups = 4;
  ASSERT_TRUE(view_.Run(false));
  view_.SetModified(true);
  EXPECT_TRUE(view_.UpdateData(true));
  EXPECT_EQ(server_->saved, (std::vector<std::pair<PVInt32, bool>>{{1, false}, {4, false}}));
  EXPECT_FALSE(view_.IsModified());
}

TEST_F(Exchange, ARefusingControlEndsTheExchangeBeforeAnyNotification) {
  AddControl("A");
  AddControl("B")->exchanges = false;
  ASSERT_TRUE(view_.Run(false));
  log_.clear();
  EXPECT_FALSE(view_.UpdateData(true));
  // B was added last and so is exchanged first; its refusal means A is never reached.
  EXPECT_EQ(log_, (std::vector<std::string>{"exchange B"}));
  EXPECT_EQ(view_.GetExchangeObject(), view_.GetObjectAt(1)) << "the failing control, for the commit to focus";
  EXPECT_FALSE(view_.IsUpdateLocked());
}

TEST_F(Exchange, AStopRequestDuringTheExchangeEndsTheRun) {
  AddControl("A");
  LarkRunTestControl* b = AddControl("B");
  ASSERT_TRUE(view_.Run(false));
  // Empties the queue after the start, so the one message counted below comes from the stop
  // request.
  window_.RunPosted();
  b->stopOnExchange = true;
  log_.clear();
  view_.UpdateData(true);
  EXPECT_EQ(log_, (std::vector<std::string>{"exchange B"}));
  EXPECT_EQ(server_->depth, 0) << "the lock is released";
  EXPECT_FALSE(view_.IsUpdateLocked());
  ASSERT_EQ(window_.posted.size(), 1u);
  window_.RunPosted();
  EXPECT_EQ(view_.GetObjectCount(), 0u);
}

}  // namespace
