#pragma once

#include "model/nodes/pvnode.h"

#include <string_view>

// A character reference (kind 4): a code point and, when given by name, the
// text after "&#". It holds no text and has length 0.
class PVCharRefNode : public PVNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  static constexpr PVUInt32 kKinds = pvKindSet({kKindCharRef});

  explicit PVCharRefNode(PVUInt32 codePoint = 0) : codePoint_(codePoint) { SetKind(kKindCharRef); }
  PVCharRefNode(const PVCharRefNode& other);
  ~PVCharRefNode();

  PVUInt32 GetCodePoint() const { return codePoint_; }
  void SetCodePoint(PVUInt32 codePoint) { codePoint_ = codePoint; }
  bool HasName() const { return name_ != nullptr; }
  const PVWChar* GetName() const { return name_; }
  // Keeps the name and derives the code point from it.
  void SetName(const PVWChar* name);

protected:
  // Refinements of the node operations.
  PVCharRefNode* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVUInt32 DoGetLength() const { return 0; }
  PVInt16 DoGetElementId() const;
  int DoAccept(PVNodeFilter& filter);
  void DoWrapRange(PVNode*, PVUInt32, PVUInt32) {}
  void DoCopyRangeFrom(PVNode*, PVUInt32, PVUInt32) {}
  void DoMoveRangeFrom(PVNode*, PVUInt32, PVUInt32) {}
  void DoInsertChild(PVNode*, PVUInt32) {}
  void DoAbsorbContent(PVNode*, PVUInt32) {}
  void DoJoinWithPrevious() {}
  void DoUnwrap() {}
  void DoDeleteRange(PVUInt32, PVUInt32) {}
  void DoReplaceRange(PVUInt32, PVUInt32, PVNode*) {}
  void DoSplitAt(PVUInt32, PVNode*) {}
  void DoReplaceWith(PVNode*) {}
  void DoUnlink() {}

private:
  void ReplaceName(std::u16string_view name);
  void FreeName() noexcept;

  PVUInt32 codePoint_;
  PVWChar* name_ = nullptr;  // owned, 0-terminated, in the node storage; null without a name
};
