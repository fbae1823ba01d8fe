#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <cstdint>

class PVStream;

// The content text of a text holder: a block of UTF-16 units (from the node
// pool, pvnodepool.h, which knows its size from the capacity) that is
// always terminated by a 0 unit after the last position. An empty text has
// no block. The capacity follows the content both ways (the smallest multiple
// of 8 above the units held), except after FitToContent, which leaves a block
// of exactly the units and the terminator until the next change. A short
// text can also share one read-only block with other texts of the same
// units (MakeShared, CopyFrom): the block counts its holders, and the first
// change of a holder's text gives it a block of its own again. The length
// lives in the block, in front of the text: two units of it in a block of
// one holder, one unit in a shared block (whose text is short) that also
// counts the holders, so that most short texts fill their pool cell to the
// last byte. The record is the text's address alone, packed into six bytes,
// so that a holder can place small fields of its own right after it: a
// text of one holder starts on a multiple of 4 and a shared one two bytes
// past one, so that the address tells a shared block, and its lowest bit
// (texts are even) tells the other two kinds.
class PVTextBuffer {
public:
  PVTextBuffer() { Point(EmptyText(), kRuleBlock); }
  PVTextBuffer(const PVTextBuffer& other);
  PVTextBuffer& operator=(const PVTextBuffer&) = delete;
  ~PVTextBuffer();

  const PVWChar* GetText() const { return Text(); }
  PVUInt32 GetLength() const { return IsShared() ? SharedHeader(Text()) & kSharedLengthMask : LengthOf(Text()); }
  // GetLength() == 0, told from the record alone (an empty text has no
  // block), without a look at a block that may be cold in the cache.
  bool IsEmpty() const { return !HasBlock(); }
  PVUInt32 GetCapacity() const;
  PVWChar At(PVUInt32 k) const { return k < GetLength() ? Text()[k] : 0; }

  void Assign(const PVWChar* units, PVUInt32 n);
  void AssignString(const PVWChar* text);
  // A shared text is shared once more (while its count has room); any other
  // text is copied.
  void CopyFrom(const PVTextBuffer& other);
  // Takes the other's block; the other is left as a new empty text.
  void MoveFrom(PVTextBuffer& other);
  void Insert(PVUInt32 k, const PVWChar* units, PVUInt32 n);
  void InsertPlaceholder(PVUInt32 k) { const PVWChar zero = 0; Insert(k, &zero, 1); }
  PVUInt32 DeleteRange(PVUInt32 a, PVUInt32 b);
  void ReplaceRange(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n);
  PVWChar RemoveCharAt(PVUInt32 k);
  void Swap(PVTextBuffer& other);
  // Moves the text into a block of exactly its units and terminator; the
  // next change returns to the capacity rule.
  void FitToContent();
  // Moves a text of 1 to kMaxShared units into a block of exactly its units
  // that copies of it share; false (nothing changed) for any other length or
  // without memory.
  bool MakeShared();
  // An empty text takes n units (1 to kMaxShared) in a new block that
  // copies of it share; false (nothing changed) for any other case.
  bool AssignShared(const PVWChar* units, PVUInt32 n);
  // An empty text takes n units in a block of exactly their size.
  void AssignExact(const PVWChar* units, PVUInt32 n);
  // Appends n units and leaves a block of exactly the units and terminator,
  // as Insert at the end and FitToContent do, with one move of the block.
  void AppendExact(const PVWChar* units, PVUInt32 n);
  bool IsShared() const { return Kind() == kSharedBlock; }
  // Takes one more share of a shared text's block in place of its own
  // units (equal ones, the caller knows); false, nothing changed, when the
  // other text is not shared or its block counts all the holders it can.
  bool JoinShared(const PVTextBuffer& shared);

  // Stream record: length (int32), then that many units.
  void Read(PVStream& stream);
  void Write(PVStream& stream) const;
  PVUInt32 WrittenSize() const { return 4 + 2 * GetLength(); }

