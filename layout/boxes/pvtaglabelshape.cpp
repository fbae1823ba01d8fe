/*
 * Computes the width, outline, text position and icon place of tag and entity labels without
 * drawing them, and turns icon hits into commands. pvTagLabelShape makes a Frame from the label's
 * left and bottom, picks an outline builder by type and takes the width from pvMeasureTagLabel.
 * Measuring and outlines state the same geometry separately, so a change to one must be carried
 * into the other.
 */
#include "layout/boxes/pvtaglabelshape.h"

namespace {

// The label's frame: x its left, g its bottom, t its top, m its middle.
struct Frame {
  // The outline builders unpack this by position: reordering the members would silently swap
  // coordinates there and in frameOf.
  PVInt32 s, r, h, x, g, t, m;
};

Frame frameOf(PVInt32 a, PVInt32 b, const PVLabelMetrics& mt) {
  Frame f{mt.xScale, mt.yScale, mt.textHeight / 2, a + 3 * mt.xScale, b - 2 * mt.yScale, 0, 0};
  f.t = f.g - mt.textHeight;
  // h is rounded down, so an odd height puts the middle nearer the top: 13 leaves 6 above and 7
  // below.
  f.m = f.t + f.h;
  return f;
}

// A box with cut left corners whose right end is a point at mid height.
std::vector<PVLabelPoint> startOutline(const Frame& f, PVInt32 E) {
  const auto [s, r, h, x, g, t, m] = f;
  // Here and in the other three builders the points go in pairs, one line segment each, which is
  // why corners repeat. The pairs starting at g - r add an inner line along the bottom and lower
  // right.
  return {{x, t + 2 * r}, {x, g - 3 * r}, {x, g - 3 * r}, {x + 3 * s, g}, {x + 3 * s, g}, {E, g},
          {x + 2 * s, g - r}, {E - s, g - r}, {E, g}, {E + h, m + 1}, {E - s, g - r}, {E + h + s, m},
          {E + h + s, m}, {E - s, t}, {E - s, t}, {x + 2 * s, t}, {x + 2 * s, t}, {x, t + 2 * r}};
}

// The point at the left, the right corners cut.
std::vector<PVLabelPoint> endOutline(const Frame& f, PVInt32 l, PVInt32 E) {
  const auto [s, r, h, x, g, t, m] = f;
  return {{l, t}, {x, m}, {x, m}, {l + s, g}, {l + s, g}, {E, g}, {l, g - r}, {E - s, g - r}, {E, g},
          {E + 3 * s, g - 3 * r}, {E - s, g - r}, {E + 2 * s, g - 4 * r}, {E + 3 * s, g - 3 * r},
          {E + 3 * s, t + 2 * r}, {E + 2 * s, g - 4 * r}, {E + 2 * s, t + r}, {E + 3 * s, t + 2 * r},
          {E + s, t}, {E + s, t}, {l, t}};
}

// Pointed at both ends: the end tag's left point, the start tag's right one.
std::vector<PVLabelPoint> pointyOutline(const Frame& f, PVInt32 l, PVInt32 E) {
  const auto [s, r, h, x, g, t, m] = f;
  return {{l, t}, {x, m}, {x, m}, {l + s, g}, {l + s, g}, {E, g}, {l, g - r}, {E - s, g - r},
          {E, g}, {E + h, m + 1}, {E - s, g - r}, {E + h + s, m}, {E + h + s, m}, {E - s, t}, {E - s, t}, {l, t}};
}

// A box with all four corners cut.
std::vector<PVLabelPoint> boxOutline(const Frame& f, PVInt32 E) {
  const auto [s, r, h, x, g, t, m] = f;
  return {{x, t + 2 * r}, {x, g - 3 * r}, {x, g - 3 * r}, {x + 3 * s, g}, {x + 3 * s, g}, {E, g},
          {x + 2 * s, g - r}, {E - s, g - r}, {E, g}, {E + 3 * s, g - 3 * r}, {E - s, g - r},
          {E + 2 * s, g - 4 * r}, {E + 3 * s, g - 3 * r}, {E + 3 * s, t + 2 * r}, {E + 2 * s, g - 4 * r},
          {E + 2 * s, t + r}, {E + 3 * s, t + 2 * r}, {E + s, t}, {E + s, t}, {x + 2 * s, t}, {x + 2 * s, t},
          {x, t + 2 * r}};
}

}  // namespace

std::u16string pvMakeLabelText(int type, std::u16string_view text) {
  if (text.empty()) return u" ";
  std::u16string label;
  if (type == kLabelEndTag && text[0] != u'?' && text[0] != u']') label = u"/";
  // The slash counts towards the limit: a name that gets one keeps 511 characters, any other text
  // 512.
  label += text.substr(0, kMaxLabelText - label.size());
  return label;
}

