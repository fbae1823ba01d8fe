#pragma once

#include "base/core/pvtypes.h"

class PVDocument;
class PVNode;
class PVSpan;
class PVMarkupOutput;
class PVTextEncoder;
class PVRevisionMark;

// Base of the content walkers: reads a container's text and its children
// together (each child sits at a placeholder 0 in the text) and hands every
// child and text run to one visit operation. The base operations do nothing.
class PVNodeVisitor {
public:
  // Walk mode 1 hands the line feeds at the very edges of an element to
  // VisitChar apart from the text around them.
  static constexpr PVInt32 kTrimEdgeLineFeeds = 1;

  explicit PVNodeVisitor(PVDocument* document = nullptr, PVInt32 walkMode = 0)
      : document_(document), walkMode_(walkMode) {}
  virtual ~PVNodeVisitor() = default;
  PVNodeVisitor(const PVNodeVisitor&) = delete;
  PVNodeVisitor& operator=(const PVNodeVisitor&) = delete;

  virtual void VisitElement(PVNode*) {}
  virtual void VisitEntityRef(PVNode*) {}
  virtual void VisitCharRef(PVNode*) {}
  virtual void VisitComment(PVNode*) {}
  virtual void VisitPI(PVNode*) {}
  virtual void VisitMarkedSection(PVNode*) {}
  virtual void VisitText(PVNode*, PVUInt32 /*start*/, PVUInt32 /*count*/) {}
  virtual void VisitChar(PVNode*, PVUInt32 /*position*/) {}
  // A text run of an element whose declared content is element content.
  virtual void VisitElementContentText(PVNode*, PVUInt32 /*start*/, PVUInt32 /*count*/) {}
  // Revision marks met by a walk with marks: an insertion mark that ends
  // within the run (the base walks its range without marks) and a deletion
  // mark (nothing in the base). See pvmarkboundaries.cpp.
  virtual void VisitInsertion(PVRevisionMark* mark, PVUInt32 runEnd);
  virtual void VisitDeletion(PVRevisionMark*) {}

  // The node's content from 0 to its length; with marks, the node's active
  // revision marks go to VisitInsertion and VisitDeletion where they start.
  void WalkNode(PVNode* node, bool withMarks);
  void WalkSpan(const PVSpan& span, bool withMarks);
  void WalkRange(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks);

  PVDocument* GetDocument() const { return document_; }
  PVInt32 GetWalkMode() const { return walkMode_; }

protected:
  // The document whose document type answers content-kind questions; the
  // writer keeps its own document and leaves this null.
  PVDocument* document_;
  PVInt32 walkMode_;
  PVMarkupOutput* output_ = nullptr;   // in use during a write, not owned
  PVTextEncoder* encoder_ = nullptr;   // in use during a write, not owned

private:
  void Dispatch(PVNode* child);
  // The next child not yet walked: dispatched, and pos moved past it, when
  // it is anchored exactly at pos.
  void VisitChildAt(PVNode* child, PVUInt32& pos, PVUInt32 runEnd);
  // pos moves past the text run that starts there.
  void EmitTextRun(PVNode* node, PVUInt32& pos, PVUInt32 runEnd);
  // The marks that start at pos; pos moves past the insertions handled and
  // the run end comes down to the start of the next mark.
  void EmitMarkBoundaries(PVNode* node, PVUInt32& pos, PVUInt32& runEnd);
  bool IsElementContent(const PVNode* node) const;
};