  // The capacity rule for n units (content and terminator).
  static PVUInt32 CapacityFor(PVUInt32 n) { return 8 * (n / 8 + 1); }
  static constexpr PVUInt32 kMaxLength = 0x7FFFFFFE;
  // The longest text that shares a block: the block stays a pool cell.
  static constexpr PVUInt32 kMaxShared = 126;
  // The most holders a shared block counts; more equal texts share another.
  static constexpr PVUInt32 kMostHolders = 511;

private:
  // The record's two low bits: a shared text's address has bit 1 set, the
  // others' bit 0 tells their kind.
  enum : PVUInt8 { kRuleBlock, kExactBlock, kSharedBlock };
  // The units in front of the text in a block of one holder: the length.
  static constexpr PVUInt32 kHeader = 2;
  // The unit in front of a shared text: the length in the low bits, the
  // count of holders above them.
  static constexpr PVUInt32 kSharedHeader = 1;
  static constexpr unsigned kSharedLengthBits = 7;
  static constexpr PVUInt32 kSharedLengthMask = (1u << kSharedLengthBits) - 1;
  static constexpr PVUInt32 kOneHolder = 1u << kSharedLengthBits;
  static_assert(kMaxShared <= kSharedLengthMask && kMostHolders == 0xFFFFu >> kSharedLengthBits);
  static constexpr PVUInt32 HeaderOf(PVUInt8 kind) { return kind == kSharedBlock ? kSharedHeader : kHeader; }

  static PVUInt32 LengthOf(const PVWChar* text) {
    PVUInt32 length;
    __builtin_memcpy(&length, text - 2, sizeof length);
    return length;
  }
  static PVWChar* EmptyText() { return const_cast<PVWChar*>(kNoText + kHeader); }

  PVWChar* Text() const {
    return reinterpret_cast<PVWChar*>((std::uintptr_t(low_) & ~std::uintptr_t(1)) | std::uintptr_t(high_) << 32);
  }
  PVUInt8 Kind() const { return PVUInt8(low_ & 3); }
  void Point(PVWChar* text, PVUInt8 kind) {
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    low_ = PVUInt32(address) | kind;
    high_ = PVUInt16(address >> 32);
  }
  // Sets the length of a text that has a block of one holder (an empty one
  // has none).
  void SetLength(PVUInt32 length) {
    if (HasBlock()) WriteLength(length);
  }
  void WriteLength(PVUInt32 length) { __builtin_memcpy(Text() - 2, &length, sizeof length); }
  bool HasBlock() const { return Text() != EmptyText(); }
  // The bytes of a block of that kind for `length` units.
  static std::size_t BytesOf(PVUInt32 length, PVUInt8 kind);
  // The text of a new block of that kind holding n units, its header
  // written (a shared block counted once); null without memory.
  static PVWChar* NewText(PVUInt8 kind, const PVWChar* units, PVUInt32 n);
  void FreeBlock() noexcept;
  static PVWChar& SharedHeader(PVWChar* text) { return text[-1]; }
  static PVUInt32 HoldersOf(PVWChar* text) { return SharedHeader(text) >> kSharedLengthBits; }
  PVUInt32 Holders() const { return HoldersOf(Text()); }
  static void AddHolder(PVWChar* text) { SharedHeader(text) = PVWChar(SharedHeader(text) + kOneHolder); }
  static void DropHolder(PVWChar* text) { SharedHeader(text) = PVWChar(SharedHeader(text) - kOneHolder); }
  // Gives a shared text a block of its own under the capacity rule; `hold`,
  // an empty text, takes this holder's share, so that units the caller still
  // reads from the old block stay valid until it goes.
  void Unshare(PVTextBuffer& hold);
  // Drops this holder's share; the last one frees the block.
  void ReleaseShared() noexcept;
  // Gives the text a block for `length` units under the capacity rule, the
  // first min(GetLength(), length) units kept; the length is left to the caller.
  void Resize(PVUInt32 length) {
    const PVUInt32 old = GetLength();
    if (Kind() == kRuleBlock && old && length && CapacityFor(length + 1) == CapacityFor(old + 1)) return;
    MoveBlock(length);
  }
  void MoveBlock(PVUInt32 length);
  void MoveOwnBlock(std::size_t oldBytes, std::size_t newBytes, PVUInt8 kind);

  // The text's address, the kind of an own block in bit 0.
  PVUInt32 low_;
  PVUInt16 high_;

  // The empty text: a length of 0 and the terminator.
  alignas(4) static const PVWChar kNoText[kHeader + 1];
} __attribute__((packed, aligned(2)));
static_assert(sizeof(PVTextBuffer) == 6);
