#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

// The bar below a switchable sub-view: split box, mode buttons, context
// line, its tracker, the horizontal scroll bar and the corner filler; and
// the rules of the context line.

struct PVBarRect {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
};

// One layout's inputs: the sub-view's client rectangle and what shows.
struct PVBottomBarInput {
  int left = 0, top = 0, right = 0, bottom = 0;
  int barHeight = 0;           // the height of a horizontal scroll bar
  int vScrollWidth = 0;        // the width of a vertical scroll bar
  int buttonWidth = 16;
  bool splitBox = false;       // shown while the structure pane is collapsed
  // Plain text, tags on, normal, browse: the button's type is available.
  std::array<bool, 4> buttons{};
  bool contextAllowed = true;
  int contextWidth = 0;        // the context line's width (its fraction)
  int trackerWidth = 5;
};

struct PVBottomBarLayout {
  // A control that does not show has no value.
  bool splitBoxShown = false;
  PVBarRect splitBox;
  std::array<bool, 4> buttonShown{};
  std::array<PVBarRect, 4> buttons{};
  bool contextShown = false;
  PVBarRect contextLine, tracker, browseStrip;
  int trackerLeftLimit = -1, trackerRightLimit = -1;
  PVBarRect filler, hScroll, vScroll;
  // The document's room above the bar and left of the vertical bar.
  PVBarRect content;
};

// Left to right: the split box, the available buttons, the context line and
// its tracker; the horizontal bar starts where they end.
PVBottomBarLayout pvLayoutBottomBar(const PVBottomBarInput& input);

// A sub-view without the bar (the structure view): both scroll bars, the
// corner filler, and the split box in the corner's right 7 pixels while it
// shows. Only the split box, filler, bars and content are set.
PVBottomBarLayout pvLayoutViewControls(const PVBottomBarInput& input);

// The tracker's left edge kept 20 pixels from either end of its slot.
int pvClampTracker(int left, int leftLimit, int rightLimit);

// The context line's share of its parent's width, one half at first.
class PVContextLineWidth {
public:
  int GetWidth(int parentWidth) const { return int(fraction_ * parentWidth); }
  void SetWidth(int pixels, int parentWidth) {
    if (parentWidth != 0 && pixels != 0) fraction_ = double(pixels) / parentWidth;
  }

private:
  double fraction_ = 0.5;
};

// The end of a context text that fits a strip: leading characters dropped
// until the text is no wider than the strip less 10.
std::u16string pvFitContextText(std::u16string_view text, int stripWidth,
                                const std::function<int(std::u16string_view)>& measure);
