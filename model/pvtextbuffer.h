#pragma once

#include "base/pvtypes.h"

#include <cstddef>

class PVStream;

// The content text of a text holder: a block of UTF-16 units (from the node
// pool, pvnodepool.h, which knows its size from the capacity) that is
// always terminated by a 0 unit after the last position. An empty text has
// no block. The capacity follows the content both ways (the smallest multiple
// of 8 above the units held), except after FitToContent, which leaves a block
// of exactly the units and the terminator until the next change. A short
// text can also share one read-only block with other texts of the same
// units (MakeShared, CopyFrom): the block counts its holders, and the first
// change of a holder's text gives it a block of its own again. The record
// is a pointer, a 32-bit length and a byte, so that a holder can place small
// fields of its own right after it.
class PVTextBuffer {
public:
  PVTextBuffer() = default;
  PVTextBuffer(const PVTextBuffer& other);
  PVTextBuffer& operator=(const PVTextBuffer&) = delete;
  ~PVTextBuffer();

  const PVWChar* GetText() const { return text_; }
  PVUInt32 GetLength() const { return length_; }
  PVUInt32 GetCapacity() const;
  PVWChar At(PVUInt32 k) const { return k < length_ ? text_[k] : 0; }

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
  bool IsShared() const { return block_ == kSharedBlock; }

  // Stream record: length (int32), then that many units.
  void Read(PVStream& stream);
  void Write(PVStream& stream) const;
  PVUInt32 WrittenSize() const { return 4 + 2 * length_; }

  // The capacity rule for n units (content and terminator).
  static PVUInt32 CapacityFor(PVUInt32 n) { return 8 * (n / 8 + 1); }
  static constexpr PVUInt32 kMaxLength = 0x7FFFFFFE;
  // The longest text that shares a block: the block stays a pool cell.
  static constexpr PVUInt32 kMaxShared = 126;

private:
  enum : PVUInt8 { kRuleBlock, kExactBlock, kSharedBlock };
  // A shared block counts its holders in the unit in front of the text.
  static constexpr PVWChar kMaxShares = 0xFFFF;

  bool HasBlock() const { return length_ != 0; }
  static std::size_t BytesOf(PVUInt32 length, PVUInt8 kind);
  PVWChar& Shares() const { return text_[-1]; }
  // Gives a shared text a block of its own under the capacity rule; `hold`,
  // an empty text, takes this holder's share, so that units the caller still
  // reads from the old block stay valid until it goes.
  void Unshare(PVTextBuffer& hold);
  // Drops this holder's share; the last one frees the block.
  void ReleaseShared() noexcept;
  // Gives the text a block for `length` units under the capacity rule, the
  // first min(length_, length) units kept; length_ is left to the caller.
  void Resize(PVUInt32 length) {
    if (block_ == kRuleBlock && length_ && length && CapacityFor(length + 1) == CapacityFor(length_ + 1)) return;
    MoveBlock(length);
  }
  void MoveBlock(PVUInt32 length);

  PVWChar* text_ = const_cast<PVWChar*>(kNoText);
  PVUInt32 length_ = 0;
  PVUInt8 block_ = kRuleBlock;  // how the block was sized

  static const PVWChar kNoText[1];
};
