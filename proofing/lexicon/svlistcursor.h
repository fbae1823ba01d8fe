#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sv {

// A coded word: letter codes, one byte each, with the capital marker before
// each upper-case letter.
using Coded = std::vector<std::uint8_t>;

// Reads the entries of a word list in order from the start of one of its
// blocks. The list is a nibble stream: each entry is a separator nibble (15;
// any further 15s are padding at the end of a block), the number of leading
// codes shared with the entry before it (nibbles added while they are 14),
// and the rest of its codes, each as escape nibbles (14) and a final nibble
// looked up in the reverse table. Ten or more escapes and the nibble 4 end
// the list. The first entry of a block shares nothing with the one before.
//
// Every read is bounded: by the list's size in memory, and for the list in
// the file by what the file holds; running off either, or a code the
// reverse table does not give, is a damaged list.
class SVListCursor {
public:
  enum class Step { kEntry, kEnd, kDamaged };
  using ReverseTable = std::array<std::uint8_t, 16 * 14>;

  // Over the common-word list held one nibble per byte.
  SVListCursor(std::span<const std::uint8_t> nibbles, const ReverseTable& reverse);
  // Over the main list read from the file's blocks at base.
  SVListCursor(int fd, std::uint64_t base, const ReverseTable& reverse);

  // Starts reading at the block; false when the block cannot be read.
  bool seek(std::size_t block);
  Step next();
  const Coded& entry() const { return entry_; }

private:
  static constexpr std::size_t kWindowBytes = 512;
  static constexpr std::size_t kSlideAt = 944;  // nibbles

  int peek();
  int take();
  bool slide();
  Step readCode(bool& lastOfList);

  std::span<const std::uint8_t> nibbles_;
  int fd_ = -1;
  std::uint64_t base_ = 0;
  const ReverseTable& reverse_;
  std::size_t blockNibbles_;

  std::size_t position_ = 0;  // in nibbles: of the list in memory, or of the window
  std::array<std::uint8_t, kWindowBytes> window_{};
  std::size_t windowValid_ = 0;     // bytes of the window that the file filled
  std::uint64_t windowOffset_ = 0;  // file offset of the window's first byte
  bool endPending_ = false;
  Coded entry_;
};

}  // namespace sv
