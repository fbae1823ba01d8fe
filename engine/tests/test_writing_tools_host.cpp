/*
 * Checks the proofing host without a dictionary, first as the installed global that the free
 * functions consult, then as a local object that stores a data block.
 */
#include "engine/host/pvwritingtoolshost.h"

#include <gtest/gtest.h>

namespace {

TEST(WritingToolsHost, WithoutADictionaryToolsStayUnavailableAndTheirCommandsDisabled) {
  pvSetProofingHost(std::make_unique<PVProofingHost>(nullptr, std::nullopt, std::string()));
  ASSERT_NE(pvProofingHost(), nullptr);
  for (int command : {139, 20804, 20818, 20820}) EXPECT_FALSE(pvProofingCommandEnabled(command)) << command;
  EXPECT_TRUE(pvProofingCommandEnabled(140));
  EXPECT_EQ(pvProofingToolOfCommand(20804), 2);
  EXPECT_FALSE(pvRunProofingTool(1, nullptr));
  EXPECT_EQ(pvProofingLastOutcome(), PVProofingHost::kNotReady);
  EXPECT_FALSE(pvProofingHasFocus(nullptr));

  pvProofingEnable(false);
  pvProofingEnable(false);
  // Disabling counts up and enabling down: 0, 1, 2, then 1 here.
  pvProofingEnable(true);
  EXPECT_EQ(pvProofingHost()->GetModalCount(), 1);
  pvProofingEnable(true);
  pvProofingEnable(true);  // never below 0
  EXPECT_EQ(pvProofingHost()->GetModalCount(), 0);
  pvDeleteProofingHost();
  EXPECT_EQ(pvProofingHost(), nullptr);
}

TEST(WritingToolsHost, KeepsTheEnginesDataBlock) {
  PVProofingHost host(nullptr, std::nullopt, std::string());
  host.Store("abcdef", 6);
  char buffer[4] = {};
  bool more = false;
  // A short buffer gets the first 4 of 6 bytes and sets more; reading does not consume, so the
  // next call starts at the beginning again.
  EXPECT_EQ(host.ReadStored(buffer, 4, &more), 4u);
  EXPECT_TRUE(more);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  char whole[8] = {};
  EXPECT_EQ(host.ReadStored(whole, 8, &more), 6u);
  EXPECT_FALSE(more);
  // Null data empties the block, whatever size is given.
  host.Store(nullptr, 3);
  EXPECT_EQ(host.StoredSize(), 0u);
}

}  // namespace
