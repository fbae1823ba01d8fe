#pragma once

#include "model/pvnode.h"

#include <string_view>

// A character reference (kind 4): a code point and, when given by name, the
// text after "&#". It holds no text and has length 0.
class PVCharRefNode : public PVNode {
public:
  explicit PVCharRefNode(PVUInt32 codePoint = 0) : codePoint_(codePoint) {}
  PVCharRefNode(const PVCharRefNode& other);
  ~PVCharRefNode() override;
  PVCharRefNode* Clone() const override;
  void Write(PVStream& stream) override;
  void Read(PVStream& stream) override;
  PVUInt32 WrittenSize() const override;
  PVInt32 GetKind() const override { return kKindCharRef; }
  PVUInt32 GetLength() const override { return 0; }
  PVInt16 GetElementId() const override;
  int Accept(PVNodeFilter& filter) override;

  void WrapRange(PVNode*, PVUInt32, PVUInt32) override {}
  void CopyRangeFrom(PVNode*, PVUInt32, PVUInt32) override {}
  void MoveRangeFrom(PVNode*, PVUInt32, PVUInt32) override {}
  void InsertChild(PVNode*, PVUInt32) override {}
  void AbsorbContent(PVNode*, PVUInt32) override {}
  void JoinWithPrevious() override {}
  void Unwrap() override {}
  void DeleteRange(PVUInt32, PVUInt32) override {}
  void ReplaceRange(PVUInt32, PVUInt32, PVNode*) override {}
  void SplitAt(PVUInt32, PVNode*) override {}
  void ReplaceWith(PVNode*) override {}
  void Unlink() override {}

  PVUInt32 GetCodePoint() const { return codePoint_; }
  void SetCodePoint(PVUInt32 codePoint) { codePoint_ = codePoint; }
  bool HasName() const { return name_ != nullptr; }
  const PVWChar* GetName() const { return name_; }
  // Keeps the name and derives the code point from it.
  void SetName(const PVWChar* name);

private:
  void ReplaceName(std::u16string_view name);
  void FreeName() noexcept;

  PVUInt32 codePoint_;
  PVWChar* name_ = nullptr;  // owned, 0-terminated, in the node storage; null without a name
};
