// The rulers of the design frame: scales in inches and centimetres at
// several zooms, the custom scale, the marker of a dragged object, the
// bar's layout and menu, and the latch button.
#include "forms/designer/rulers/larklatchbutton.h"
#include "forms/designer/rulers/larkrulerbar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every label 6 pixels wide a character and 12 high.
LarkSize measureLabel(const std::string& text) { return {PVInt32(6 * text.size()), 12}; }

// A horizontal scale drawn 1200 pixels long and 15 high, at (0, 0) of the ruler.
LarkRulerScale drawHorizontal(PVInt32 units, PVInt32 zoom, PVInt32 offset = 0) {
  CLarkRuler ruler;
  ruler.Create(units, true);
  ruler.SetZoom(zoom);
  ruler.SetOffset(offset);
  return ruler.DrawScale({0, 0, 1204, 19}, measureLabel);
}

// The label centres along the axis, from the inner left edge.
std::vector<PVInt32> labelCentres(const LarkRulerScale& scale) {
  std::vector<PVInt32> centres;
  for (const LarkRulerLabel& label : scale.labels)
    centres.push_back(label.origin.x - scale.inner.left + PVInt32(label.text.size()) * 3);
  return centres;
}

std::vector<std::string> labelTexts(const LarkRulerScale& scale) {
  std::vector<std::string> texts;
  for (const LarkRulerLabel& label : scale.labels) texts.push_back(label.text);
  return texts;
}

TEST(Ruler, InchesAtFullZoomLabelEveryHundredPixelsByTheirLastDigit) {
  const LarkRulerScale scale = drawHorizontal(CLarkRuler::kUnitsInches, 100);
  EXPECT_EQ(scale.inner, (LarkRect{2, 2, 1202, 17}));
  // The scan runs past the far edge (what lies there is clipped): the first 11 labels show.
  const std::vector<std::string> texts = labelTexts(scale);
  ASSERT_GE(texts.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 11),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}));
  const std::vector<PVInt32> centres = labelCentres(scale);
  for (std::size_t i = 0; i < centres.size(); ++i) EXPECT_EQ(centres[i], PVInt32(100 * (i + 1))) << i;
  // Between two majors: nine ticks 10 pixels apart, the fifth long (half the height), the others a quarter.
  std::vector<LarkRulerScale::Tick> between;
  for (const auto& tick : scale.ticks)
    if (tick.start.x > 102 && tick.start.x < 202) between.push_back(tick);
  ASSERT_EQ(between.size(), 9u);
  for (std::size_t j = 0; j < between.size(); ++j) {
    EXPECT_EQ(between[j].start.x, PVInt32(102 + 10 * (j + 1))) << j;
    EXPECT_EQ(between[j].isLong, j == 4) << j;
    EXPECT_EQ(between[j].length, j == 4 ? 7 : 3) << j;
    // Centred across the inner height.
    EXPECT_EQ(between[j].start.y, 2 + (15 - between[j].length) / 2) << j;
  }
}

TEST(Ruler, CentimetresAtFullZoomHaveThreeTicksBetweenMajors) {
  CLarkRuler ruler;
  ruler.Create(CLarkRuler::kUnitsCentimetres, true);
  EXPECT_NEAR(ruler.MajorStep(), 39.37, 0.01);
  const LarkRulerScale scale = ruler.DrawScale({0, 0, 1204, 19}, measureLabel);
  const std::vector<PVInt32> centres = labelCentres(scale);
  ASSERT_GE(centres.size(), 3u);
  EXPECT_EQ(centres[0], 39);
  EXPECT_EQ(centres[1], 79);
  std::vector<LarkRulerScale::Tick> between;
  for (const auto& tick : scale.ticks)
    if (tick.start.x > 2 + centres[0] && tick.start.x < 2 + centres[1]) between.push_back(tick);
  ASSERT_EQ(between.size(), 3u);
  EXPECT_FALSE(between[0].isLong);
  EXPECT_TRUE(between[1].isLong);
  EXPECT_FALSE(between[2].isLong);
}

TEST(Ruler, SmallZoomsLabelEveryFifthMajorWithoutTicks) {
  // At 10 % a major is 10 pixels: no ticks at all. At 50 % in inches a
  // minor tick is 5 pixels: only the long one in the middle.
  const LarkRulerScale crowded = drawHorizontal(CLarkRuler::kUnitsInches, 10);
  EXPECT_TRUE(crowded.ticks.empty());
  const std::vector<std::string> texts = labelTexts(crowded);
  ASSERT_GE(texts.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), (std::vector<std::string>{"5", "10", "15"}));
  EXPECT_EQ(texts[19], "0");   // the 100th major
  EXPECT_EQ(texts[20], "5");   // the 105th
  EXPECT_EQ(labelCentres(crowded)[0], 50);
  const LarkRulerScale half = drawHorizontal(CLarkRuler::kUnitsInches, 50);
  for (const auto& tick : half.ticks) EXPECT_TRUE(tick.isLong);
  EXPECT_EQ(half.ticks.front().start.x, 2 + 25);
}

TEST(Ruler, AScrolledScaleStartsAtTheMajorOfTheOffset) {
  // Scrolled by 250 pixels: the majors at 300, 400 … lie at 50, 150 … and are labelled 3, 4 ….
  const LarkRulerScale scale = drawHorizontal(CLarkRuler::kUnitsInches, 100, 250);
  ASSERT_GE(scale.labels.size(), 2u);
  EXPECT_EQ(labelTexts(scale)[0], "3");
  EXPECT_EQ(labelCentres(scale)[0], 50);
  EXPECT_EQ(labelCentres(scale)[1], 150);
  for (const auto& tick : scale.ticks) EXPECT_GE(tick.start.x, scale.inner.left);
}

