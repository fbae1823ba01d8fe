/*
 * Checks how the syntax edit control splits its text into pages and prints them on a device that
 * only records what is drawn. Printing runs from BeginPrinting through PaginateTo or PrintPage to
 * EndPrinting, and the control remembers the pages found on the way. Margins are in twips, with
 * conversions to and from thousandths of an inch.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/srprintmargins.h"
#include "script/editctrl/srsyntaxeditctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the pages drawn on it.
struct CountingDevice : ISRPrintDevice {
  int LogPixelsX() const override { return 96; }
  int LogPixelsY() const override { return 96; }
  void PaintTextBlock(const CSRTextBlock&, const SRRect& rect, SRPoint) override { drawn.push_back(rect); }
  std::vector<SRRect> drawn;
};

// A message box that only counts.
struct MessageCounter : BeepCounter {
  int ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) override {
    ++boxes;
    return 0;
  }
  int boxes = 0;
};

std::u16string Lines(int n) {
  std::u16string text;
  for (int i = 1; i <= n; ++i) {
    const std::string line = "line " + std::to_string(i);
    text += std::u16string(line.begin(), line.end());
    if (i < n) text += u"\r\n";
  }
  return text;
}

struct ScriptPrinting : ::testing::Test {
  ScriptPrinting() {
    ctrl.Initialize(false);
    ctrl.SetText(Lines(300));
  }
  FakeView view;
  MessageCounter messages;
  CountingDevice device;
  CSRSyntaxEditCtrl ctrl{view};
};

TEST(PrintMargins, TwipsAndThousandthsOfAnInch) {
  EXPECT_EQ(SRTwipsToThousandths(720), 500);
  // 755 is first rounded to 760, and 760 times 1.44 gives 1094 twips. Working in steps of ten lets
  // 1094 survive the round trip below.
  EXPECT_EQ(SRThousandthsToTwips(755), 1094);
  EXPECT_EQ(SRTwipsToThousandths(1094), 760);
  EXPECT_EQ(SRThousandthsToTwips(SRTwipsToThousandths(1094)), 1094);
  EXPECT_EQ(SRRoundToTen(754), 750);
  // A half is rounded away from zero.
  EXPECT_EQ(SRRoundToTen(-5), -10);
  EXPECT_EQ(SRRoundToTen(-4), 0);
}

TEST_F(ScriptPrinting, TheDefaultMarginsGiveTheRenderingRectangle) {
  // The page is 8.5 by 11 inches at 1440 twips an inch, and a margin of 720 is half an inch, so
  // the right edge is 12240 - 720.
  const FORMATRANGE fr = ctrl.PageRange(device, 0);
  EXPECT_EQ(fr.rc, (SRRect{720, 720, 11520, 15120}));
  EXPECT_EQ(fr.rcPage, (SRRect{0, 0, 12240, 15840}));
}

TEST_F(ScriptPrinting, ANewControlTakesTheMarginsOfTheLastPageSetUp) {
  const SRPrintMargins saved = gScriptPrintMargins;
  // The global margins are copied when a control is made, so the fixture's older one keeps the
  // defaults. They outlive the test and must be put back.
  gScriptPrintMargins = {1094, 720, 720, 1440};
  FakeView otherView;
  CSRSyntaxEditCtrl later{otherView};
  EXPECT_EQ(later.m_printMargins, gScriptPrintMargins);
  EXPECT_EQ(ctrl.m_printMargins, SRPrintMargins{});
  gScriptPrintMargins = saved;
}

TEST_F(ScriptPrinting, PageThreeFirstLaysOutPagesOneAndTwoUnseen) {
  ctrl.BeginPrinting();
  ASSERT_TRUE(ctrl.PaginateTo(device, 3));
  EXPECT_TRUE(device.drawn.empty());
  // Laying out pages 1 and 2 yields the start of page 3, so three pages are known with none drawn.
  EXPECT_EQ(ctrl.KnownPages(), 3);
  EXPECT_TRUE(ctrl.PrintPage(device, 3));
  EXPECT_EQ(device.drawn.size(), 1u);
  // Every page starts where the one before it ended, up to the last one.
  int page = 4;
  while (ctrl.LastPage() == 0) ASSERT_TRUE(ctrl.PrintPage(device, page++));
  EXPECT_GT(ctrl.LastPage(), 3);
  EXPECT_FALSE(ctrl.PaginateTo(device, ctrl.LastPage() + 1));
  ctrl.EndPrinting();
  EXPECT_EQ(ctrl.KnownPages(), 0);
}

TEST_F(ScriptPrinting, MarginsWithNoRoomForALineStopThePrintWithAMessage) {
  // The two margins of 7900 leave 40 of the page's 15840 twips, too few for a line.
  ctrl.m_printMargins = {720, 7900, 720, 7900};
  ctrl.BeginPrinting();
  EXPECT_FALSE(ctrl.PrintPage(device, 1));
  EXPECT_EQ(messages.boxes, 1);
  EXPECT_FALSE(ctrl.PaginateTo(device, 2));
  EXPECT_EQ(ctrl.KnownPages(), 1);
}

}  // namespace
