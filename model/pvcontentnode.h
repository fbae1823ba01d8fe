#pragma once

#include "model/pvnode.h"
#include "model/pvtextbuffer.h"

// A node that keeps its whole content as one text, in which every child
// occupies one position holding the placeholder 0. Base of every
// text-holding class (elements, comments, roots ...).
class PVContentNode : public PVNode {
public:
  PVContentNode() = default;
  PVContentNode(const PVContentNode& other);

  PVContentNode* Clone() const override;
  void Write(PVStream& stream) override;
  void Read(PVStream& stream) override;
  PVUInt32 WrittenSize() const override;
  PVInt32 GetKind() const override { return kKindContent; }
  PVUInt32 GetLength() const override { return text_.GetLength(); }
  bool HasText() const override { return true; }
  bool CanTakeText() const override { return true; }
  int Accept(PVNodeFilter& filter) override;

  // Text operations.
  virtual void TakeText(PVTextBuffer& buffer);
  virtual void AppendText(const PVWChar* units, PVUInt32 n);
  virtual void SetText(const PVWChar* units, PVUInt32 n);
  virtual void CopyText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer);
  virtual void CutText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer);
  virtual void InsertText(PVUInt32 k, const PVWChar* units, PVUInt32 n);
  // For content a builder holds until the node is complete: links a child
  // the caller has just made (no parent, siblings or children) as the last
  // one, at offset k of the content, which may lie past the text. Until the
  // caller has appended the units up to and with the child's placeholder
  // (AppendText, PlaceCompleteText), nothing else may read the node.
  void LinkHeldChild(PVNode* child, PVUInt32 k) { LinkLastChild(child, k); }
  // The last units of a node's content, placed once it is complete: what
  // InsertText at the end and then FitTextToContent(sharing) leave.
  void PlaceCompleteText(const PVWChar* units, PVUInt32 n, PVTextSharing& sharing);
  virtual void ReplaceText(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n);

  const PVWChar* GetText() const { return text_.GetText(); }
  const PVTextBuffer& GetTextBuffer() const { return text_; }
  bool IsWhitespaceOnly() const;

protected:
  PVTextBuffer* TextBuffer() override { return &text_; }

private:
  // Subclasses place their small fields in the record's tail.
  [[no_unique_address]] PVTextBuffer text_;
};
