/*
 * Keeps one heap block that grows as text is appended and can be read back line by line. Appending
 * leaves the shared position at the end of what it wrote, whereas Attach puts it at the start,
 * which lets ReadLine walk through the attached text.
 */
#include "base/memory/pvwidebuffer.h"

#include "base/encoding/pvcharcodec.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvprintf.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <string>

PVWideBuffer::PVWideBuffer(std::size_t capacity) {
  if (capacity == 0) return;
  data_ = pvCheckAlloc(pvWcsAlloc(capacity));
  data_[0] = 0;
  capacity_ = capacity;
}

PVWideBuffer::~PVWideBuffer() { pvFree(data_); }

void PVWideBuffer::Append(const PVWChar* chars, std::size_t count) {
  const std::size_t need = position_ + count + 1;
  if (capacity_ < need) {
    // Takes twice the need, terminator included, so that small appends seldom reallocate: 5
    // characters put into an empty buffer need 6 units and get 12.
    data_ = pvCheckAlloc(pvWcsRealloc(data_, 2 * need));
    capacity_ = 2 * need;
  }
  if (count) std::copy_n(chars, count, data_ + position_);
  position_ += count;
  data_[position_] = 0;
  length_ = std::max(length_, position_);
}

void PVWideBuffer::AppendString(const PVWChar* text) { Append(text, pvWcsLen(text)); }

bool PVWideBuffer::AppendFormatArgs(const PVWChar* format, std::span<const PVFormatArg> args) {
  std::u16string text;
  // Formats into a separate string first, so a failed format leaves the buffer unchanged.
  if (!pvAppendFormatted(text, pvU16View(format), args)) return false;
  Append(text.data(), text.size());
  return true;
}

void PVWideBuffer::Clear() {
  if (data_) data_[0] = 0;
  position_ = 0;
  length_ = 0;
}

void PVWideBuffer::Attach(PVWChar* text, std::size_t count) {
  pvFree(data_);
  data_ = text;
  capacity_ = text ? count + 1 : 0;
  length_ = text ? count : 0;
  position_ = 0;
}

bool PVWideBuffer::HasWideChars() const { return data_ && pvHasWideChars(length_, data_); }

PVWChar* PVWideBuffer::ReadLine(PVWChar* out, std::size_t limit) {
  if (position_ >= length_ || limit < 2 || !out) return nullptr;
  std::size_t stored = 0;
  while (stored < limit - 1 && position_ < length_) {
    const PVWChar c = data_[position_];
    // The position stays on the NUL, so a repeated read stops here too.
    if (c == 0) {
      out[stored] = 0;
      return nullptr;
    }
    ++position_;
    // Drops the CR and lets the next pass store the LF, which also ends the line.
    if (c == u'\r' && position_ < length_ && data_[position_] == u'\n') continue;
    out[stored++] = c;
    if (c == u'\n') break;
  }
  out[stored] = 0;
  return out;
}
