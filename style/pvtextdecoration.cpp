/*
 * Holds which lines a text decoration has and turns them into positioned lines to draw. Init sets
 * the default colours, flags are then set from outside, and Plan computes the lines from font
 * metrics and a baseline. Plan can change the record's colours, so its result may depend on
 * earlier calls.
 */
#include "style/pvtextdecoration.h"

#include "style/pvcolortable.h"

void PVTextDecoration::Init() {
  *this = PVTextDecoration();
  const PVUInt16 color = pvColorTable().DefaultForegroundId();
  underlineColor = doubleUnderlineColor = overlineColor = doubleOverlineColor = lineThroughColor = color;
}

std::string PVTextDecoration::Keywords() const {
  std::string text;
  auto add = [&](bool on, const char* word) {
    if (!on) return;
    if (!text.empty()) text += ' ';
    text += word;
  };
  add(underline, "underline");
  add(doubleUnderline, "double-underline");
  add(overline, "overline");
  add(doubleOverline, "double-overline");
  add(lineThrough, "line-through");
  add(hidden, "hidden");
  return text.empty() ? "none" : text;
}

std::vector<PVDecorationLine> PVTextDecoration::Plan(const PVDecorationMetrics& metrics, PVInt32 x1, PVInt32 x2,
                                                     PVInt32 baseline, bool overrideColor, PVUInt16 color,
                                                     PVInt32 thickness) {
  if (thickness < 1) thickness = 1;
  std::vector<PVDecorationLine> lines;
  // Runs before the hidden test, so hidden text also has its colours replaced.
  if (overrideColor)
    underlineColor = doubleUnderlineColor = overlineColor = doubleOverlineColor = lineThroughColor = color;
  if (hidden) return lines;
  const auto line = [&](PVInt32 y, PVInt32 width, PVUInt16 lineColor) {
    lines.push_back({x1, x2, y, width < 1 ? 1 : width, lineColor});
  };
  const auto doubleUnder = [&] {
    line(baseline + 1, thickness, doubleUnderlineColor);
    // Leaves a gap of one thickness: with baseline 100 and thickness 2 the lines are at 101 and
    // 105.
    line(baseline + 2 * thickness + 1, thickness, doubleUnderlineColor);
  };
  const auto singleUnder = [&] { line(baseline - metrics.underscorePosition, metrics.underscoreSize, underlineColor); };
  if (overrideColor) {
    if (underline)
      singleUnder();
    else if (doubleUnderline)
      doubleUnder();
  } else if (doubleUnderline) {
    doubleUnder();
  } else if (underline) {
    singleUnder();
  }
  // y grows downwards, so the ascent is subtracted: baseline 100, ascent 80 and internal leading
  // 10 give 30. A double overline of thickness 2 then lies at 30 and 26.
  const PVInt32 top = metrics.internalLeading + baseline - metrics.ascent;
  if (doubleOverline) {
    line(top, thickness, doubleOverlineColor);
    line(top - 2 * thickness, thickness, doubleOverlineColor);
  } else if (overline) {
    line(top - metrics.underscoreSize - 1, metrics.underscoreSize, overlineColor);
  }
  if (lineThrough) line(baseline - metrics.strikeoutPosition, metrics.strikeoutSize, lineThroughColor);
  return lines;
}
