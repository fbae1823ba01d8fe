// Where the lines of a text decoration go and in which colour.
#include "style/pvtextdecoration.h"

#include <gtest/gtest.h>

namespace {

// The two colour numbers differ, so each planned line shows whether its colour came from the
// record or from the override.
constexpr PVInt32 kX1 = 10, kX2 = 90, kBaseline = 100;
constexpr PVUInt16 kOwn = 3, kOverride = 7;

// Ascent 20, internal leading 4, underscore 2 below the baseline and 2
// thick, strikeout 6 above it and 1 thick.
const PVDecorationMetrics kMetrics{20, 4, -2, 2, 6, 1};

// Builds a record with the listed flags set and all five colours equal to kOwn, whether or not
// their lines are switched on.
PVTextDecoration record(std::initializer_list<PVUInt8 PVTextDecoration::*> flags) {
  PVTextDecoration d;
  d.underlineColor = d.doubleUnderlineColor = d.overlineColor = d.doubleOverlineColor = d.lineThroughColor = kOwn;
  for (auto flag : flags) d.*flag = 1;
  return d;
}

// All expected lines span the full width from kX1 to kX2; only height, thickness and colour vary.
PVDecorationLine at(PVInt32 y, PVInt32 width, PVUInt16 color) { return {kX1, kX2, y, width, color}; }

struct PlanCase {
  const char* name;
  PVTextDecoration decoration;
  bool overrideColor;
  PVInt32 thickness;
  std::vector<PVDecorationLine> lines;
};

TEST(TextDecorationPlan, LinesByFlagsOverrideAndThickness) {
  using D = PVTextDecoration;
  // The baseline is 100 and y grows downwards. The underline lies at 100 + 2 = 102 and the
  // strikeout at 100 - 6 = 94. A double underline starts at 101, its second line twice the
  // thickness further down: 103 for thickness 1, 105 for 2. A double overline starts at 100 - (20
  // - 4) = 84 and goes up to 82. With both underlines set, the override picks the single one and
  // own colours the double.
  const PlanCase cases[] = {
      {"override: single underline only", record({&D::underline, &D::doubleUnderline}), true, 1,
       {at(102, 2, kOverride)}},
      {"own colours: double underline only", record({&D::underline, &D::doubleUnderline}), false, 1,
       {at(101, 1, kOwn), at(103, 1, kOwn)}},
      {"override: a lone double underline", record({&D::doubleUnderline}), true, 2,
       {at(101, 2, kOverride), at(105, 2, kOverride)}},
      {"double overline wins", record({&D::overline, &D::doubleOverline}), false, 1,
       {at(84, 1, kOwn), at(82, 1, kOwn)}},
      {"overline", record({&D::overline}), false, 1, {at(81, 2, kOwn)}},
      {"line-through", record({&D::lineThrough}), false, 1, {at(94, 1, kOwn)}},
      {"hidden draws nothing", record({&D::hidden, &D::underline, &D::lineThrough}), false, 1, {}},
      {"thickness 0 counts as 1", record({&D::doubleUnderline}), false, 0, {at(101, 1, kOwn), at(103, 1, kOwn)}},
      {"all five, own colours", record({&D::underline, &D::overline, &D::lineThrough}), false, 1,
       {at(102, 2, kOwn), at(81, 2, kOwn), at(94, 1, kOwn)}},
  };
  for (const PlanCase& c : cases) {
    // Plan() can change the record it is called on, so it works on a copy of the constant case.
    PVTextDecoration d = c.decoration;
    EXPECT_EQ(d.Plan(kMetrics, kX1, kX2, kBaseline, c.overrideColor, kOverride, c.thickness), c.lines) << c.name;
  }
}

TEST(TextDecorationPlan, OverrideColourStaysInTheRecord) {
  PVTextDecoration d = record({&PVTextDecoration::underline, &PVTextDecoration::doubleUnderline});
  // The returned lines are not needed; what counts is what the call leaves in the record.
  d.Plan(kMetrics, kX1, kX2, kBaseline, true, kOverride, 1);
  for (PVUInt16 color : {d.underlineColor, d.doubleUnderlineColor, d.overlineColor, d.doubleOverlineColor,
                         d.lineThroughColor})
    EXPECT_EQ(color, kOverride);
  // Only one of the two underlines is drawn, but both flags stay set.
  EXPECT_TRUE(d.underline && d.doubleUnderline);

  PVTextDecoration own = record({&PVTextDecoration::underline});
  // Without the override the colour passed in is ignored and the record keeps its own.
  own.Plan(kMetrics, kX1, kX2, kBaseline, false, kOverride, 1);
  EXPECT_EQ(own.underlineColor, kOwn);
}

}  // namespace
