#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Label types of the tags-on view.
enum PVTagLabelType : int {
  kLabelStartTag = 0,
  kLabelEndTag = 1,
  kLabelCollapsed = 2,
  kLabelStartTagNoIcon = 3,
};

// Commands of the label icons.
inline constexpr PVInt32 kCmdCollapseElement = 20920;
inline constexpr PVInt32 kCmdExpandElement = 20921;
// Side of an icon square.
inline constexpr PVInt32 kLabelIconSize = 9;
inline constexpr size_t kMaxLabelText = 512;

struct PVLabelPoint {
  PVInt32 x, y;
  bool operator==(const PVLabelPoint&) const = default;
};

// The measures of a label's text in the tag font, and the scale of the
// display (1 on screen; printer pixels per screen pixel while printing).
struct PVLabelMetrics {
  PVInt32 textWidth = 0;   // W
  PVInt32 textHeight = 0;  // H: ascent plus descent
  PVInt32 descent = 0;     // D
  PVInt32 xScale = 1;      // s
  PVInt32 yScale = 1;      // r
};

// Where a label goes: its outline, its text, its icon and its width.
struct PVTagLabelShape {
  std::vector<PVLabelPoint> outline;
  PVInt32 textX = 0;
  PVInt32 textBaseline = 0;
  std::optional<PVLabelPoint> icon;  // the icon's top-left
  PVInt32 width = 0;                 // what the layout measures
  PVInt32 top = 0;
};

// The text a label shows: "/" before an end tag's name (unless it starts
// with "?" or "]"), a space for an empty text, at most 512 characters.
std::u16string pvMakeLabelText(int type, std::u16string_view text);

// The width the layout gives a label.
PVInt32 pvMeasureTagLabel(int type, const PVLabelMetrics& m, bool pointyCollapsed);

// The shape of a label whose left is at a and whose text baseline is at b.
PVTagLabelShape pvTagLabelShape(int type, PVInt32 a, PVInt32 b, const PVLabelMetrics& m, bool pointyCollapsed,
                                bool printing);

// An entity reference's boxed label.
struct PVEntityLabelShape {
  std::vector<PVLabelPoint> outline;  // 8 vertices, corners cut by one pixel
  std::vector<PVLabelPoint> shadow;   // 4 vertices along the right and bottom
  PVInt32 textX = 0;
  PVInt32 textBaseline = 0;
};
PVEntityLabelShape pvEntityLabelShape(PVInt32 a, PVInt32 b, const PVLabelMetrics& m);
inline PVInt32 pvMeasureEntityLabel(const PVLabelMetrics& m) { return m.textWidth + 14 * m.xScale; }
inline PVInt32 pvEntityLabelHeight(const PVLabelMetrics& m) { return m.textHeight + 2 * m.yScale; }

// Whether a point relative to a label lies on the icon square at the
// remembered position (edges included).
bool pvHitLabelIcon(const std::optional<PVLabelPoint>& icon, PVInt32 x, PVInt32 y);

// The command a click on a label's icon runs: collapse for a start-tag icon
// hit (hit kinds 1, 5, 7 and 9); expand, whatever the kind, for the icon of
// a collapsed element; 0 for none.
PVInt32 pvLabelIconCommand(PVInt32 hitKind, bool onStartIcon, bool collapsed, bool onCollapsedIcon);
