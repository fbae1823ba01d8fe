// Page geometry and header texts of a printed display.
#include <gtest/gtest.h>

#include "layout/display/pvprintpages.h"

namespace {

TEST(PrintPagesTest, SixHundredDotsOnANinetySixDotScreen) {
  // 600 / 96 is 6.25 and is cut to a whole scale of 6. The margins grow with it, 240 = 40 * 6 and
  // 540 = 90 * 6, and each is taken off both sides of the page.
  const PVPageGeometry geometry = pvComputePageGeometry(600, 600, 96, 96, 5100, 6600);
  EXPECT_EQ(geometry.xScale, 6);
  EXPECT_EQ(geometry.yScale, 6);
  EXPECT_EQ(geometry.verticalMargin, 240);
  EXPECT_EQ(geometry.horizontalMargin, 540);
  EXPECT_EQ(geometry.bodyHeight, 6600 - 480);
  EXPECT_EQ(geometry.bodyWidth, 5100 - 1080);
  // A quotient below one (72 / 96) and a screen resolution of 0 both give scale 1, never 0.
  EXPECT_EQ(pvComputePageGeometry(72, 72, 96, 0, 612, 792).xScale, 1);
  EXPECT_EQ(pvComputePageGeometry(72, 72, 96, 0, 612, 792).yScale, 1);
}

TEST(PrintPagesTest, HeaderReserveOnlyWithText) {
  EXPECT_EQ(pvHeaderReserve(false, 6, 50), 0);
  // 242 is the text height of 50 plus 192, which is 32 * 6.
  EXPECT_EQ(pvHeaderReserve(true, 6, 50), 242);
}

TEST(PrintPagesTest, TokensAreReplacedInExactCase) {
  PVPrintTimes times{u"Tuesday", u"10:00", u"Monday 09:00"};
  EXPECT_EQ(pvExpandHeaderText(u"Page &[Page] of file &[File]", 3, u"/docs/a.xml", times), u"Page 3 of file a.xml");
  EXPECT_EQ(pvExpandHeaderText(u"&[Date] &[Time] &[Path] &[Modified]", 1, u"/docs/a.xml", times),
            u"Tuesday 10:00 /docs/a.xml Monday 09:00");
  // A token in another case or without its closing bracket is copied unchanged.
  EXPECT_EQ(pvExpandHeaderText(u"&[page] &[FILE] &[Page", 2, u"/docs/a.xml", times), u"&[page] &[FILE] &[Page");
  EXPECT_EQ(pvExpandHeaderText(u"[&[File]]", 1, u"", times), u"[]");
}

TEST(PrintPagesTest, ModificationTextNeedsAReadableFile) {
  EXPECT_TRUE(pvComputePrintTimes(u"/no/such/file").modified.empty());
  // On Linux this path leads to the running program, so it is readable in each run.
  const PVPrintTimes times = pvComputePrintTimes(u"/proc/self/exe");
  EXPECT_FALSE(times.date.empty());
  EXPECT_FALSE(times.modified.empty());
}

TEST(PrintPagesTest, HeaderPartsAlign) {
  EXPECT_EQ(pvHeaderPartX(0, 1000, 200), 0);
  // The middle part is centred: (1000 - 200) / 2 = 400.
  EXPECT_EQ(pvHeaderPartX(1, 1000, 200), 400);
  EXPECT_EQ(pvHeaderPartX(2, 1000, 200), 800);
}

}  // namespace
