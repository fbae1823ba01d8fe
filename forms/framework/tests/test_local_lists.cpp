#include "base/core/pvfailure.h"
#include "forms/framework/lists/larkchoicefmt.h"
#include "forms/framework/tests/larkvarfixture.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

using LarkLocalListTest = LarkServerTest;

std::vector<PVUInt8> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Reading throws the archive's failure for damaged data; false then.
bool readLocals(const std::vector<PVUInt8>& bytes, CLocalFmt& out) {
  CSLArchiveReader archive(bytes);
  try {
    out.Serialize(archive);
    return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
}

TEST_F(LarkLocalListTest, AttachedDeclarationsAreVariablesFromTheBaseId) {
  AttachLocals({LarkLocal(0, kLarkVarBool, "on", "1"), LarkLocal(1, kLarkVarDouble, "rate", "2.5"),
                LarkLocal(2, kLarkVarString, "label", "abc")});
  EXPECT_EQ(frame_->m_nLocalBase, 0x8001);
  for (int index = 0; index < 3; ++index) {
    CVarGet* variable = server_.FindVariable(0x8001 + index, 0);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(server_.FindVariable(0xFF00 + index, 0x8001), variable);
    EXPECT_EQ(variable->GetGroup(), kLarkLocalGroup);
    EXPECT_TRUE(variable->CanUseGUI());
  }
  std::string text;
  EXPECT_EQ(server_.FindVariable(0x8002, 0)->GetValueText(text, {}), "2.5");
  EXPECT_EQ(server_.FindVariable(0x8003, 0)->GetValueText(text, {}), "abc");
  // Attaching again changes nothing; detaching removes the variables and the block.
  EXPECT_TRUE(frame_->m_locals.AttachLocals(&view_, false));
  EXPECT_EQ(server_.GetIdBlocks().size(), 3u);
  EXPECT_TRUE(frame_->m_locals.DetachLocals());
  EXPECT_EQ(server_.FindVariable(0x8001, 0), nullptr);
  EXPECT_EQ(server_.GetIdBlocks().size(), 2u);
  EXPECT_FALSE(frame_->m_locals.IsAttached());
}

TEST_F(LarkLocalListTest, AttachingFailsWithoutAFreeBlockOrForAnUnknownType) {
  int other = 0;
  ASSERT_EQ(server_.AllocateIdBlock(&other, 0xFF00 - 0x8001 - 1), 0x8001);
  frame_->m_locals.m_items = {LarkLocal(0, kLarkVarLong, "a"), LarkLocal(1, kLarkVarLong, "b")};
  EXPECT_FALSE(frame_->m_locals.AttachLocals(&view_, false));
  EXPECT_FALSE(frame_->m_locals.IsAttached());
  EXPECT_EQ(frame_->m_nLocalBase, 0);
  EXPECT_EQ(server_.GetVariables().size(), 0u);
  server_.ReleaseIdBlock(&other);

  frame_->m_locals.m_items = {LarkLocal(0, kLarkVarLong, "a", "4"), LarkLocal(1, kLarkVarBinary, "b")};
  EXPECT_FALSE(frame_->m_locals.AttachLocals(&view_, false));
  EXPECT_NE(server_.FindVariable(0x8001, 0), nullptr);  // kept until detached

  // No server: nothing to attach, and that is no failure.
  LarkTestView bare;
  CLocalFmt list;
  list.m_items = {LarkLocal(0, kLarkVarLong, "a")};
  EXPECT_TRUE(list.AttachLocals(&bare, false));
  EXPECT_FALSE(list.IsAttached());
}

TEST_F(LarkLocalListTest, RejectedInitialValuesLeaveTheClassValue) {
  AttachLocals({LarkLocal(0, kLarkVarBool, "flag", "2"), LarkLocal(1, kLarkVarLong, "n", "x")});
  EXPECT_FALSE(server_.FindVariable(0xFF00, 0x8001)->GetBool(false));
  EXPECT_EQ(server_.FindVariable(0xFF01, 0x8001)->GetLong(false), 0);
}

TEST_F(LarkLocalListTest, KeptValuesChangedDuringTheRunBecomeInitialValues) {
  AttachLocals({LarkLocal(0, kLarkVarLong, "kept", "1", true), LarkLocal(1, kLarkVarLong, "plain", "1"),
                LarkLocal(2, kLarkVarLong, "untouched", "1", true)});
  EXPECT_FALSE(frame_->m_locals.SaveCurrentValues());
  static_cast<CVarLong*>(server_.FindVariable(0x8001, 0))->SetValue(42);
  static_cast<CVarLong*>(server_.FindVariable(0x8002, 0))->SetValue(43);
  EXPECT_TRUE(frame_->m_locals.SaveCurrentValues());
  const auto& items = frame_->m_locals.m_items;
  EXPECT_EQ(items[0].m_strInitial, "42");
  EXPECT_EQ(items[1].m_strInitial, "1");
  EXPECT_EQ(items[2].m_strInitial, "1");
  EXPECT_EQ(view_.documentChanges, 1);
}

TEST(LarkLocalListClock, NothingIsKeptWithoutAClock) {
  class Clockless : public CLarkServer {
  public:
    PVInt32 GetTime() const override { return -1; }
  } server;
  LarkTestView view;
  LarkOwned<LarkTestFrame> frame(new LarkTestFrame);
  view.SetServer(&server);
  view.frameOb = frame.get();
  frame->m_locals.m_items = {LarkLocal(0, kLarkVarLong, "kept", "1", true)};
  ASSERT_TRUE(frame->m_locals.AttachLocals(&view, false));
  static_cast<CVarLong*>(server.FindVariable(0x8001, 0))->SetValue(9);
  EXPECT_FALSE(frame->m_locals.SaveCurrentValues());
  frame->m_locals.DetachLocals();
}

TEST(LarkLocalListRecord, IsACountAndTheDeclarationsWithoutATag) {
  CLocalFmt list;
  list.m_items = {LarkLocal(0, kLarkVarBool, "A", "1", true)};
  CSLArchiveWriter archive;
  list.Serialize(archive);
  EXPECT_EQ(archive.Bytes(), bytesOf(std::string("\x01\x00" "\0\0\0\0" "\x01\0\0\0" "\x01" "A" "\x01" "1" "\x01", 15)));
  CLocalFmt read;
  ASSERT_TRUE(readLocals(archive.Bytes(), read));
  EXPECT_EQ(read, list);
}

TEST(LarkLocalListRecord, ReadingPutsDeclarationsAtTheirPositions) {
  const auto record = [](std::vector<int> indexes) {
    CSLArchiveWriter archive;
    archive.WriteUInt16(PVUInt16(indexes.size()));
    for (int index : indexes) LarkLocal(index, kLarkVarLong, "n" + std::to_string(index)).Serialize(archive);
    return archive.Bytes();
  };
  CLocalFmt gaps;
  ASSERT_TRUE(readLocals(record({2, 0, 7}), gaps));
  ASSERT_EQ(gaps.m_items.size(), 3u);
  const char* names[] = {"n0", "n2", "n7"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gaps.m_items[std::size_t(i)].m_nIndex, i);
    EXPECT_EQ(gaps.m_items[std::size_t(i)].m_strName, names[i]);
  }
  CLocalFmt duplicates;
  EXPECT_FALSE(readLocals(record({0, 1, 1}), duplicates));
  std::vector<int> many(257);
  for (int i = 0; i < 257; ++i) many[std::size_t(i)] = i;
  CLocalFmt tooMany;
  EXPECT_FALSE(readLocals(record(many), tooMany));
  CLocalFmt promised;
  EXPECT_FALSE(readLocals(bytesOf(std::string("\xFF\x00", 2)), promised));
}

TEST(LarkChoiceListRecord, RoundTripsTextsAndValues) {
  CChoiceFmt list;
  list.m_items = {{"Low", 0}, {"High", 0xFFFFFFFF}};
  CSLArchiveWriter archive;
  list.Serialize(archive);
  EXPECT_EQ(archive.Bytes(), bytesOf(std::string("\x02\x00" "\x03Low" "\0\0\0\0" "\x04High" "\xFF\xFF\xFF\xFF", 19)));
  CChoiceFmt read;
  read.m_items = {{"kept", 5}};
  CSLArchiveReader reader(archive.Bytes());
  read.Serialize(reader);
  ASSERT_EQ(read.m_items.size(), 3u);  // reading appends
  EXPECT_EQ(read.m_items[2], (CChoiceItem{"High", 0xFFFFFFFF}));
}

}  // namespace
