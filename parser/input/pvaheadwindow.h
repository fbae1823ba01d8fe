#pragma once

#include <cstddef>

#include "parser/input/pvinput.h"

// The next characters of the input as peekAhead gives them, each looked at
// once however many delimiters are tried against them (nothing may be
// consumed while the window is in use).
class PVAheadWindow {
public:
  PVInt32 At(std::size_t k) {
    if (k >= kKept) return peekAhead(k);
    if (!filled_) {
      // The characters that stand plain in the source are taken at once, as
      // many as a delimiter and the character after it need.
      filled_ = true;
      known_ = peekPlainAhead(chars_, kFilled);
    }
    for (; known_ <= k; ++known_) chars_[known_] = peekAhead(known_);
    return chars_[k];
  }

private:
  static constexpr std::size_t kKept = 8;
  static constexpr std::size_t kFilled = 3;
  PVInt32 chars_[kKept];
  std::size_t known_ = 0;
  bool filled_ = false;
};
