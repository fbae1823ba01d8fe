#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <functional>
#include <vector>

class PVDocument;
class PVNode;
class PVSpan;
class PVMarkupOutput;
class PVTextEncoder;
class PVRevisionMark;

// Base of the content walkers: reads a container's text and its children
// together (each child sits at a placeholder 0 in the text) and hands every
// child and text run to one visit operation. The base operations do nothing.
//
// A walk keeps the ranges it is in on a stack of its own. A visit operation
// that queues work (QueueWalk, Queue) has it done once the operation has
// returned, in the order queued, before the walk goes on: a walker that
// queues the walk of a child's content takes no call frame a level, however
// deep the tree. A visit operation may also walk at once (WalkRange), which
// nests a walk in the call.
class PVNodeVisitor {
public:
  // Walk mode 1 hands the line feeds at the very edges of an element to
  // VisitChar apart from the text around them.
  static constexpr PVInt32 kTrimEdgeLineFeeds = 1;

  explicit PVNodeVisitor(PVDocument* document = nullptr, PVInt32 walkMode = 0)
      : document_(document), walkMode_(walkMode) {}
  virtual ~PVNodeVisitor();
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
  // An insertion mark that reaches past the end of its node is met clipped
  // to the node where this answers true; else the node's text is walked
  // without it.
  virtual bool ClipsMarksToNode() const { return false; }

  // The node's content from 0 to its length; with marks, the node's active
  // revision marks go to VisitInsertion and VisitDeletion where they start.
  void WalkNode(PVNode* node, bool withMarks);
  void WalkSpan(const PVSpan& span, bool withMarks);
  void WalkRange(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks);

  PVDocument* GetDocument() const { return document_; }
  PVInt32 GetWalkMode() const { return walkMode_; }

protected:
  // Work for the walk in progress, done after the visit operation that
  // queues it: the walk of a range, or a step of the walker's own. Outside
  // a walk it is done at once.
  void QueueWalk(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks);
  void QueueWalkNode(PVNode* node, bool withMarks);
  void Queue(std::function<void()> step);

  // The document whose document type answers content-kind questions; the
  // writer keeps its own document and leaves this null.
  PVDocument* document_;
  PVInt32 walkMode_;
  PVMarkupOutput* output_ = nullptr;   // in use during a write, not owned
  PVTextEncoder* encoder_ = nullptr;   // in use during a write, not owned

private:
  // Where the walk of one range stands. Each turn of the walk takes one of
  // the phases, so that what a visit operation queued comes between them.
  struct RangeWalk {
    enum Phase : PVUInt8 { kMarks, kChild, kText, kLastMarks };
    PVNode* node = nullptr;
    PVNode* child = nullptr;  // the next child not yet walked
    PVUInt32 pos = 0, end = 0, runEnd = 0;
    PVUInt32 turnStart = 0;   // pos where the child phase began
    bool withMarks = false;
    Phase phase = kMarks;
  };
  // One entry of the walk's stack: a range being walked, or queued work.
  struct WalkStep {
    RangeWalk range;
    std::function<void()> work;  // empty for a range
  };

  static WalkStep RangeStep(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks);
  // Runs the stack down to `base` entries.
  void RunSteps(std::size_t base);
  // One turn of the walk of a range; false when the range is done.
  bool Advance(RangeWalk& walk);
  // What the last visit operation queued goes on the stack, first on top.
  void StackQueued();

  void Dispatch(PVNode* child);
  // The next child not yet walked: dispatched, and pos moved past it, when
  // it is anchored exactly at pos. True when it was dispatched.
  bool VisitChildAt(PVNode* child, PVUInt32& pos, PVUInt32 runEnd);
  // pos moves past the text run that starts there.
  void EmitTextRun(PVNode* node, PVUInt32& pos, PVUInt32 runEnd);
  // The marks that start at pos; pos moves past the insertions handled and
  // the run end comes down to the start of the next mark.
  void EmitMarkBoundaries(PVNode* node, PVUInt32& pos, PVUInt32& runEnd);
  bool IsElementContent(const PVNode* node) const;

  std::vector<WalkStep> steps_;   // the walk's stack, innermost last
  std::vector<WalkStep> queued_;  // queued by the visit operation in progress
};
