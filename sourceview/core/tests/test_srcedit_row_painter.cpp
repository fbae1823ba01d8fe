/*
 * Paints single rows onto a recording surface and compares the drawing calls in their order. A row
 * with a line number gives the margin pattern, a disc if the line is marked, the number, the
 * background and then the runs of text. The fixture joins a fixed-width font, a column table and a
 * markup buffer, and its setup derives the text origin from the line count. Characters are 6 wide
 * and rows 14 high, so the expected coordinates can be worked out by hand.
 */
#include "layout/fonts/pvfixedfontcache.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditmargin.h"
#include "sourceview/core/srceditrowpainter.h"
#include "sourceview/core/tests/srceditrecordingsurface.h"
#include "sourceview/layout/srceditmeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr SrcEditColour kMargin = 0xC0C0C0, kBackground = 0xFFFFFF, kNumbers = 0x000000;

class RowPainter : public ::testing::Test {
protected:
  // The column width 6 must match the character width used for the margin in Setup, as the tests
  // count both in sixes.
  void SetUp() override {
    columns_.Build(6);
    pvBuildSourceColourTable({});
    buffer_.RebuildColourTable();
  }
  // The margin is the digit count plus 2, times 6: 18 for up to 9 lines, 24 for 10. The setup only
  // points to the colour table of buffer_, which therefore has to outlive it.
  SrcEditPaintSetup Setup(PVInt32 lineCount, PVInt32 scrollX = 0) const {
    SrcEditPaintSetup setup;
    setup.textOrigin = srcEditLineNumberMarginWidth(lineCount, 6);
    setup.clientWidth = 300;
    setup.lineHeight = 14;
    setup.scrollX = scrollX;
    setup.lineNumbers = true;
    setup.lineCount = lineCount;
    setup.marginColour = kMargin;
    setup.marginText = kNumbers;
    setup.background = kBackground;
    setup.colours = &buffer_.GetColourTable();
    return setup;
  }

  PVFixedFontCache font_{12};
  SrcEditColumnTable columns_;
  // Built from the two members above, which must stay declared before it because members are
  // initialised in order of declaration.
  SrcEditTextMeasurer measurer_{font_, columns_};
  SrcEditMarkupBuffer buffer_;
};

TEST_F(RowPainter, ALineOfMarkupInItsColours) {
  const std::u16string text = u"<para>Hi &amp; <!-- c --></para>";
  buffer_.SetText(text.data(), text.size());
  buffer_.Recolour();
  const std::vector<PVUInt8> attributes = buffer_.AttributesOf(*buffer_.GetFirstLine(), {});
  RecordingSurface surface;
  SrcEditRowPainter(surface, measurer_, Setup(9)).PaintRow(28, text, attributes.data(), 3);

  ASSERT_GE(surface.calls.size(), 3u);
  EXPECT_EQ(surface.calls[0], (Call{"pattern", {0, 28, 18, 42}, {}, kMargin}));
  // In a text call the four numbers are not a plain rectangle: they are x, y and then the left and
  // right limits of the clipping. The number starts at 0 and is clipped to the margin, 0 to 18.
  EXPECT_EQ(surface.calls[1], (Call{"text", {0, 28, 0, 18}, u"3: ", kNumbers}));
  EXPECT_EQ(surface.calls[2], (Call{"fill", {18, 28, 300, 42}, {}, kBackground}));

  const std::vector<Call> runs(surface.calls.begin() + 3, surface.calls.end());
  std::u16string joined;
  for (const Call& run : runs) {
    // A run starts where the characters before it end: after "<para>", 6 characters, the next one
    // starts at 18 + 36 = 54. A gap or an overlap would show here.
    EXPECT_EQ(run.rect.left, 18 + 6 * PVInt32(joined.size())) << "runs follow each other";
    joined += run.text;
  }
  EXPECT_EQ(joined, text);
  // Finds the colour of the run with exactly this text, so it also checks where runs are split. A
  // missing run records a failure and gives 0, and the test goes on.
  const auto colourOf = [&](std::u16string_view piece) {
    for (const Call& run : runs)
      if (run.text == piece) return run.colour;
    ADD_FAILURE() << "no run " << std::string(piece.begin(), piece.end());
    return SrcEditColour(0);
  };
  const SrcEditColour tag = colourOf(u"<para>"), plain = colourOf(u"Hi "), entity = colourOf(u"&amp;"),
                      comment = colourOf(u"<!-- c -->");
  EXPECT_NE(tag, plain);
  EXPECT_NE(entity, plain);
  EXPECT_NE(comment, plain);
  EXPECT_NE(comment, tag);
  EXPECT_EQ(colourOf(u"</para>"), tag);
}

