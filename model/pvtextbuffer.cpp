#include "model/pvtextbuffer.h"

#include "base/pvfailure.h"
#include "model/pvnodepool.h"
#include "base/pvstream.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// The bytes of the block that serves a capacity: the capacity itself up to
// 256 bytes, above it rounded up to an eighth of its highest power of two.
// The capacity follows the content in steps of 8 units; a long text's block
// follows it in steps that grow with it, so that appending to a content of
// very many children moves the block a few times per doubling rather than
// every 8 units.
std::size_t blockBytes(PVUInt32 capacity) {
  constexpr std::size_t kFineStepBytes = 256;
  const std::size_t units = capacity;
  if (2 * units <= kFineStepBytes) return 2 * units;
  const std::size_t step = std::bit_floor(units) / 8;
  return 2 * ((units + step - 1) / step * step);
}

// A shared block: the count unit, the units and the terminator.
std::size_t sharedBytes(PVUInt32 length) { return 2 * (std::size_t(length) + 2); }

// A new shared block holding n units, counted once; its text, or null
// without memory.
PVWChar* newSharedText(const PVWChar* units, PVUInt32 n) {
  auto* block = static_cast<PVWChar*>(pvAllocNode(sharedBytes(n)));
  if (!block) return nullptr;
  block[0] = 1;
  std::copy_n(units, n, block + 1);
  block[n + 1] = 0;
  return block + 1;
}

}  // namespace

const PVWChar PVTextBuffer::kNoText[1] = {0};

// The block of a text of `length` units of a kind other than shared: none
// when empty, exactly the units and terminator when fitted, else what the
// capacity rule gives.
std::size_t PVTextBuffer::BytesOf(PVUInt32 length, PVUInt8 kind) {
  if (length == 0) return 0;
  if (kind == kExactBlock) return 2 * (std::size_t(length) + 1);
  return blockBytes(CapacityFor(length + 1));
}

PVTextBuffer::PVTextBuffer(const PVTextBuffer& other) { CopyFrom(other); }

PVTextBuffer::~PVTextBuffer() {
  if (IsShared())
    ReleaseShared();
  else if (HasBlock())
    pvFreeNode(text_, BytesOf(length_, block_));
}

PVUInt32 PVTextBuffer::GetCapacity() const {
  if (!HasBlock()) return 0;
  return block_ == kRuleBlock ? CapacityFor(length_ + 1) : length_ + 1;
}

void PVTextBuffer::ReleaseShared() noexcept {
  if (--Shares() == 0) pvFreeNode(text_ - 1, sharedBytes(length_));
  text_ = const_cast<PVWChar*>(kNoText);
  length_ = 0;
  block_ = kRuleBlock;
}

void PVTextBuffer::Unshare(PVTextBuffer& hold) {
  const PVUInt32 length = length_;
  auto* own = static_cast<PVWChar*>(pvCheckAlloc(pvAllocNode(BytesOf(length, kRuleBlock))));
  std::copy_n(text_, length + 1, own);
  hold.Swap(*this);
  text_ = own;
  length_ = length;
  block_ = kRuleBlock;
}

bool PVTextBuffer::MakeShared() {
  if (IsShared()) return true;
  if (length_ == 0 || length_ > kMaxShared) return false;
  PVWChar* shared = newSharedText(text_, length_);
  if (!shared) return false;
  pvFreeNode(text_, BytesOf(length_, block_));
  text_ = shared;
  block_ = kSharedBlock;
  return true;
}

bool PVTextBuffer::AssignShared(const PVWChar* units, PVUInt32 n) {
  if (HasBlock() || n == 0 || n > kMaxShared) return false;
  PVWChar* shared = newSharedText(units, n);
  if (!shared) return false;
  text_ = shared;
  length_ = n;
  block_ = kSharedBlock;
  return true;
}

void PVTextBuffer::AssignExact(const PVWChar* units, PVUInt32 n) {
  if (HasBlock() || n == 0) {
    Assign(units, n);
    FitToContent();
    return;
  }
  if (n > kMaxLength) pvCheckAlloc(static_cast<void*>(nullptr));
  text_ = static_cast<PVWChar*>(pvCheckAlloc(pvAllocNode(BytesOf(n, kExactBlock))));
  std::copy_n(units, n, text_);
  text_[n] = 0;
  length_ = n;
  block_ = kExactBlock;
}

void PVTextBuffer::AppendExact(const PVWChar* units, PVUInt32 n) {
  if (n > kMaxLength - length_) pvCheckAlloc(static_cast<void*>(nullptr));
  if (IsShared() || !HasBlock()) {
    Insert(length_, units, n);
    FitToContent();
    return;
  }
  const std::size_t oldBytes = BytesOf(length_, block_), newBytes = BytesOf(length_ + n, kExactBlock);
  text_ = static_cast<PVWChar*>(pvCheckAlloc(pvReallocNodeBlock(text_, oldBytes, newBytes)));
  std::copy_n(units, n, text_ + length_);
  length_ += n;
  text_[length_] = 0;
  block_ = kExactBlock;
}

