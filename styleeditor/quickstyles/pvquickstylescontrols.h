#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVQuickStylesModel;

// What the quick styles editor's buttons and size fields show for the
// selected rows.
enum class PVToggleState { kUnchecked, kChecked, kIndeterminate };

struct PVQuickStylesControls {
  bool enabled = false;
  // Left, Center, Right.
  std::array<bool, 3> align{};
  PVToggleState block = PVToggleState::kUnchecked;
  PVToggleState bold = PVToggleState::kUnchecked;
  PVToggleState italic = PVToggleState::kUnchecked;
  // The size entry to select; none: a blank entry put first and selected.
  std::optional<int> sizeEntry;
  bool sizeNumberEnabled = false;
  std::u16string sizeNumber;
};

PVQuickStylesControls pvQuickStylesControls(const PVQuickStylesModel& model,
                                            const std::vector<std::u16string>& sizeEntries);
// Whether a size entry takes a number before it (a unit); keywords such as
// "inherit", "medium" or "x-small" do not.
bool pvSizeEntryTakesNumber(std::u16string_view entry);
// The size cell the number and entry give: none to put the sheet's value
// back (nothing given), empty for "inherit", else the number and the
// entry's text up to its first blank.
std::optional<std::u16string> pvQuickStylesSizeValue(std::u16string_view number, std::u16string_view entry);
