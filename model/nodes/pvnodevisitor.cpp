#include "model/nodes/pvnodevisitor.h"

#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvspan.h"

#include <algorithm>
#include <utility>

PVNodeVisitor::~PVNodeVisitor() = default;

void PVNodeVisitor::WalkNode(PVNode* node, bool withMarks) {
  WalkRange(node, 0, node->GetLength(), withMarks);
}

void PVNodeVisitor::WalkSpan(const PVSpan& span, bool withMarks) {
  WalkRange(span.GetContainer(), span.GetStart(), span.GetEnd(), withMarks);
}

PVNodeVisitor::WalkStep PVNodeVisitor::RangeStep(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks) {
  WalkStep step;
  step.range.node = node;
  step.range.end = std::min(end, node->GetLength());
  step.range.pos = start;
  // The children are taken in sibling order, so a walk costs one pass over
  // the text and the children however many there are.
  step.range.child = node->FirstChildAtOrAfter(start);
  step.range.withMarks = withMarks;
  return step;
}

void PVNodeVisitor::WalkRange(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks) {
  if (!node) return;
  // A walk that a visit operation makes at once runs to its end here; what
  // the operation queued before it waits for the operation to return.
  const std::size_t base = steps_.size();
  std::vector<WalkStep> waiting;
  waiting.swap(queued_);
  struct Restore {
    PVNodeVisitor& visitor;
    std::size_t base;
    std::vector<WalkStep>& waiting;
    ~Restore() {
      visitor.steps_.resize(base);  // a failure leaves the walk where it was
      visitor.queued_ = std::move(waiting);
    }
  } restore{*this, base, waiting};
  steps_.push_back(RangeStep(node, start, end, withMarks));
  RunSteps(base);
}

void PVNodeVisitor::QueueWalk(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks) {
  if (!node) return;
  if (steps_.empty()) {
    WalkRange(node, start, end, withMarks);
    return;
  }
  queued_.push_back(RangeStep(node, start, end, withMarks));
}

void PVNodeVisitor::QueueWalkNode(PVNode* node, bool withMarks) {
  QueueWalk(node, 0, node->GetLength(), withMarks);
}

void PVNodeVisitor::Queue(std::function<void()> step) {
  if (steps_.empty()) {
    step();
    return;
  }
  queued_.push_back({RangeWalk{}, std::move(step)});
}

void PVNodeVisitor::StackQueued() {
  for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) steps_.push_back(std::move(*it));
  queued_.clear();
}

void PVNodeVisitor::RunSteps(std::size_t base) {
  while (steps_.size() > base) {
    const std::size_t top = steps_.size() - 1;
    if (steps_[top].work) {
      const std::function<void()> work = std::move(steps_[top].work);
      steps_.pop_back();
      work();
    } else {
      // The visit operations of the turn may walk at once, which grows and
      // shrinks the stack: the turn works on a copy.
      RangeWalk walk = steps_[top].range;
      if (Advance(walk))
        steps_[top].range = walk;
      else
        steps_.pop_back();
    }
    StackQueued();
  }
}

bool PVNodeVisitor::Advance(RangeWalk& walk) {
  PVNode* node = walk.node;
  const auto skipPassedChildren = [&] {
    while (walk.child && walk.child->GetAnchor() < walk.pos) walk.child = walk.child->GetNext();
  };
  switch (walk.phase) {
    case RangeWalk::kMarks:
      if (walk.pos >= walk.end) {
        walk.phase = RangeWalk::kLastMarks;
        return walk.withMarks;
      }
      walk.runEnd = walk.end;
      walk.phase = RangeWalk::kChild;
      if (walk.withMarks) {
        EmitMarkBoundaries(node, walk.pos, walk.runEnd);
        skipPassedChildren();
        if (walk.pos >= walk.end) walk.phase = RangeWalk::kLastMarks;
        return true;
      }
      [[fallthrough]];
    case RangeWalk::kChild:
      walk.turnStart = walk.pos;
      walk.phase = RangeWalk::kText;
      if (VisitChildAt(walk.child, walk.pos, walk.runEnd)) return true;
      [[fallthrough]];
    case RangeWalk::kText:
      EmitTextRun(node, walk.pos, walk.runEnd);
      // A placeholder without a child anchored there holds nothing to write.
      if (walk.pos == walk.turnStart) ++walk.pos;
      skipPassedChildren();
      walk.phase = RangeWalk::kMarks;
      return true;
    case RangeWalk::kLastMarks: {
      // Marks that start at the very end of the range.
      PVUInt32 runEnd = walk.pos;
      EmitMarkBoundaries(node, walk.pos, runEnd);
      return false;
    }
  }
  return false;
}

bool PVNodeVisitor::VisitChildAt(PVNode* child, PVUInt32& pos, PVUInt32 runEnd) {
  if (pos >= runEnd || !child || child->GetAnchor() != pos) return false;
  Dispatch(child);
  ++pos;
  return true;
}

void PVNodeVisitor::Dispatch(PVNode* child) {
  switch (child->GetKind()) {
    case kKindEntityRef: VisitEntityRef(child); break;
    case kKindCharRef: VisitCharRef(child); break;
    case kKindComment: VisitComment(child); break;
    case kKindPI: VisitPI(child); break;
    case kKindElement:
    case kKindAttrElement:
    case kKindTableInfoElement:
    case kKindTableElement: VisitElement(child); break;
    case kKindMarkedSection: VisitMarkedSection(child); break;
    default: break;  // text markers and the rest hold nothing to write
  }
}

void PVNodeVisitor::EmitTextRun(PVNode* node, PVUInt32& pos, PVUInt32 runEnd) {
  if (pos >= runEnd || !node->HasText()) return;
  const PVWChar* text = static_cast<PVContentNode*>(node)->GetText();
  PVUInt32 n = 0;
  while (pos + n < runEnd && text[pos + n] != 0) ++n;
  if (n == 0) return;
  if (walkMode_ == kTrimEdgeLineFeeds && node->IsElement()) {
    if (pos == 0 && text[0] == u'\n') {
      VisitChar(node, 0);
      pos = 1;
      return;
    }
    if (pos + n == node->GetLength() && text[pos + n - 1] == u'\n') {
      if (--n == 0) {
        VisitChar(node, pos);
        ++pos;
        return;
      }
    }
  }
  if (IsElementContent(node))
    VisitElementContentText(node, pos, n);
  else
    VisitText(node, pos, n);
  pos += n;
}

bool PVNodeVisitor::IsElementContent(const PVNode* node) const {
  if (!node->IsElement() || !document_) return false;
  const PVDocType* doctype = document_->GetDocType();
  return doctype && doctype->GetContentKind(node->GetElementId()) == kPVContentElement;
}
