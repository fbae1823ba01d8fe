#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// The text of a label box in one pointer, and none at all for the empty text
// of the tag boxes the normal view keeps by the hundred thousand.
class PVLabelText {
public:
  PVLabelText() = default;
  explicit PVLabelText(std::u16string_view text) {
    if (text.empty()) return;
    block_ = std::make_unique_for_overwrite<PVWChar[]>(text.size() + kLengthUnits);
    block_[0] = PVWChar(text.size() & 0xFFFF);
    block_[1] = PVWChar(text.size() >> 16);
    std::memcpy(block_.get() + kLengthUnits, text.data(), text.size() * sizeof(PVWChar));
  }

  bool empty() const { return !block_; }
  std::u16string_view View() const {
    if (!block_) return {};
    return {block_.get() + kLengthUnits, std::size_t(block_[0]) | std::size_t(block_[1]) << 16};
  }
  operator std::u16string_view() const { return View(); }  // NOLINT(google-explicit-constructor)

private:
  static constexpr std::size_t kLengthUnits = 2;
  std::unique_ptr<PVWChar[]> block_;  // the length in two units, then the text
};
