#pragma once

#include <vector>

class PVCmdBar;

// Where a bar that is shown for the first time docks in the top rows.

// The size of the images of the current button size (large or small).
struct PVButtonImageSize {
  int width = 16;
  int height = 15;
};

// The width a bar needs: 0 without a window, the screen width for the menu
// bar, else 50 plus each control's width (edit 110; combo box 145 for the
// style and font-face combos, else 100; pop-up 100; button the image height
// plus 7) plus a separator's width, a third of the image width plus 8, for
// each control that begins a group.
int pvEstimateBarWidth(const PVCmdBar& bar, PVButtonImageSize images, int screenWidth);

// The place in the top dock's rows. `row` counts only the rows that hold
// bars of the set: a bar that fits nowhere opens a new row after them.
struct PVTopRowPlace {
  int row = 0;
  bool newRow = false;
  double share = 0;  // of the frame's width
};
// `rows` holds, for each row of the top dock in order, the widths of the
// set's bars that show in it. A row takes the bar when its bars' widths plus
// the bar's plus 8 stay below the frame's width.
PVTopRowPlace pvPlaceBarInTopRow(const std::vector<std::vector<int>>& rows, int barWidth, int frameWidth);
