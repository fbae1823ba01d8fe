#include "remote/ftp/tests/ftp_config_fixture.h"
#include "remote/ftp/tree/pvftptreerules.h"

// The ZAR Uzevuvidevoz tree's rules without its window.

namespace {

TEST(FtpTreeRulesTest, LabelsThatAreNoPlainNameAreRefused) {
  for (std::u16string_view bad : {u"", u".", u"..", u"a/b", u"/"}) EXPECT_FALSE(pvFtpTreeLabelAllowed(bad)) << pvToUtf8(bad);
  for (std::u16string_view good : {u"docs", u"...", u"a b", u"a\\b"}) EXPECT_TRUE(pvFtpTreeLabelAllowed(good));
}

TEST(FtpTreeRulesTest, ChildrenSortByRemotePathWithoutCaseAndRebaseBelowARename) {
  PVFtpItem b, a, c;
  b.remotePath = u"/beta";
  a.remotePath = u"/Alpha";
  c.remotePath = u"/alphabet";
  std::vector<PVFtpItem> items{b, c, a};
  std::sort(items.begin(), items.end(), pvFtpTreeOrder);
  EXPECT_EQ(items[0].remotePath, u"/Alpha");
  EXPECT_EQ(items[1].remotePath, u"/alphabet");
  EXPECT_EQ(items[2].remotePath, u"/beta");
  EXPECT_EQ(pvFtpRebasePath(u"/site/old/pics", u"/site/old", u"/site/new"), u"/site/new/pics");
  EXPECT_EQ(pvFtpRebasePath(u"/other", u"/site/old", u"/site/new"), u"/other");
}

TEST(FtpTreeRulesTest, OnlyServersAndRemoteDirectoriesTakeDroppedFiles) {
  EXPECT_TRUE(pvFtpTreeTakesDrop(PVFtpItem::kServer));
  EXPECT_TRUE(pvFtpTreeTakesDrop(PVFtpItem::kRemoteDirectory));
  EXPECT_FALSE(pvFtpTreeTakesDrop(PVFtpItem::kNeighborhood));
  EXPECT_FALSE(pvFtpTreeTakesDrop(PVFtpItem::kFolder));
}

TEST(FtpTreeRulesTest, TheDragBlockHoldsTheUrlsBehindTheDropHeader) {
  const std::vector<std::u16string> urls{u"ftp://Web/docs/", u"ftp://Web/a.txt"};
  const std::vector<std::uint8_t> block = pvFtpFileDragBlock(urls);
  ASSERT_EQ(block.size(), 520u * 2 + 22);
  EXPECT_EQ(block[0], 20);
  EXPECT_EQ(block[16], 1);
  EXPECT_EQ(block[20], 'f');
  EXPECT_EQ(block[21], 0);
  EXPECT_EQ(pvFtpFileDragUrls(block.data(), block.size()), urls);
  const std::vector<std::uint8_t> one = pvFtpFileDragBlock({u"ftp://Web/docs/"});
  EXPECT_EQ(one.size(), 542u);
  EXPECT_EQ(pvFtpFileDragUrls(one.data(), one.size()), std::vector<std::u16string>{u"ftp://Web/docs/"});
}

TEST(FtpTreeRulesTest, ThreeQuickMovesAreAnnouncedOnceAndActivatedOnceWhenQuiet) {
  PVFtpTreeActivation activation;
  int announced = 0, activated = 0;
  for (std::int64_t at : {0, 80, 160}) announced += activation.OnKeyboardMove(at);
  activation.SetArrowHeld(true);
  activated += activation.OnTick(500);  // held
  activation.SetArrowHeld(false);
  activated += activation.OnTick(400);  // too soon after the last move
  activated += activation.OnTick(1000);
  activated += activation.OnTick(1500);  // the timer has stopped
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(activated, 1);
  EXPECT_FALSE(activation.IsTimerRunning());
}

class FtpNewFolderTest : public FtpConfigTest {};

TEST_F(FtpNewFolderTest, ANewFolderTakesTheFirstFreeNumber) {
  WriteConfig("<FtpNeighborhood><FtpFolder Name=\"Work\"><FtpFolder Name=\"New Folder\"/>"
              "<FtpFolder Name=\"New Folder(2)\"/></FtpFolder></FtpNeighborhood>");
  PVFtpConfig& config = Reload();
  EXPECT_EQ(pvFtpNewFolderPath(config, u"\\FtpNeighborhood\\Work"), u"\\FtpNeighborhood\\Work\\New Folder(3)");
  EXPECT_EQ(pvFtpNewFolderPath(config, u"\\FtpNeighborhood"), u"\\FtpNeighborhood\\New Folder");
}

}  // namespace