TEST(Ruler, VerticalLabelsRunDownTheLeftEdge) {
  CLarkRuler ruler;
  ruler.Create(CLarkRuler::kUnitsInches, false);
  const LarkRulerScale scale = ruler.DrawScale({0, 0, 16, 404}, measureLabel);
  const std::vector<std::string> texts = labelTexts(scale);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Turned text starts below the position by half its width.
  EXPECT_EQ(scale.labels[0].origin.y, 2 + 100 + 3);
  for (const auto& tick : scale.ticks) EXPECT_EQ(tick.start.x, 2 + (12 - tick.length) / 2);
}

TEST(Ruler, ACustomScaleIsMarkedWhenItIsNotAHundredPercent) {
  CLarkRulerBar bar;
  bar.Init(CLarkRuler::kUnitsInches, true);
  bar.SetScale(150.0);
  EXPECT_TRUE(bar.Ruler().IsCustomScale());
  EXPECT_TRUE(bar.IsMenuChecked(CLarkRulerBar::kCmdCustomScale));
  EXPECT_DOUBLE_EQ(bar.Ruler().MajorStep(), 150.0);
  bar.SetScale(100.0);
  EXPECT_FALSE(bar.Ruler().IsCustomScale());
  EXPECT_FALSE(bar.IsMenuChecked(CLarkRulerBar::kCmdCustomScale));
  // The menu's command switches the mark by itself, and the scale then counts.
  bar.SetScale(50.0);
  EXPECT_EQ(bar.OnMenuCommand(CLarkRulerBar::kCmdCustomScale), std::nullopt);
  EXPECT_FALSE(bar.Ruler().IsCustomScale());
  EXPECT_DOUBLE_EQ(bar.Ruler().MajorStep(), 100.0);
}

TEST(RulerBar, TheRulerLiesAlongTheBarsFarEdge) {
  CLarkRulerBar horizontal, vertical;
  horizontal.Init(CLarkRuler::kUnitsInches, true);
  vertical.Init(CLarkRuler::kUnitsInches, false);
  EXPECT_EQ(horizontal.PlaceRuler({500, 40}), (LarkRect{0, 21, 500, 40}));
  EXPECT_EQ(vertical.PlaceRuler({40, 300}), (LarkRect{24, 0, 40, 300}));
  EXPECT_EQ(horizontal.DefaultSize().cy, 19);
  EXPECT_EQ(vertical.DefaultSize().cx, 16);
}

TEST(RulerBar, TheUnitsMenuAsksForInchesOrCentimetresAndChecksTheCurrentOne) {
  CLarkRulerBar bar;
  bar.Init(CLarkRuler::kUnitsInches, true);
  EXPECT_TRUE(bar.IsMenuChecked(CLarkRulerBar::kCmdInches));
  EXPECT_FALSE(bar.IsMenuChecked(CLarkRulerBar::kCmdCentimetres));
  EXPECT_EQ(bar.OnMenuCommand(CLarkRulerBar::kCmdCentimetres), CLarkRuler::kUnitsCentimetres);
  EXPECT_EQ(bar.OnMenuCommand(CLarkRulerBar::kCmdInches), CLarkRuler::kUnitsInches);
  bar.Ruler().SetUnits(CLarkRuler::kUnitsCentimetres);
  EXPECT_TRUE(bar.IsMenuChecked(CLarkRulerBar::kCmdCentimetres));
  // The offset is the scroll position at the zoom.
  bar.SetZoom(200);
  bar.SetOffset(30);
  EXPECT_EQ(bar.Ruler().GetOffset(), 60);
}

TEST(Ruler, TheMarkerCoversTheDraggedExtentInsideTheRuler) {
  struct Case {
    bool horizontal;
    PVInt32 start, length;
    std::optional<LarkRect> marker;
  };
  const Case cases[] = {
      {true, 10, 50, LarkRect{28, 5, 78, 17}},    // past the corner square and the edge
      {true, 0, 0, LarkRect{18, 5, 18, 17}},
      {true, -1, 50, std::nullopt},               // before the ruler
      {true, 500, 50, std::nullopt},              // at its far edge
      {false, 30, 40, LarkRect{2, 32, 14, 72}},
      {false, 300, 40, std::nullopt},
  };
  for (const Case& c : cases) {
    CLarkRuler ruler;
    ruler.Create(CLarkRuler::kUnitsInches, c.horizontal);
    ruler.ShowMarker(100, 10, c.horizontal ? LarkSize{500, 19} : LarkSize{16, 300});
    ruler.ShowMarker(c.start, c.length, c.horizontal ? LarkSize{500, 19} : LarkSize{16, 300});
    EXPECT_EQ(ruler.GetMarker(), c.marker) << c.horizontal << " " << c.start;
  }
}

TEST(LatchButton, TwoTogglesShowTheUpBitmapAgain) {
  CLatchBitmapButton button;
  EXPECT_EQ(button.Shown(), CLatchBitmapButton::Face::Up);
  button.Toggle();
  EXPECT_EQ(button.Shown(), CLatchBitmapButton::Face::Down);
  button.Toggle();
  EXPECT_EQ(button.Shown(), CLatchBitmapButton::Face::Up);
  EXPECT_EQ(CLatchBitmapButton::BitmapName("LOCK", CLatchBitmapButton::Face::Disabled), "LOCKX");
}

}  // namespace
