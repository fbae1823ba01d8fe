#include "model/storage/pvtextbuffer.h"

#include "base/core/pvfailure.h"
#include "model/storage/pvnodepool.h"
#include "base/streams/pvstream.h"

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

}  // namespace

alignas(4) const PVWChar PVTextBuffer::kNoText[kHeader + 1] = {0, 0, 0};

// The block of a text of `length` units of a kind: none when empty; the
// header and exactly the units and terminator when fitted or shared, else
// the header and what the capacity rule gives.
std::size_t PVTextBuffer::BytesOf(PVUInt32 length, PVUInt8 kind) {
  if (length == 0) return 0;
  if (kind != kRuleBlock) return 2 * (HeaderOf(kind) + std::size_t(length) + 1);
  return 2 * kHeader + blockBytes(CapacityFor(length + 1));
}

PVWChar* PVTextBuffer::NewText(PVUInt8 kind, const PVWChar* units, PVUInt32 n) {
  const std::size_t bytes = BytesOf(n, kind);
  auto* block = static_cast<PVWChar*>(pvAllocNode(bytes));
  if (!block) return nullptr;
  // The record keeps 48 bits of the address: a block above them (no Linux
  // heap hands one out today) is refused as memory the text cannot have.
  if (reinterpret_cast<std::uintptr_t>(block) >> 48) {
    pvFreeNode(block, bytes);
    return nullptr;
  }
  PVWChar* text = block + HeaderOf(kind);
  if (kind == kSharedBlock)
    SharedHeader(text) = PVWChar(n | kOneHolder);
  else
    __builtin_memcpy(text - 2, &n, sizeof n);
  std::copy_n(units, n, text);
  text[n] = 0;
  return text;
}

void PVTextBuffer::FreeBlock() noexcept {
  const PVUInt8 kind = Kind();
  pvFreeNode(Text() - HeaderOf(kind), BytesOf(GetLength(), kind));
  Point(EmptyText(), kRuleBlock);
}

PVTextBuffer::PVTextBuffer(const PVTextBuffer& other) : PVTextBuffer() { CopyFrom(other); }

PVTextBuffer::~PVTextBuffer() {
  if (IsShared())
    ReleaseShared();
  else if (HasBlock())
    FreeBlock();
}

PVUInt32 PVTextBuffer::GetCapacity() const {
  if (!HasBlock()) return 0;
  return Kind() == kRuleBlock ? CapacityFor(GetLength() + 1) : GetLength() + 1;
}

void PVTextBuffer::ReleaseShared() noexcept {
  if (Holders() == 1) {
    FreeBlock();
    return;
  }
  DropHolder(Text());
  Point(EmptyText(), kRuleBlock);
}

void PVTextBuffer::Unshare(PVTextBuffer& hold) {
  PVWChar* own = static_cast<PVWChar*>(pvCheckAlloc(NewText(kRuleBlock, Text(), GetLength())));
  hold.Swap(*this);
  Point(own, kRuleBlock);
}

bool PVTextBuffer::MakeShared() {
  if (IsShared()) return true;
  const PVUInt32 length = GetLength();
  if (length == 0 || length > kMaxShared) return false;
  PVTextBuffer shared;
  if (!shared.AssignShared(Text(), length)) return false;
  Swap(shared);  // our old block is freed with shared
  return true;
}

bool PVTextBuffer::AssignShared(const PVWChar* units, PVUInt32 n) {
  if (HasBlock() || n == 0 || n > kMaxShared) return false;
  PVWChar* text = NewText(kSharedBlock, units, n);
  if (!text) return false;
  Point(text, kSharedBlock);
  return true;
}

void PVTextBuffer::AssignExact(const PVWChar* units, PVUInt32 n) {
  if (HasBlock() || n == 0) {
    Assign(units, n);
    FitToContent();
    return;
  }
  if (n > kMaxLength) pvCheckAlloc(static_cast<void*>(nullptr));
  Point(static_cast<PVWChar*>(pvCheckAlloc(NewText(kExactBlock, units, n))), kExactBlock);
}

// Moves an own block (or none) to one of newBytes for a text of that kind,
// the header and units kept up to the smaller size; raises the
// out-of-memory failure, the block intact, when memory runs out.
void PVTextBuffer::MoveOwnBlock(std::size_t oldBytes, std::size_t newBytes, PVUInt8 kind) {
  if (newBytes == 0) {
    if (oldBytes) pvFreeNode(Text() - kHeader, oldBytes);
    Point(EmptyText(), kRuleBlock);
    return;
  }
  void* block = oldBytes ? pvReallocNodeBlock(Text() - kHeader, oldBytes, newBytes) : pvAllocNode(newBytes);
  Point(static_cast<PVWChar*>(pvCheckAlloc(block)) + kHeader, kind);
}

void PVTextBuffer::AppendExact(const PVWChar* units, PVUInt32 n) {
  const PVUInt32 length = GetLength();
  if (n > kMaxLength - length) pvCheckAlloc(static_cast<void*>(nullptr));
  if (IsShared() || !HasBlock()) {
    Insert(length, units, n);
    FitToContent();
    return;
  }
  MoveOwnBlock(BytesOf(length, Kind()), BytesOf(length + n, kExactBlock), kExactBlock);
  std::copy_n(units, n, Text() + length);
  Text()[length + n] = 0;
  WriteLength(length + n);
}

