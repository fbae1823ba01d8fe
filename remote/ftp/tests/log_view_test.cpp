/*
 * Covers the FTP log's text, its shared journal, its saved file and window placement, and the
 * command gate used while the neighborhood works. A PVFtpLogView holds its own conversation and
 * switches to the journal, which pvFtpAppendTransaction fills for the whole process from any
 * thread. The placement is likewise one process-wide value, read from and written to a profile.
 * PVFtpNeighborhoodBusy answers for a command number from two flags, tree busy and list busy.
 */
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "remote/ftp/log/pvftplogplacement.h"
#include "remote/ftp/log/pvftplogview.h"
#include "remote/ftp/log/pvftpneighborhoodbusy.h"
#include "remote/ftp/log/pvftptransactions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

TEST(FtpLogView, ViewsCaptionsAndClearing) {
  PVFtpLogView view(u"ZAR Log");
  EXPECT_EQ(view.Caption(), u"ZAR Log - FTP Conversation");
  view.AppendConversation(u"LIST /\r\n");
  view.AppendConversation(u"226 done\r\n");
  EXPECT_EQ(view.CurrentText(), u"LIST /\r\n226 done\r\n");
  EXPECT_TRUE(view.CanClear());
  view.SetConversationView(false);
  EXPECT_EQ(view.Caption(), u"ZAR Log - FTP Transactions");
  EXPECT_FALSE(view.CanClear()) << "the journal cannot be cleared";
  EXPECT_EQ(view.CurrentText(), pvFtpTransactions());
  view.SetConversationView(true);
  view.ClearConversation();
  EXPECT_EQ(view.CurrentText(), u"");
}

TEST(FtpLogView, JournalTakesLinesFromManyThreadsAndRefreshesOutsideItsLock) {
  std::atomic<int> refreshed{0};
  pvSetFtpTransactionsRefresh([&] {
    // The callback reads the journal itself; with the lock still held by the append, a
    // non-recursive lock would hang here.
    pvFtpTransactions();  // the lock is free again
    ++refreshed;
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([] {
      for (int i = 0; i < 50; ++i) pvFtpAppendTransaction(u"RETR a.txt");
    });
  for (auto& worker : workers) worker.join();
  // The callback refers to the local counter, so it has to be removed before the test returns.
  pvSetFtpTransactionsRefresh({});
  const std::u16string journal = pvFtpTransactions();
  std::size_t lines = 0;
  // Each match is a complete line, so text mixed between threads would lower the count below 4 *
  // 50 = 200. The ++at steps past the match just found.
  for (std::size_t at = 0; (at = journal.find(u" - RETR a.txt\r\n", at)) != std::u16string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 200u);
  EXPECT_EQ(refreshed, 200);
  // The journal starts with a time stamp; the separator must come after it, not within it.
  EXPECT_EQ(journal.substr(0, pvFtpTimeStampText(std::time(nullptr)).size()).find(u" - "), std::u16string::npos);
}

TEST(FtpLogView, LongTextShowsItsEnd) {
  EXPECT_EQ(pvFtpLogDisplayText(u"abcdef", 6), u"abcdef");
  // Text over the limit keeps its last limit - 1 characters: 7 against a limit of 6 leaves 5.
  EXPECT_EQ(pvFtpLogDisplayText(u"abcdefg", 6), u"cdefg");
}

TEST(FtpLogView, SavedLogIsUtf16LittleEndianWithoutByteOrderMark) {
  const std::string path = testing::TempDir() + "ftp-log.txt";
  ASSERT_TRUE(pvWriteFtpLogFile(path, u"é\r\n€"));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // Four characters make 8 bytes, low byte first: U+20AC becomes AC 20. The length is given
  // because the zero bytes would otherwise end the string.
  EXPECT_EQ(bytes, std::string("\xE9\x00\r\x00\n\x00\xAC\x20", 8));
  std::remove(path.c_str());
  EXPECT_FALSE(pvWriteFtpLogFile("/nonexistent-folder/x.txt", u"x"));
}

TEST(FtpLogView, PlacementOutOfRangeIsReplaced) {
  PVRegistry registry(testing::TempDir() + "placement.dat");
  PVAppProfile profile(registry, u"Quenta");
  // Left, top, right, bottom. Starting values are set here because the placement outlives any one
  // test.
  pvFtpLogPlacement() = {10, 20, 300, 200};
  profile.WriteInt(u"FX Chooser", u"FTP Log x1", -5);
  profile.WriteInt(u"FX Chooser", u"FTP Log x2", 2500);
  profile.WriteInt(u"FX Chooser", u"FTP Log y2", 2000);
  pvReadFtpLogPlacement(profile);
  EXPECT_EQ(pvFtpLogPlacement().left, 0);
  // 2500 is replaced by the fixed value 400, neither cut to a limit nor left at the earlier 300,
  // while 2000 is accepted for the bottom.
  EXPECT_EQ(pvFtpLogPlacement().right, 400);
  EXPECT_EQ(pvFtpLogPlacement().top, 20) << "a missing entry keeps the value in force";
  EXPECT_EQ(pvFtpLogPlacement().bottom, 2000);
  pvFtpLogPlacement().top = 33;
  pvWriteFtpLogPlacement(profile);
  EXPECT_EQ(profile.GetInt(u"FX Chooser", u"FTP Log y1", 0), 33);
}

TEST(FtpNeighborhoodBusy, CommandsWhileTheTreeOrTheListWorks) {
  using Gate = PVFtpNeighborhoodBusy::Gate;
  PVFtpNeighborhoodBusy busy;
  // When idle, the gate decides some commands itself and gives kPassOn for those it has no verdict
  // on.
  EXPECT_EQ(busy.CommandGate(28159), Gate::kDisabled);
  EXPECT_EQ(busy.CommandGate(28118), Gate::kEnabled);
  EXPECT_EQ(busy.CommandGate(28116), Gate::kPassOn);
  EXPECT_EQ(busy.CommandGate(0), Gate::kPassOn);
  busy.SetTreeBusy(true);
  // Being busy overrides both idle answers: 28116 was passed on and 28118 enabled. 28159 goes the
  // other way and becomes enabled.
  for (int command : {28116, 28117, 28120, 28121, 28147, 28158, 10053, 57634, 57637, 28118})
    EXPECT_EQ(busy.CommandGate(command), Gate::kDisabled) << command;
  EXPECT_EQ(busy.CommandGate(28159), Gate::kEnabled);
  EXPECT_EQ(busy.CommandGate(28160), Gate::kEnabled);
  busy.SetTreeBusy(false);
  busy.SetListBusy(true);
  EXPECT_TRUE(busy.IsBusy());
  // The list alone is enough to disable a command; the tree flag is already off.
  EXPECT_EQ(busy.CommandGate(57637), Gate::kDisabled);
}

}  // namespace
