#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Walks the data formats a dragged object offers, the way other programs
// ask for them: in steps, with a position that can be skipped, reset and
// copied.
class PVFormatEnumerator {
public:
  enum class Result { kOk, kFalse, kNoCounter };

  explicit PVFormatEnumerator(std::vector<std::u16string> formats, std::size_t position = 0)
      : formats_(std::move(formats)), position_(position) {}

  // Copies up to n formats from the position on. kNoCounter when no counter
  // is given for more than one; kFalse without room or at the end.
  Result Next(std::size_t n, std::u16string* out, std::size_t* fetched);
  // kFalse and no move when the step reaches or passes the end.
  Result Skip(std::size_t n);
  void Reset() { position_ = 0; }
  std::unique_ptr<PVFormatEnumerator> Clone() const;

  std::size_t Position() const { return position_; }

private:
  std::vector<std::u16string> formats_;
  std::size_t position_;
};
