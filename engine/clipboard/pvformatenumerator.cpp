/*
 * Hands out a list of format names in steps from a stored position that Next and Skip advance.
 */
#include "engine/clipboard/pvformatenumerator.h"

PVFormatEnumerator::Result PVFormatEnumerator::Next(std::size_t n, std::u16string* out, std::size_t* fetched) {
  if (!fetched && n != 1) return Result::kNoCounter;
  if (!out || position_ >= formats_.size()) return Result::kFalse;
  std::size_t copied = 0;
  while (copied < n && position_ < formats_.size()) out[copied++] = formats_[position_++];
  if (fetched) *fetched = copied;
  return Result::kOk;
}

PVFormatEnumerator::Result PVFormatEnumerator::Skip(std::size_t n) {
  // With five formats and position 3, a skip of 1 moves to 4, while a skip of 2 would reach the
  // end and is turned down.
  if (position_ + n >= formats_.size()) return Result::kFalse;
  position_ += n;
  return Result::kOk;
}

std::unique_ptr<PVFormatEnumerator> PVFormatEnumerator::Clone() const {
  return std::make_unique<PVFormatEnumerator>(formats_, position_);
}
