#pragma once

#include "model/nodes/pvnode.h"
#include "model/storage/pvtextbuffer.h"

// A node that keeps its whole content as one text, in which every child
// occupies one position holding the placeholder 0. Base of every
// text-holding class (elements, comments, roots ...).
class PVContentNode : public PVNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  static constexpr PVUInt32 kKinds = kTextHolderKinds;

  PVContentNode() { SetKind(kKindContent); }
  PVContentNode(const PVContentNode& other);

  // Text operations.
  void TakeText(PVTextBuffer& buffer);
  void AppendText(const PVWChar* units, PVUInt32 n);
  void SetText(const PVWChar* units, PVUInt32 n);
  void CopyText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer);
  void CutText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer);
  void InsertText(PVUInt32 k, const PVWChar* units, PVUInt32 n);
  // For content a builder holds until the node is complete: links a child
  // the caller has just made (no parent, siblings or children) as the last
  // one, at offset k of the content, which may lie past the text. Until the
  // caller has appended the units up to and with the child's placeholder
  // (AppendText, PlaceCompleteText), nothing else may read the node.
  void LinkHeldChild(PVNode* child, PVUInt32 k) { LinkLastChild(child, k); }
  // The last units of a node's content, placed once it is complete: what
  // InsertText at the end and then FitTextToContent(sharing) leave.
  void PlaceCompleteText(const PVWChar* units, PVUInt32 n, PVTextSharing& sharing);
  void ReplaceText(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n);

  const PVWChar* GetText() const { return text_.GetText(); }
  const PVTextBuffer& GetTextBuffer() const { return text_; }
  bool IsWhitespaceOnly() const;

protected:
  // Refinements of the node operations.
  PVContentNode* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVUInt32 DoGetLength() const { return text_.GetLength(); }
  bool DoCanTakeText() const { return true; }
  int DoAccept(PVNodeFilter& filter);

private:
  // Subclasses place their small fields in the record's tail.
  [[no_unique_address]] PVTextBuffer text_;
};
