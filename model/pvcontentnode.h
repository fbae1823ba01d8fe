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
