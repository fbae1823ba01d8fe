/*
 * Estimates the width of a bar from its controls, and finds the first top row with room for a bar
 * of a given width. Both functions only compute: they move no window and keep no state.
 */
#include "cmdbars/pvbarplacement.h"

#include "cmdbars/pvcmdbarmodel.h"

#include <numeric>

namespace {

constexpr int kStyleCombo = 20419;
constexpr int kFontFaceCombo = 20834;

int controlWidth(const PVCBControl& control, PVButtonImageSize images) {
  switch (control.GetType()) {
    case PVCBControl::kEdit:
      return 110;
    case PVCBControl::kComboBox:
      return control.GetId() == kStyleCombo || control.GetId() == kFontFaceCombo ? 145 : 100;
    case PVCBControl::kPopup:
      return 100;
    case PVCBControl::kButton:
      break;
  }
  return images.height + 7;
}

}  // namespace

int pvEstimateBarWidth(const PVCmdBar& bar, PVButtonImageSize images, int screenWidth) {
  if (!bar.GetWindow()) return 0;
  if (bar.IsMenuBar()) return screenWidth;
  // Integer division: images 16 wide give (16 + 8) / 3 = 8.
  const int separator = (images.width + 8) / 3;
  int width = 50;
  const PVCBControls& controls = bar.Controls();
  // Controls are numbered from 1, and hidden ones add their width too.
  for (int i = 1; i <= controls.Count(); ++i) {
    const PVCBControl& control = *controls.Item(i);
    width += controlWidth(control, images);
    if (control.GetBeginGroup()) width += separator;
  }
  return width;
}

PVTopRowPlace pvPlaceBarInTopRow(const std::vector<std::vector<int>>& rows, int barWidth, int frameWidth) {
  PVTopRowPlace place;
  place.share = frameWidth > 0 ? static_cast<double>(barWidth) / frameWidth : 0;
  for (const std::vector<int>& row : rows) {
    // An empty row is passed over uncounted, so the resulting row can be lower than the index in
    // `rows`.
    if (row.empty()) continue;
    const int used = std::accumulate(row.begin(), row.end(), 0);
    // The comparison is strict: 500 used plus a bar of 292 plus 8 makes 800, which fits a frame of
    // 801 but not one of 800.
    if (used + barWidth + 8 < frameWidth) return place;
    ++place.row;
  }
  place.newRow = true;
  return place;
}