PVInt32 pvMeasureTagLabel(int type, const PVLabelMetrics& m, bool pointyCollapsed) {
  const PVInt32 W = m.textWidth, h = m.textHeight / 2, s = m.xScale;
  // Each width runs from a to the outline's right edge plus a gap, 2 * s after a point and 3 * s
  // after cut corners. A start tag with W 30, h 6 and s 1 has its tip at a + 55 and measures 57.
  switch (type) {
    case kLabelStartTag: return W + h + 21 * s;
    case kLabelEndTag: return W + h + 11 * s;
    case kLabelCollapsed: return pointyCollapsed ? W + 19 * s + 2 * h : W + 24 * s;
    default: return W + h + 10 * s;
  }
}

PVTagLabelShape pvTagLabelShape(int type, PVInt32 a, PVInt32 b, const PVLabelMetrics& m, bool pointyCollapsed,
                                bool printing) {
  const Frame f = frameOf(a, b, m);
  const PVInt32 s = f.s, W = m.textWidth, l = f.x + f.h;
  PVTagLabelShape shape;
  shape.top = f.t;
  shape.width = pvMeasureTagLabel(type, m, pointyCollapsed);
  // The text stands its descent above the frame's bottom: on screen, b 20 and descent 3 give 15.
  shape.textBaseline = printing ? b - 2 * f.r - m.descent : b - m.descent - 2;
  switch (type) {
    case kLabelStartTag:
    case kLabelStartTagNoIcon: {
      const bool icon = type == kLabelStartTag;
      // Without an icon the text starts 11 * s further left and the outline ends as much earlier.
      shape.outline = startOutline(f, f.x + 3 * s + W + (icon ? 12 : 1) * s);
      shape.textX = f.x + (icon ? 15 : 4) * s;
      if (icon) shape.icon = PVLabelPoint{f.x + 2 * s, f.t + 2 * f.r};
      break;
    }
    case kLabelEndTag:
      shape.outline = endOutline(f, l, l + 2 * s + W);
      shape.textX = l + 2;
      break;
    default:
      if (pointyCollapsed) {
        shape.outline = pointyOutline(f, l, l + s + W + 12 * s);
        shape.textX = l + 13 * s;
        shape.icon = PVLabelPoint{l + 2 * s, f.m - 4 * f.r};
      } else {
        shape.outline = boxOutline(f, f.x + 3 * s + W + 12 * s);
        shape.textX = f.x + 15 * s;
        shape.icon = PVLabelPoint{f.x + 2 * s, f.t + 2 * f.r};
      }
      break;
  }
  return shape;
}

PVEntityLabelShape pvEntityLabelShape(PVInt32 a, PVInt32 b, const PVLabelMetrics& m) {
  const PVInt32 s = m.xScale, r = m.yScale;
  // pvMeasureEntityLabel's 14 * s leaves 4 * s free on both sides: with a 0, text width 20 and s
  // 1, the box spans 4 to 29, its shadow reaches 30 and the label measures 34.
  const PVInt32 x0 = a + 4 * s, x1 = x0 + m.textWidth + 5 * s;
  const PVInt32 y0 = b - m.textHeight - 2 * r, y1 = y0 + m.textHeight;
  PVEntityLabelShape shape;
  shape.outline = {{x0 + 1, y0}, {x1 - 1, y0}, {x1, y0 + 1}, {x1, y1 - 1},
                   {x1 - 1, y1}, {x0 + 1, y1}, {x0, y1 - 1}, {x0, y0 + 1}};
  shape.shadow = {{x1 + s, y0 + r}, {x1 + s, y1}, {x1, y1 + r}, {x0 + r, y1 + r}};
  shape.textX = x0 + 3 * s;
  shape.textBaseline = b - 2 * r - m.descent;
  return shape;
}

bool pvHitLabelIcon(const std::optional<PVLabelPoint>& icon, PVInt32 x, PVInt32 y) {
  // Both edges count, so an icon at x 5 is hit from 5 to 14. A label without an icon is never hit.
  return icon && x >= icon->x && x <= icon->x + kLabelIconSize && y >= icon->y && y <= icon->y + kLabelIconSize;
}

PVInt32 pvLabelIconCommand(PVInt32 hitKind, bool onStartIcon, bool collapsed, bool onCollapsedIcon) {
  if (collapsed && onCollapsedIcon) return kCmdExpandElement;
  const bool startHit = hitKind == 1 || hitKind == 5 || hitKind == 7 || hitKind == 9;
  return startHit && onStartIcon ? kCmdCollapseElement : 0;
}