void PVTextBuffer::MoveBlock(PVUInt32 length) {
  if (length > kMaxLength) pvCheckAlloc(static_cast<void*>(nullptr));
  const std::size_t oldBytes = BytesOf(length_, block_), newBytes = BytesOf(length, kRuleBlock);
  block_ = kRuleBlock;
  if (newBytes == oldBytes) return;
  if (newBytes == 0) {
    pvFreeNode(text_, oldBytes);
    text_ = const_cast<PVWChar*>(kNoText);
    return;
  }
  void* block = oldBytes ? pvReallocNodeBlock(text_, oldBytes, newBytes) : pvAllocNode(newBytes);
  text_ = static_cast<PVWChar*>(pvCheckAlloc(block));
}

void PVTextBuffer::FitToContent() {
  if (!HasBlock() || block_ == kExactBlock || block_ == kSharedBlock) return;
  const std::size_t oldBytes = BytesOf(length_, block_), newBytes = BytesOf(length_, kExactBlock);
  if (void* block = pvReallocNodeBlock(text_, oldBytes, newBytes)) {
    text_ = static_cast<PVWChar*>(block);
    block_ = kExactBlock;
  }  // without memory the text keeps its larger block
}

void PVTextBuffer::Assign(const PVWChar* units, PVUInt32 n) {
  if (IsShared()) {
    PVTextBuffer hold;  // the units may lie in the shared block
    Unshare(hold);
    Assign(units, n);
    return;
  }
  Resize(n);
  length_ = n;
  if (n == 0) return;
  std::copy_n(units, n, text_);
  text_[n] = 0;
}

void PVTextBuffer::AssignString(const PVWChar* text) {
  PVUInt32 n = 0;
  while (text && text[n]) ++n;
  Assign(text ? text : u"", n);
}

void PVTextBuffer::CopyFrom(const PVTextBuffer& other) {
  if (&other == this || (IsShared() && text_ == other.text_)) return;
  if (IsShared()) ReleaseShared();  // the other's units lie elsewhere
  if (!other.IsShared() || other.Shares() == kMaxShares) {
    Assign(other.text_, other.length_);
    return;
  }
  if (HasBlock()) pvFreeNode(text_, BytesOf(length_, block_));
  text_ = other.text_;
  length_ = other.length_;
  block_ = kSharedBlock;
  ++Shares();
}

void PVTextBuffer::MoveFrom(PVTextBuffer& other) {
  if (&other == this) return;
  PVTextBuffer fresh;
  Swap(other);
  other.Swap(fresh);  // our old block is freed with fresh
}

void PVTextBuffer::Insert(PVUInt32 k, const PVWChar* units, PVUInt32 n) {
  k = std::min(k, length_);
  if (n == 0) return;
  if (n > kMaxLength - length_) pvCheckAlloc(static_cast<void*>(nullptr));
  if (IsShared()) {
    PVTextBuffer hold;  // the units may lie in the shared block
    Unshare(hold);
    Insert(k, units, n);
    return;
  }
  const PVUInt32 old = length_;
  Resize(old + n);
  if (k == old)  // appended: only the terminator moves
    text_[old + n] = 0;
  else
    std::copy_backward(text_ + k, text_ + old + 1, text_ + old + n + 1);
  std::copy_n(units, n, text_ + k);
  length_ = old + n;
}

PVUInt32 PVTextBuffer::DeleteRange(PVUInt32 a, PVUInt32 b) {
  b = std::min(b, length_);
  a = std::min(a, b);
  if (a == b) return length_;
  if (IsShared()) {
    PVTextBuffer hold;
    Unshare(hold);
  }
  std::copy(text_ + b, text_ + length_ + 1, text_ + a);
  const PVUInt32 length = length_ - (b - a);
  Resize(length);
  length_ = length;
  return length_;
}

void PVTextBuffer::ReplaceRange(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n) {
  b = std::min(b, length_);
  a = std::min(a, b);
  const PVUInt32 width = b - a;
  PVTextBuffer hold;  // the units may lie in the shared block
  if (IsShared() && (n || width)) Unshare(hold);
  if (n < width)
    DeleteRange(a + n, b);
  else if (n > width)
    Insert(b, units + width, n - width);
  std::copy_n(units, std::min(n, width), text_ + a);
}

PVWChar PVTextBuffer::RemoveCharAt(PVUInt32 k) {
  if (k >= length_) return 0;
  const PVWChar c = text_[k];
  DeleteRange(k, k + 1);
  return c;
}

void PVTextBuffer::Swap(PVTextBuffer& other) {
  std::swap(text_, other.text_);
  std::swap(length_, other.length_);
  std::swap(block_, other.block_);
}

void PVTextBuffer::Read(PVStream& stream) {
  const PVInt32 n = stream.ReadInt32();
  stream.CheckStoredLength(2 * PVInt64(n));
  if (IsShared()) ReleaseShared();
  Resize(PVUInt32(n));
  length_ = PVUInt32(n);
  if (n == 0) return;
  text_[length_] = 0;
  try {
    stream.ReadArray(text_, std::size_t(n));
  } catch (...) {
    Assign(u"", 0);  // a damaged record leaves an empty text, not a half-read one
    throw;
  }
}

void PVTextBuffer::Write(PVStream& stream) const {
  stream.WriteValue(PVInt32(length_));
  stream.WriteArray(text_, length_);
}
