/*
 * Decodes word-list entries one after another from a nibble stream that lies either in memory or
 * in a file window of 512 bytes. A seek must come first; each call to next then rebuilds an entry
 * from the codes it shares with the previous one plus newly decoded codes. All nibbles pass
 * through peek and take, which hide the source and the sliding of the window from the decoding.
 */
#include "proofing/lexicon/svlistcursor.h"

#include "proofing/lexicon/svlexiconformat.h"

#include <unistd.h>

namespace sv {
namespace {

constexpr std::size_t kMaxEntryCodes = 255;

}  // namespace

SVListCursor::SVListCursor(std::span<const std::uint8_t> nibbles, const ReverseTable& reverse)
    : nibbles_(nibbles), reverse_(reverse), blockNibbles_(format::kCommonBlockNibbles) {}

SVListCursor::SVListCursor(int fd, std::uint64_t base, const ReverseTable& reverse)
    : fd_(fd), base_(base), reverse_(reverse), blockNibbles_(format::kMainBlockNibbles) {}

bool SVListCursor::seek(std::size_t block) {
  // With no previous entry, a first entry that claims shared codes is reported as damaged by next.
  entry_.clear();
  endPending_ = false;
  if (fd_ < 0) {
    position_ = block * blockNibbles_;
    return position_ < nibbles_.size();
  }
  windowOffset_ = base_ + std::uint64_t(block) * format::kMainBlockBytes;
  const ssize_t got = ::pread(fd_, window_.data(), window_.size(), off_t(windowOffset_));
  // A short read is accepted, since the last blocks may lie closer to the file's end than a full
  // window.
  windowValid_ = got > 0 ? std::size_t(got) : 0;
  position_ = 0;
  return windowValid_ > 0;
}

// Moves the window's second half to the front and reads the 256 bytes after it.
bool SVListCursor::slide() {
  constexpr std::size_t half = kWindowBytes / 2;
  if (windowValid_ < kWindowBytes) return false;  // the file ended inside the window
  std::copy(window_.begin() + half, window_.end(), window_.begin());
  windowOffset_ += half;
  const ssize_t got = ::pread(fd_, window_.data() + half, half, off_t(windowOffset_ + half));
  windowValid_ = half + (got > 0 ? std::size_t(got) : 0);
  // The position counts nibbles, and half a window is 256 bytes or 512 nibbles, the same number as
  // kWindowBytes. Position 944 becomes 432.
  position_ -= kWindowBytes;
  return true;
}

int SVListCursor::peek() {
  if (fd_ < 0) return position_ < nibbles_.size() ? nibbles_[position_] : -1;
  // When the file ends inside the window there is nothing to slide: what the window holds is all there is.
  if (position_ >= kSlideAt) slide();
  const std::size_t byte = position_ / 2;
  if (byte >= windowValid_) return -1;
  return position_ % 2 == 0 ? window_[byte] >> 4 : window_[byte] & 0x0F;
}

int SVListCursor::take() {
  const int nibble = peek();
  if (nibble >= 0) ++position_;
  return nibble;
}

SVListCursor::Step SVListCursor::readCode(bool& lastOfList) {
  int escapes = 0;
  int nibble = take();
  while (nibble == format::kEscapeNibble) {
    if (++escapes > 255) return Step::kDamaged;
    nibble = take();
  }
  if (nibble < 0 || nibble == format::kSeparatorNibble) return Step::kDamaged;
  // This test precedes the table lookup, so ten to fifteen escapes followed by 4 can never stand
  // for a letter.
  if (escapes >= format::kEndEscapes && nibble == format::kEndNibble) {
    lastOfList = true;
    return Step::kEntry;
  }
  // Together with the refusal of 15 above, this keeps the index inside the table: at most 15 * 14
  // + 13 = 223.
  if (escapes >= format::kReverseRows) return Step::kDamaged;
  const std::uint8_t code = reverse_[std::size_t(escapes) * format::kReverseColumns + std::size_t(nibble)];
  if (code == 0 || entry_.size() >= kMaxEntryCodes) return Step::kDamaged;
  entry_.push_back(code);
  return Step::kEntry;
}

SVListCursor::Step SVListCursor::next() {
  if (endPending_) return Step::kEnd;
  int nibble = take();
  if (nibble == format::kEscapeNibble) {
    int escapes = 1;
    while ((nibble = take()) == format::kEscapeNibble) {
      if (++escapes > 255) return Step::kDamaged;
    }
    endPending_ = escapes >= format::kEndEscapes && nibble == format::kEndNibble;
    return endPending_ ? Step::kEnd : Step::kDamaged;
  }
  if (nibble != format::kSeparatorNibble) return Step::kDamaged;
  while (peek() == format::kSeparatorNibble) take();

  // The nibbles 14, 3 mean 17 shared codes.
  std::size_t shared = 0;
  for (;;) {
    nibble = take();
    if (nibble < 0 || nibble == format::kSeparatorNibble) return Step::kDamaged;
    shared += std::size_t(nibble);
    if (nibble != format::kEscapeNibble) break;
    if (shared > kMaxEntryCodes) return Step::kDamaged;
  }
  if (shared > entry_.size()) return Step::kDamaged;
  // After "cat", a shared count of 2 and the codes r, s give "cars".
  entry_.resize(shared);

  for (;;) {
    // The separator is only peeked at, because it belongs to the next entry.
    nibble = peek();
    if (nibble == format::kSeparatorNibble) break;
    if (nibble < 0) return Step::kDamaged;
    bool lastOfList = false;
    if (readCode(lastOfList) == Step::kDamaged) return Step::kDamaged;
    // The entry is complete, so it is returned now, and the end is reported by the following call.
    if (lastOfList) {
      endPending_ = true;
      break;
    }
  }
  return entry_.empty() ? Step::kDamaged : Step::kEntry;
}

}  // namespace sv