// Number and margin both take their width from the line count of the setup, not from the number
// painted, so 7 among 10 lines is padded to " 7: ".
TEST_F(RowPainter, MarginWidensWithTheDigitsAndNumbersStayWhole) {
  RecordingSurface nine, ten, stale;
  SrcEditRowPainter(nine, measurer_, Setup(9)).PaintRow(0, u"x", nullptr, 9);
  SrcEditRowPainter(ten, measurer_, Setup(10)).PaintRow(0, u"x", nullptr, 7);
  SrcEditRowPainter(stale, measurer_, Setup(10)).PaintRow(0, u"x", nullptr, 1234);
  EXPECT_EQ(nine.calls[0].rect.right, 3 * 6);
  EXPECT_EQ(ten.calls[0].rect.right, 4 * 6);
  EXPECT_EQ(nine.calls[1].text, u"9: ");
  EXPECT_EQ(ten.calls[1].text, u" 7: ");
  EXPECT_EQ(stale.calls[1].text, u"1234: ");
}

TEST_F(RowPainter, AMarkedLineShowsABlueDiscInTheMarginUnderItsNumber) {
  RecordingSurface surface;
  SrcEditRowPainter(surface, measurer_, Setup(9)).PaintRow(28, u"x", nullptr, 3, 0, true);
  ASSERT_GE(surface.calls.size(), 4u);
  EXPECT_EQ(surface.calls[0].kind, "pattern");
  // The row starts at 28 and the 12 high disc leaves one pixel above and below, 29 to 41. The
  // colour has blue in its high byte.
  EXPECT_EQ(surface.calls[1], (Call{"disc", {2, 29, 14, 41}, {}, 0xFF0000}));
  EXPECT_EQ(surface.calls[2], (Call{"text", {0, 28, 0, 18}, u"3: ", kNumbers}));
  // The number is drawn a second time at the same place, clipped to the columns 2 to 14 of the
  // disc, so the digits turn white only there.
  EXPECT_EQ(surface.calls[3], (Call{"text", {0, 28, 2, 14}, u"3: ", 0xFFFFFF})) << "white over the disc";

  // The margin's even width less 4, no taller than the row less 2, centred.
  const struct {
    PVInt32 margin, lineHeight;
    SrcEditRect expected;
  } cases[] = {
      {18, 14, {2, 1, 14, 13}},   // 18 - 4 = 14, capped at 12
      {13, 20, {2, 6, 10, 14}},   // 12 - 4 = 8
      {16, 30, {2, 9, 14, 21}},
      {5, 14, {}},                // no room: nothing drawn
  };
  for (const auto& c : cases) {
    // For margin 16 and height 30 the size is 16 - 4 = 12 and the top (30 - 12) / 2 = 9. Margin 5
    // is evened to 4, which leaves nothing, so the rectangle is empty.
    const SrcEditRect bounds = SrcEditRowPainter::MarkBounds(0, c.margin, c.lineHeight);
    EXPECT_EQ(bounds.left, c.expected.left) << c.margin << " " << c.lineHeight;
    EXPECT_EQ(bounds.top, c.expected.top) << c.margin << " " << c.lineHeight;
    EXPECT_EQ(bounds.right, c.expected.right) << c.margin << " " << c.lineHeight;
    EXPECT_EQ(bounds.bottom, c.expected.bottom) << c.margin << " " << c.lineHeight;
  }
}

TEST_F(RowPainter, ContinuationAndEmptyRowsShowMarginAndBackgroundOnly) {
  RecordingSurface continued, empty, scrolledAway;
  // Line number 0 stands for a continuation row: no number is drawn, which leaves two calls.
  SrcEditRowPainter(continued, measurer_, Setup(9)).PaintRow(14, u"", nullptr, 0);
  SrcEditRowPainter(empty, measurer_, Setup(9)).PaintEmptyRow(70);
  // "short" is 5 * 6 = 30 wide and the scroll is 100. The number is still drawn, so three calls
  // remain.
  SrcEditRowPainter(scrolledAway, measurer_, Setup(9, 100)).PaintRow(0, u"short", nullptr, 1);
  const std::vector<Call> marginAndBackground{{"pattern", {0, 70, 18, 84}, {}, kMargin},
                                              {"fill", {18, 70, 300, 84}, {}, kBackground}};
  EXPECT_EQ(empty.calls, marginAndBackground);
  EXPECT_EQ(continued.calls.size(), 2u);
  EXPECT_EQ(continued.calls[0].kind, "pattern");
  // Text that lies wholly left of the horizontal scroll draws nothing.
  EXPECT_EQ(scrolledAway.calls.size(), 3u);
  EXPECT_EQ(scrolledAway.calls[2].kind, "fill");
}

TEST_F(RowPainter, TabsShowBackgroundAndPushTheTextToTheirStop) {
  RecordingSurface surface;
  SrcEditRowPainter(surface, measurer_, Setup(9)).PaintRow(0, u"a\tb", nullptr, 1);
  const std::vector<Call> runs(surface.calls.begin() + 3, surface.calls.end());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, u"a");
  EXPECT_EQ(runs[1].text, u"b");
  // A tab makes no run of its own. Without any width for it, "b" would start exactly 6 after "a",
  // so the strict comparison proves the jump.
  EXPECT_GT(runs[1].rect.left, runs[0].rect.left + 6);
}

}  // namespace
