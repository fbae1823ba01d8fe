/*
 * Moves text through two buffers: WriteElements gathers characters in chars_, Encode turns them
 * into bytes in bytes_, and WriteBytes hands those to file_ and empties the buffer. While file_ is
 * null, bytes_ simply grows. The first failed write sets failed_ for good; Commit flushes what is
 * left and then replaces the target.
 */
#include "base/streams/pvencodedfilestream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// Characters encoded at a time, and bytes written at a time.
constexpr std::size_t kCharBlock = 32 * 1024;
constexpr std::size_t kByteBlock = 256 * 1024;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

PVEncodedFileStream::PVEncodedFileStream(const std::string& targetPath, PVInt32 code)
    : target_(targetPath), bytes_(kByteBlock + 4 * kCharBlock), encoder_(code, bytes_) {
  chars_.reserve(kCharBlock);
  if (PVReplacingFile::WritesDirectly(target_)) return;
  file_ = std::make_unique<PVReplacingFile>(target_);
  if (!file_->IsOpen()) error_ = file_->Error();
}

PVEncodedFileStream::~PVEncodedFileStream() = default;

void PVEncodedFileStream::WriteBOM() {
  // Characters written earlier are encoded first, so the mark keeps its place in the order of
  // writes.
  Encode(true);
  encoder_.WriteBOM();
}

void PVEncodedFileStream::ReadElements(void* values, std::size_t size, std::size_t count) {
  std::memset(values, 0, size * count);
}

void PVEncodedFileStream::WriteElements(const void* values, std::size_t size, std::size_t count) {
  if (count == 0 || (size != 2 && size != 1)) return;
  if (size == 2) {
    chars_.append(static_cast<const char16_t*>(values), count);
  } else {
    // Bytes become the characters of the same number: 0xE9 gives U+00E9.
    const auto* from = static_cast<const PVUInt8*>(values);
    std::transform(from, from + count, std::back_inserter(chars_), [](PVUInt8 b) { return char16_t(b); });
  }
  last_ = chars_.back();
  written_ += PVInt64(count);
  if (chars_.size() >= kCharBlock) Encode(false);
}

void PVEncodedFileStream::Encode(bool final) {
  std::size_t count = chars_.size();
  // With 'a' and 0xD83D held, 'a' is encoded now and 0xD83D stays to start the next block.
  if (!final && count > 0 && isHighSurrogate(chars_[count - 1])) --count;
  if (count == 0) return;
  // After a failed write the rest is dropped: Commit reports the failure.
  if (!failed_) encoder_.WriteChars(chars_.data(), count);
  chars_.erase(0, count);
  if (file_ && bytes_.GetLength() >= kByteBlock) WriteBytes();
}

bool PVEncodedFileStream::WriteBytes() {
  if (failed_ || !file_ || !file_->IsOpen()) {
    failed_ = true;
    return false;
  }
  const bool written = file_->Write(bytes_.GetData(), bytes_.GetLength());
  bytes_.Reset();
  if (written) return true;
  failed_ = true;
  if (!error_) error_ = file_->Error();
  return false;
}

bool PVEncodedFileStream::Commit() {
  Encode(true);
  if (!file_) {
    file_ = std::make_unique<PVReplacingFile>(target_);
    if (!file_->IsOpen()) error_ = file_->Error();
  }
  const bool done = WriteBytes() && file_->Commit();
  // A failure that left no errno is reported as EIO, so Error is never 0 after a false Commit.
  if (!done && !error_) error_ = file_->Error() ? file_->Error() : EIO;
  return done;
}
