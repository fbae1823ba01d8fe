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
