/*
 * Checks the decisions behind the FTP tree with no window, clock or mouse: times, coordinates and
 * node addresses go in as arguments and the answer comes back as a return value. The label, order,
 * path, drop and drag block rules are plain function calls. PVFtpTreeActivation and
 * PVFtpTreeDragFeedback::OnHover depend on earlier calls, so the order of steps in their tests
 * matters. New folder names are checked both through a predicate and against a loaded
 * configuration.
 */
#include "remote/ftp/tests/ftp_config_fixture.h"
#include "remote/ftp/tree/pvftptreerules.h"

#include <algorithm>

// The ZAR Uzevuvidevoz tree's rules without its window.

namespace {

TEST(FtpTreeRulesTest, LabelsThatAreNoPlainNameAreRefused) {
  for (std::u16string_view bad : {u"", u".", u"..", u"a/b", u"/"}) EXPECT_FALSE(pvFtpTreeLabelAllowed(bad)) << pvToUtf8(bad);
  // Three dots are an ordinary name, and a backslash does not count as a separator in a remote
  // name.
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
  // The old prefix is swapped and the rest kept: /pics moves from /site/old to /site/new. A path
  // outside the renamed folder comes back unchanged.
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
  // Each URL takes 520 bytes and the block 22 more: two URLs give 1062, one gives 542.
  ASSERT_EQ(block.size(), 520u * 2 + 22);
  // As in the Windows DROPFILES header, the first field is the offset of the text, 20, and the one
  // at 16 marks wide characters, hence the 'f' followed by a zero byte.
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
  // Return values are summed, so a repeated announcement would show as 2 or 3.
  for (std::int64_t at : {0, 80, 160}) announced += activation.OnKeyboardMove(at);
  activation.SetArrowHeld(true);
  // The last move was at 160. This tick comes 340 later but the arrow is held; the one at 400 is
  // only 240 later; the one at 1000 is 840 later and activates.
  activated += activation.OnTick(500);  // held
  activation.SetArrowHeld(false);
  activated += activation.OnTick(400);  // too soon after the last move
  activated += activation.OnTick(1000);
  activated += activation.OnTick(1500);  // the timer has stopped
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(activated, 1);
  EXPECT_FALSE(activation.IsTimerRunning());
}

TEST(FtpTreeRulesTest, ADragScrollsWithinFifteenPixelsOfAnEdge) {
  using Scroll = PVFtpTreeDragFeedback::Scroll;
  // With height 200, y up to 14 scrolls up and y from 186 scrolls down; 15 and 185 are exactly 15
  // from an edge and do nothing. With height 20 the zones overlap: 12 is within 15 of both edges
  // and scrolls down.
  const struct {
    int y, height;
    Scroll scroll;
  } cases[] = {{0, 200, Scroll::kUp},    {14, 200, Scroll::kUp},   {15, 200, Scroll::kNone},
               {100, 200, Scroll::kNone}, {186, 200, Scroll::kDown}, {199, 200, Scroll::kDown},
               {185, 200, Scroll::kNone}, {5, 20, Scroll::kUp},      {12, 20, Scroll::kDown}};
  for (const auto& c : cases) EXPECT_EQ(PVFtpTreeDragFeedback::ScrollAt(c.y, c.height), c.scroll) << c.y << " of " << c.height;
}

TEST(FtpTreeRulesTest, TheHoverTimerStartsAgainOnlyForANewNodeThatCanBeExpanded) {
  using Hover = PVFtpTreeDragFeedback::Hover;
  PVFtpTreeDragFeedback feedback;
  // Only the addresses matter; they stand for two tree nodes.
  int a = 0, b = 0;
  EXPECT_EQ(feedback.OnHover(&a, true), Hover::kStart);
  EXPECT_EQ(feedback.OnHover(&a, true), Hover::kKeep);  // resting on it: the timer runs on
  EXPECT_EQ(feedback.OnHover(&b, false), Hover::kStop);
  EXPECT_EQ(feedback.OnHover(nullptr, false), Hover::kStop);
  EXPECT_EQ(feedback.OnHover(&a, true), Hover::kStart);
  // Clear forgets the node, so the same one counts as new; without it the answer would be kKeep.
  feedback.Clear();
  EXPECT_EQ(feedback.OnHover(&a, true), Hover::kStart);
}

TEST(FtpTreeRulesTest, ANewRemoteFolderTakesTheFirstFreeName) {
  // Numbers start at 2 and the first gap wins: 2 is taken and 3 is free, so the taken 4 plays no
  // part.
  const std::vector<std::u16string> taken{u"New Folder", u"New Folder(2)", u"New Folder(4)"};
  const auto isTaken = [&](std::u16string_view name) { return std::find(taken.begin(), taken.end(), name) != taken.end(); };
  EXPECT_EQ(pvFtpNewFolderName(isTaken), u"New Folder(3)");
  EXPECT_EQ(pvFtpNewFolderName([](std::u16string_view) { return false; }), u"New Folder");
}

class FtpNewFolderTest : public FtpConfigTest {};

TEST_F(FtpNewFolderTest, ANewFolderTakesTheFirstFreeNumber) {
  WriteConfig("<FtpNeighborhood><FtpFolder Name=\"Work\"><FtpFolder Name=\"New Folder\"/>"
              "<FtpFolder Name=\"New Folder(2)\"/></FtpFolder></FtpNeighborhood>");
  PVFtpConfig& config = Reload();
  // Only names directly below the given parent count: the root holds just Work, so the plain name
  // is still free there.
  EXPECT_EQ(pvFtpNewFolderPath(config, u"\\FtpNeighborhood\\Work"), u"\\FtpNeighborhood\\Work\\New Folder(3)");
  EXPECT_EQ(pvFtpNewFolderPath(config, u"\\FtpNeighborhood"), u"\\FtpNeighborhood\\New Folder");
}

}  // namespace