void PVTextBuffer::MoveBlock(PVUInt32 length) {
  if (length > kMaxLength) pvCheckAlloc(static_cast<void*>(nullptr));
  const std::size_t oldBytes = BytesOf(GetLength(), Kind()), newBytes = BytesOf(length, kRuleBlock);
  if (newBytes == oldBytes) {
    Point(Text(), kRuleBlock);
    return;
  }
  MoveOwnBlock(oldBytes, newBytes, kRuleBlock);
}

void PVTextBuffer::FitToContent() {
  if (!HasBlock() || Kind() != kRuleBlock) return;
  const PVUInt32 length = GetLength();
  const std::size_t oldBytes = BytesOf(length, kRuleBlock), newBytes = BytesOf(length, kExactBlock);
  // Without memory the text keeps its larger block.
  if (void* block = pvReallocNodeBlock(Text() - kHeader, oldBytes, newBytes))
    Point(static_cast<PVWChar*>(block) + kHeader, kExactBlock);
}

void PVTextBuffer::Assign(const PVWChar* units, PVUInt32 n) {
  if (IsShared()) {
    PVTextBuffer hold;  // the units may lie in the shared block
    Unshare(hold);
    Assign(units, n);
    return;
  }
  Resize(n);
  SetLength(n);
  if (n == 0) return;
  std::copy_n(units, n, Text());
  Text()[n] = 0;
}

void PVTextBuffer::AssignString(const PVWChar* text) {
  PVUInt32 n = 0;
  while (text && text[n]) ++n;
  Assign(text ? text : u"", n);
}

void PVTextBuffer::CopyFrom(const PVTextBuffer& other) {
  if (&other == this || (IsShared() && Text() == other.Text())) return;
  if (IsShared()) ReleaseShared();  // the other's units lie elsewhere
  if (!other.IsShared() || other.Holders() == kMostHolders) {
    Assign(other.Text(), other.GetLength());
    return;
  }
  if (HasBlock()) FreeBlock();
  Point(other.Text(), kSharedBlock);
  AddHolder(Text());
}

bool PVTextBuffer::JoinShared(const PVTextBuffer& shared) {
  if (!shared.IsShared()) return false;
  PVWChar* const text = shared.Text();
  if (HoldersOf(text) == kMostHolders) return false;
  if (HasBlock()) {
    if (Text() == text) return true;
    if (IsShared())
      ReleaseShared();
    else
      FreeBlock();
  }
  low_ = shared.low_;
  high_ = shared.high_;
  AddHolder(text);
  return true;
}

void PVTextBuffer::MoveFrom(PVTextBuffer& other) {
  if (&other == this) return;
  PVTextBuffer fresh;
  Swap(other);
  other.Swap(fresh);  // our old block is freed with fresh
}

void PVTextBuffer::Insert(PVUInt32 k, const PVWChar* units, PVUInt32 n) {
  const PVUInt32 old = GetLength();
  k = std::min(k, old);
  if (n == 0) return;
  if (n > kMaxLength - old) pvCheckAlloc(static_cast<void*>(nullptr));
  if (IsShared()) {
    PVTextBuffer hold;  // the units may lie in the shared block
    Unshare(hold);
    Insert(k, units, n);
    return;
  }
  Resize(old + n);
  PVWChar* text = Text();
  if (k == old)  // appended: only the terminator moves
    text[old + n] = 0;
  else
    std::copy_backward(text + k, text + old + 1, text + old + n + 1);
  std::copy_n(units, n, text + k);
  WriteLength(old + n);
}

PVUInt32 PVTextBuffer::DeleteRange(PVUInt32 a, PVUInt32 b) {
  const PVUInt32 old = GetLength();
  b = std::min(b, old);
  a = std::min(a, b);
  if (a == b) return old;
  if (IsShared()) {
    PVTextBuffer hold;
    Unshare(hold);
  }
  PVWChar* text = Text();
  std::copy(text + b, text + old + 1, text + a);
  const PVUInt32 length = old - (b - a);
  Resize(length);
  SetLength(length);
  return length;
}

void PVTextBuffer::ReplaceRange(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n) {
  b = std::min(b, GetLength());
  a = std::min(a, b);
  const PVUInt32 width = b - a;
  PVTextBuffer hold;  // the units may lie in the shared block
  if (IsShared() && (n || width)) Unshare(hold);
  if (n < width)
    DeleteRange(a + n, b);
  else if (n > width)
    Insert(b, units + width, n - width);
  std::copy_n(units, std::min(n, width), Text() + a);
}

PVWChar PVTextBuffer::RemoveCharAt(PVUInt32 k) {
  if (k >= GetLength()) return 0;
  const PVWChar c = Text()[k];
  DeleteRange(k, k + 1);
  return c;
}

void PVTextBuffer::Swap(PVTextBuffer& other) {
  const PVUInt32 low = low_;
  const PVUInt16 high = high_;
  low_ = other.low_;
  high_ = other.high_;
  other.low_ = low;
  other.high_ = high;
}

void PVTextBuffer::Read(PVStream& stream) {
  const PVInt32 n = stream.ReadInt32();
  stream.CheckStoredLength(2 * PVInt64(n));
  if (IsShared()) ReleaseShared();
  Resize(PVUInt32(n));
  SetLength(PVUInt32(n));
  if (n == 0) return;
  Text()[n] = 0;
  try {
    stream.ReadArray(Text(), std::size_t(n));
  } catch (...) {
    Assign(u"", 0);  // a damaged record leaves an empty text, not a half-read one
    throw;
  }
}

void PVTextBuffer::Write(PVStream& stream) const {
  stream.WriteValue(PVInt32(GetLength()));
  stream.WriteArray(Text(), GetLength());
}
