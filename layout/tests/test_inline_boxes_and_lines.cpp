// Inline boxes measure, hit-test and paint on the fixed-width font cache
// (6 units a character at 12 points); lines align, measure and map offsets.
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvstylestate.h"
#include "layout/lines/pvlinearray.h"
#include "style/pvstyle.h"
#include "layout/tests/layouttestsupport.h"

#include <gtest/gtest.h>

namespace {

// "ab cd" + trailing blanks: characters of 6 units, the space width 6.
struct TextFixture {
  RecordingDisplay display;
  PVFixedTextBox source;
  PVTextBox box;
  // The count covers the characters without the trailing blanks, which add to the width on their
  // own: 4 characters and 2 blanks give 6 * 6 = 36. The box takes the address of the source, so
  // the source must stay declared before it.
  explicit TextFixture(std::u16string text, PVInt32 count, PVInt32 trailing, PVInt32 endKind)
      : source(std::move(text)), box(&source, 0, count) {
    box.style.fontSize = 12;
    box.trailing = trailing;
    box.spaceWidth = 6;
    box.endKind = endKind;
    box.width = 6 * (count + trailing);
    box.height = 16;
  }
};

// An x goes to the nearer edge of its character, and the exact middle goes to the left one: 9 is
// the middle of the second character (6 to 12) and gives 1, while 10 gives 2. Past the end, 60 is
// held at offset 6.
TEST(InlineBoxes, TextBoxMapsXToOffsetsAndBack) {
  TextFixture f(u"abcd  ", 4, 2, PVTextBox::kSpaceKept);
  const struct {
    PVInt32 x, offset;
  } cases[] = {{0, 0}, {2, 0}, {4, 1}, {9, 1}, {10, 2}, {24, 4}, {28, 5}, {34, 6}, {60, 6}};
  for (const auto& c : cases) EXPECT_EQ(f.box.XToOffset(c.x, f.display), c.offset) << c.x;
  for (PVInt32 offset : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(f.box.OffsetToX(offset, f.display), 6 * offset) << offset;
  EXPECT_EQ(f.box.OffsetToX(-1, f.display), 0);
  EXPECT_EQ(f.box.OffsetToX(9, f.display), f.box.width);
}

// The collapsed blank spans 24 to 30 with its middle at 27, so 26 falls to the offset before it
// and 28 to the one after.
TEST(InlineBoxes, ClickRightOfCollapsedSpaceChoosesBySide) {
  // The box is 30 wide: 24 for the characters, 6 for one collapsed blank.
  TextFixture f(u"abcd ", 4, 1, PVTextBox::kSpaceCollapsed);
  EXPECT_EQ(f.box.XToOffset(26, f.display), 4);
  EXPECT_EQ(f.box.XToOffset(28, f.display), 5);
  EXPECT_EQ(f.box.GetTrailingSpaceWidth(), 6);
  // Trimming returns the width it took away and changes the box, 30 - 6 = 24, so the trailing
  // width has to be asked for before it.
  EXPECT_EQ(f.box.TrimTrailingSpace(), 6);
  EXPECT_EQ(f.box.width, 24);
  EXPECT_EQ(f.box.trailing, 0);
}

// A run is drawn at most 511 characters at a time: 600 splits into 511 and 89, the second call
// starting 511 * 6 units further right. The tab at index 3 becomes a blank, which leaves 3 + 1 +
// 507 characters in the first call.
TEST(InlineBoxes, LongRunsDrawInChunksWithBlanksForWhiteSpace) {
  std::u16string text(600, u'x');
  text[3] = u'\t';
  TextFixture f(text, 600, 0, PVTextBox::kNoTrailingSpace);
  PVLine line;
  line.baseline = 12;
  f.box.Paint(10, 100, line, f.display);
  ASSERT_EQ(f.display.calls.size(), 2u);
  EXPECT_EQ(f.display.calls[0], "text 10,103 \"xxx " + std::string(507, 'x') + "\"");  // top = baseline - ascent 9
  EXPECT_EQ(f.display.calls[1], "text " + std::to_string(10 + 511 * 6) + ",103 \"" + std::string(89, 'x') + "\"");
}

TEST(InlineBoxes, WidthLeftToFillIsDrawnAsBlanks) {
  TextFixture f(u"ab", 2, 0, PVTextBox::kNoTrailingSpace);
  f.box.width = 12 + 6 * 12 + 4;  // twelve blanks and a remainder of 4
  PVTextDecoration underlined;
  underlined.Init();
  underlined.underline = 1;
  f.box.style.decoration = PVSharedDecoration(underlined);
  PVLine line;
  f.box.Paint(0, 9, line, f.display);
  // The fill starts at 12, after "ab": ten blanks reach 72 and two more reach 84. The remaining 4
  // units are too narrow for a blank, so one more is drawn ending at the box's right edge, 88 - 6
  // = 82, overlapping the one before.
  const std::vector<std::string> expected = {"text 0,0 \"ab\"", "text 12,0 \"          \"", "text 72,0 \"  \"",
                                             "text 82,0 \" \"", "decoration 0 89 9"};
  EXPECT_EQ(f.display.calls, expected);
}

TEST(InlineBoxes, SmallCapsAreUpperCasedAndSmaller) {
  PVStyleState state;
  state.fontSize = 12;
  state.smallCaps = 1;
  const PVFixedTextBox source(u"café");
  // The last argument decides the upper-casing and the style state decides the size, so a caller
  // has to give both. The accented letter shows that the casing is not limited to ASCII.
  const std::unique_ptr<PVTextBox> box = pvMakeTextBox(&source, 0, 4, true);
  box->SetFromState(state);
  EXPECT_EQ(box->style.fontSize, 10);  // 12 * 0.9, truncated
  EXPECT_EQ(std::u16string(box->DisplayText()), u"CAFÉ");
  EXPECT_EQ(std::u16string(pvMakeTextBox(&source, 0, 4, false)->DisplayText()), u"café");
}

TEST(InlineBoxes, LabelsReportTheirHitKinds) {
  PVLabelledTagBox start(u"para", nullptr, true, true), end(u"para", nullptr, false, false);
  PVReferenceLabelBox entity(u"amp", nullptr, false), character(u"#x0003", nullptr, true);
  for (PVInlineBox* box : std::initializer_list<PVInlineBox*>{&start, &end, &entity, &character}) box->width = 40;
  // Only an inner zone of a label counts as the tag or reference; near its edges a press is a text
  // hit. The start and end tags have different zones, so the x values sit just on either side of
  // their borders.
  const struct {
    PVInlineBox* box;
    PVInt32 x, kind;
  } cases[] = {{&start, 5, kHitText},  {&start, 6, kHitStartTag}, {&start, 29, kHitText}, {&end, 12, kHitText},
               {&end, 13, kHitEndTag}, {&end, 35, kHitText},      {&entity, 3, kHitText}, {&entity, 4, kHitEntityRef},
               {&character, 20, kHitCharRef}};
  for (const auto& c : cases) EXPECT_EQ(c.box->GetHitKind(c.x), c.kind) << c.x;
  // The end label was built with both flags false, so it must not pass for the end tag of a block.
  EXPECT_TRUE(start.IsBlockStartTag());
  EXPECT_FALSE(end.IsBlockEndTag());
  RecordingDisplay display;
  // A tag is a single caret step wide, and the offset turns from 0 to 1 at a zone border, not in
  // the middle: the start tag gives 1 from the left border at 6, the end tag keeps 0 until its
  // right border at 35.
  EXPECT_EQ(start.XToOffset(6, display), 1);
  EXPECT_EQ(end.XToOffset(34, display), 0);
  EXPECT_EQ(end.XToOffset(35, display), 1);
}

TEST(InlineBoxes, ListMarkersSizeAndDrawByType) {
  RecordingDisplay display;
  display.yScale = 2;
  PVLine line;
  line.baseline = 20;
  // Type 8 still takes 8 units of width but draws nothing; its null call is turned into an empty
  // list of expected calls.
  const struct {
    PVInt32 type, width;
    const char* call;
  } cases[] = {{0, 14, "disc 0 6 12"}, {1, 16, "circle 0 2 16"}, {2, 16, "rectangle 0 2 8 16"}, {8, 8, nullptr}};
  for (const auto& c : cases) {
    // The display is shared by the cases, so calls left from the marker before would show up in
    // the next comparison.
    display.calls.clear();
    PVListMarkerBox marker(nullptr, c.type);
    marker.style.fontSize = 12;
    EXPECT_EQ(marker.ComputeWidth(display), c.width);
    marker.Paint(0, 0, line, display);
    EXPECT_EQ(display.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.type;
  }
  PVListMarkerBox numbered(nullptr, 3);
  numbered.style.fontSize = 12;
  EXPECT_EQ(numbered.ComputeWidth(display), 12 + 8);  // "1." and 8 units
}

// A box with fixed metrics, as an image or a label would bring.
struct FixedBox : PVInlineBox {
  // The parameter hides the member of the same name, hence the this-> below. A nonzero alignment
  // puts the box on the baseline with its depth below it; zero puts it on the bottom of the line.
  FixedBox(PVInt32 start, PVInt32 w, PVInt32 h, PVInt32 aligned, PVInt32 depth = 0)
      : aligned_(aligned), depth_(depth) {
    this->start = start;
    width = w;
    height = h;
  }
  PVInt32 BaselineAligned() const override { return aligned_; }
  PVInt32 Descent() const override { return depth_; }
  PVInt32 aligned_, depth_;
};

// Linking runs from the last box to the first, since each box owns the one after it; the given
// order is kept, and an empty vector gives null.
std::unique_ptr<PVInlineBox> chain(std::vector<std::unique_ptr<PVInlineBox>> boxes) {
  std::unique_ptr<PVInlineBox> first;
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    (*it)->next = std::move(first);
    first = std::move(*it);
  }
  return first;
}

TEST(Lines, HeightAndBaselineComeFromTheBoxes) {
  RecordingDisplay display;
  // The baseline is the height less the largest depth below it. Text of 14 and 20 with depth 4
  // gives 20 - 4 = 16; an image of 30 beside text gives 30 - 4 = 26, because the text still needs
  // its depth; an image alone has none and gives 40.
  const struct {
    std::vector<std::pair<PVInt32, PVInt32>> boxes;  // height and alignment (depth 4 when on the baseline)
    PVInt32 height, baseline;
  } cases[] = {
      {{}, 16, 12},                   // empty: the state's line height and descent
      {{{40, 0}}, 40, 40},            // an image on the bottom ignores the font line
      {{{14, 1}, {20, 1}}, 20, 16},   // tallest text
      {{{14, 1}, {30, 0}}, 30, 26},
      {{{70000, 0}}, 70000, 70000},   // print-scale heights do not wrap
  };
  for (const auto& c : cases) {
    PVLine line(7);
    std::vector<std::unique_ptr<PVInlineBox>> boxes;
    for (auto [h, aligned] : c.boxes) boxes.push_back(std::make_unique<FixedBox>(0, 10, h, aligned, aligned ? 4 : 0));
    line.AppendBoxes(chain(std::move(boxes)));
    line.Finish(16, 4, 200, 0, 0, display, 0, -1);
    EXPECT_EQ(line.height, c.height);
    EXPECT_EQ(line.baseline, c.baseline);
    if (c.boxes.empty()) {
      EXPECT_EQ(line.StartPosition(), 7);
      EXPECT_EQ(line.EndPosition(display), 7);
    }
  }
}

TEST(Lines, AlignmentPlacesTheContent) {
  RecordingDisplay display;
  TextFixture f(u"12.5", 4, 0, PVTextBox::kNoTrailingSpace);
  // The content is 36 wide in a line of 200, so right alignment gives 164 and centring 82. For
  // alignment 5 the offset is a percentage: 50 puts the point at 100, so the content starts at 100
  // - 24 = 76. At 10 the result would be -4 and is held at 0; at 99 it would be 174 and is held at
  // 164. An offset of -1 falls back to the left indent of 5.
  const struct {
    PVInt32 alignment, alignOffset, contentOffset;
  } cases[] = {{0, -1, 5}, {1, -1, 164}, {2, -1, 82}, {3, -1, 5}, {5, 50, 76}, {5, 10, 0}, {5, 99, 164}, {5, -1, 5}};
  for (const auto& c : cases) {
    PVLine line;
    line.AppendBoxes(std::make_unique<FixedBox>(0, 12, 10, 1));
    auto text = std::make_unique<PVTextBox>(&f.source, 0, 4);
    text->style.fontSize = 12;
    text->width = 24;
    line.AppendBoxes(std::move(text));  // 36 wide; the point lies 12 + 12 units in
    line.Finish(16, 4, 200, 5, c.alignment, display, u'.', c.alignOffset);
    EXPECT_EQ(line.contentOffset, c.contentOffset) << c.alignment << " " << c.alignOffset;
  }
}

TEST(Lines, PointsAndOffsetsMapBothWays) {
  RecordingDisplay display;
  TextFixture f(u"abcdef", 6, 0, PVTextBox::kNoTrailingSpace);
  PVLine line;
  auto first = std::make_unique<PVTextBox>(&f.source, 0, 3);
  auto second = std::make_unique<PVTextBox>(&f.source, 3, 3);
  for (PVTextBox* box : {first.get(), second.get()}) {
    box->style.fontSize = 12;
    box->width = 18;
    box->height = 14;
    box->metrics = PVSharedMetrics({14, 3, 0});
  }
  // The line maps offsets through each box's start, which is set here apart from the range the box
  // reads from its source.
  second->start = 3;
  line.AppendBoxes(std::move(first));
  line.AppendBoxes(std::move(second));
  line.Finish(16, 4, 100, 10, 0, display, 0, -1);
  // A list marker from x 1 to 5, left of the content: a press on it is no
  // press in the selection margin.
  auto marker = std::make_unique<PVListMarkerBox>(nullptr, 1);
  marker->width = 4;
  line.SetMarker(std::move(marker), 5);
  EXPECT_EQ(line.OffsetToPoint(4, display).x, 10 + 24);
  EXPECT_EQ(line.OffsetToPoint(4, display).caretHeight, 14);
  EXPECT_EQ(line.OffsetToPoint(4, display).y, 0);

  // The content runs from x 10 to 46. At 45 the press is past the middle of the last character
  // (43), so it gives offset 6 with the end flag set but is still a text hit; only 80 lies beyond
  // the line.
  const struct {
    PVInt32 x, offset, kind;
    bool atEnd;
  } cases[] = {{0, 0, kHitLeftOfLine, false}, {1, 0, kHitListMarker, false}, {4, 0, kHitListMarker, false},
               {5, 0, kHitLeftOfLine, false}, {6, 0, kHitLeftOfLine, false}, {10, 0, kHitText, false}, {23, 2, kHitText, false},
               {40, 5, kHitText, false},     {45, 6, kHitText, true},    {80, 6, kHitBeyondLine, true}};
  for (const auto& c : cases) {
    // Fresh results for each case keep a value from the one before from passing as this one's
    // answer.
    PVHitInfo hit;
    bool atEnd = false;
    EXPECT_EQ(line.PointToOffset(c.x, 5, &atEnd, &hit, display), c.offset) << c.x;
    EXPECT_EQ(hit.kind, c.kind) << c.x;
    EXPECT_EQ(atEnd, c.atEnd) << c.x;
  }
}

TEST(Lines, LineArraysFindLinesByOffsetAndY) {
  RecordingDisplay display;
  PVPendingLines pending;
  for (PVInt32 start : {0, 10, 20}) {
    auto line = std::make_unique<PVLine>(start);
    line->AppendBoxes(std::make_unique<FixedBox>(start, 60, 20, 0));
    // Finishing sets the line's height, which the totals and the search by y below rest on, so it
    // comes before the line is handed over.
    line->Finish(16, 4, 100, 0, 0, display, 0, -1);
    pending.Append(std::move(line));
  }
  EXPECT_EQ(pending.TotalHeight(), 60);
  PVLineArray lines;
  pending.MoveTo(lines);
  EXPECT_EQ(pending.Count(), 0u);
  EXPECT_EQ(lines.TotalHeight(), 60);
  // Offset 10 is both the end of the first line and the start of the second; the flag chooses the
  // earlier line. Inside a line, as at 15, it changes nothing.
  EXPECT_EQ(lines.FindLine(10, false, display).index, 1);
  EXPECT_EQ(lines.FindLine(10, false, display).lineTop, 20);
  EXPECT_EQ(lines.FindLine(10, true, display).index, 0);
  EXPECT_EQ(lines.FindLine(15, true, display).index, 1);
  // A line's bottom belongs to the next line: 39 is still in the second, 40 in the third. A y
  // below them all gives the last line.
  EXPECT_EQ(lines.FindLineAt(39).index, 1);
  EXPECT_EQ(lines.FindLineAt(40).index, 2);
  EXPECT_EQ(lines.FindLineAt(500).index, 2);
  EXPECT_EQ(lines.LineStartOrEnd(true, 15, false, display), 10);
}

}  // namespace
